#include "SaleRecord.h"

#include "FixedText.h"

#include <cstring>

static_assert(kSaleReservedLong.nOffset + kSaleReservedLong.nSize == kSaleIntegersOffset, "record layout");
static_assert(kSaleIntegersOffset + 15 * 4 == kSaleRemark.nOffset, "record layout");
static_assert(kSaleRemark.nOffset + kSaleRemark.nSize == kSaleRecordBytes, "record layout");

void SaleRecord::Clear() { std::memset(m_bytes, 0, sizeof m_bytes); }

SaleRecord SaleRecord::Order(const std::string& strClient, const std::string& strContract, const std::string& strStyle,
                             const std::string& strUserField, const std::string& strRemark)
{
    SaleRecord record;
    record.SetText(kSaleClient, strClient);
    record.SetText(kSaleContract, strContract);
    record.SetText(kSaleStyle, strStyle);
    record.SetText(kSaleUserField, strUserField);
    record.SetText(kSaleRemark, strRemark);
    return record;
}

std::string SaleRecord::Text(SaleSlot slot) const { return SlotText(m_bytes + slot.nOffset, slot.nSize); }

void SaleRecord::SetText(SaleSlot slot, const std::string& strText) { PutSlotText(m_bytes + slot.nOffset, slot.nSize, strText); }

std::string SaleRecord::Bytes() const { return std::string(reinterpret_cast<const char*>(m_bytes), sizeof m_bytes); }
