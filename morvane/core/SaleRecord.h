// sale.inf, the order record of a style: exactly 304 bytes, written in one piece. Texts are
// NUL-terminated GBK in fixed slots (the bytes after the NUL zero); the fifteen integers of
// bytes 196 to 255 are reserved and written as 0. Nothing reads the record back: the file's
// creation time dates the style.
//
// Portable: no Windows headers.
#pragma once
#include <cstddef>
#include <string>

constexpr size_t kSaleRecordBytes = 304;

// The text slots: offset and size.
struct SaleSlot {
    size_t nOffset;
    size_t nSize;
};
constexpr SaleSlot kSaleClient = {0, 41};
constexpr SaleSlot kSaleContract = {41, 41};
constexpr SaleSlot kSaleStyle = {82, 41};
constexpr SaleSlot kSaleReservedText = {123, 41};
constexpr SaleSlot kSaleUserField = {164, 10};
constexpr SaleSlot kSaleReservedShort = {174, 10};
constexpr SaleSlot kSaleReservedLong = {184, 12};
constexpr size_t kSaleIntegersOffset = 196;
constexpr SaleSlot kSaleRemark = {256, 48};

class SaleRecord {
public:
    SaleRecord() { Clear(); }
    // All zero: no client, contract, style, user field or remark.
    void Clear();

    // As the order dialog fills it: every other byte zero.
    static SaleRecord Order(const std::string& strClient, const std::string& strContract, const std::string& strStyle,
                            const std::string& strUserField, const std::string& strRemark);

    std::string Text(SaleSlot slot) const;
    // Cut to the slot less its NUL, on a character boundary, so nothing spills into the next field.
    void SetText(SaleSlot slot, const std::string& strText);

    const unsigned char* Data() const { return m_bytes; }
    std::string Bytes() const;

private:
    unsigned char m_bytes[kSaleRecordBytes];
};
