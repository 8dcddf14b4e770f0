#include "ClientFiles.h"

#include "SectionText.h"
#include "StyleIndex.h"
#include "core/gbk.h"

#include <algorithm>
#include <cstdio>

const char kBuyersFile[] = "buyers.ini";
const char kBuyerFile[] = "buyer.ini";
const char kContractFile[] = "contract.ini";
const char kOpcodeFile[] = "opcode.ini";
const char kSaleFile[] = "sale.inf";
const char kClientSection[] = "buyer";

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

std::string Format(const char* lpszFormat, int a, int b, int c)
{
    char text[64];
    std::snprintf(text, sizeof text, lpszFormat, a, b, c);
    return text;
}

} // namespace

std::string OpcodeDate(const CalendarDate& date) { return Format("%04d%02d%d", date.nYear, date.nMonth - 1, date.nDay); }

std::string ClientsInfoDate(const CalendarDate& date) { return Format("%04d-%02d-%d", date.nYear, date.nMonth, date.nDay); }

bool IsClientFileName(const std::string& strName)
{
    if (strName.empty())
        return true;
    if (strName[0] == ';' || IsBlank(strName.front()) || IsBlank(strName.back()))
        return false;
    const char* end = strName.data() + strName.size();
    for (const char* p = strName.data(); p < end;) {
        size_t n = gbk::CharLength(p, end);
        // A trail byte that equals "[" or "]" is part of its character and harms no line.
        if (n == 1 && (*p == '[' || *p == ']' || *p == '=' || *p == '\r' || *p == '\n'))
            return false;
        p += n;
    }
    return true;
}

CClientFiles::CClientFiles(const std::string& strBuyers, const std::string& strBuyer, const std::string& strContract)
    : m_buyers(ParsedProfile(strBuyers)), m_buyer(ParsedProfile(strBuyer)), m_contract(ParsedProfile(strContract))
{
}

std::vector<std::string> CClientFiles::Clients() const { return CutSectionKeys(m_buyers, kClientSection, kClientSectionBuffer); }

std::vector<std::string> CClientFiles::Contracts(const std::string& strClient) const
{
    return CutSectionKeys(m_buyer, strClient, kClientSectionBuffer);
}

std::vector<ContractStyle> CClientFiles::StylesOfContract(const std::string& strContract) const
{
    std::vector<ContractStyle> styles;
    for (const std::string& line : CutSectionLines(m_contract, strContract, kClientSectionBuffer))
        styles.push_back({strContract, SectionLineKey(line), SectionLineValue(line)});
    return styles;
}

std::vector<ContractStyle> CClientFiles::StylesOfClient(const std::string& strClient) const
{
    std::vector<ContractStyle> styles;
    for (const std::string& contract : Contracts(strClient))
        for (const ContractStyle& style : StylesOfContract(contract))
            styles.push_back(style);
    return styles;
}

bool CClientFiles::FindStyle(const std::string& strStyle, const std::string& strType, std::string& strClient,
                             std::string& strContract) const
{
    for (const std::string& client : Clients()) {
        for (const ContractStyle& style : StylesOfClient(client)) {
            if (style.strStyle == strStyle && style.strType == strType) {
                strClient = client;
                strContract = style.strContract;
                return true;
            }
        }
    }
    return false;
}

std::vector<std::string> CClientFiles::ContractsHolding(const std::string& strStyle, const std::string& strType) const
{
    std::vector<std::string> contracts;
    for (const std::string& client : Clients()) {
        for (const ContractStyle& style : StylesOfClient(client)) {
            if (style.strStyle == strStyle && style.strType == strType &&
                std::find(contracts.begin(), contracts.end(), style.strContract) == contracts.end())
                contracts.push_back(style.strContract);
        }
    }
    return contracts;
}

std::vector<ProfileWrite> CreationWrites(const std::string& strClient, const std::string& strContract,
                                         const std::string& strStyle, const std::string& strType,
                                         const std::string& strFolderNumber, const std::string& strUser,
                                         const CalendarDate* pDate)
{
    std::vector<ProfileWrite> writes;
    if (!strClient.empty()) {
        writes.push_back({kBuyersFile, kClientSection, strClient, ""});
        writes.push_back({kBuyerFile, strClient, strContract, strFolderNumber});
    }
    writes.push_back({kContractFile, strContract, strStyle, strType});
    if (pDate != nullptr)
        writes.push_back({kOpcodeFile, strUser, strStyle, OpcodeDate(*pDate)});
    return writes;
}
