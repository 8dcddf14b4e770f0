#include "ClientFiles.h"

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

ini::ProfileDoc Parsed(const std::string& strBytes)
{
    ini::ProfileDoc doc;
    doc.Parse(strBytes.data(), strBytes.size());
    return doc;
}

// The lines of a section as a read into a 32,000-byte buffer gives them.
std::vector<std::string> SectionLines(const ini::ProfileDoc& doc, const std::string& strSection)
{
    std::vector<char> buffer(kClientSectionBuffer);
    size_t n = ini::CopyList(doc.SectionEntries(strSection), buffer.data(), buffer.size());
    std::vector<std::string> lines;
    for (size_t i = 0; i < n && buffer[i] != '\0';) {
        std::string line(&buffer[i]);
        i += line.size() + 1;
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> SectionKeys(const ini::ProfileDoc& doc, const std::string& strSection)
{
    std::vector<std::string> keys;
    for (const std::string& line : SectionLines(doc, strSection))
        keys.push_back(SectionLineKey(line));
    return keys;
}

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
    : m_buyers(Parsed(strBuyers)), m_buyer(Parsed(strBuyer)), m_contract(Parsed(strContract))
{
}

std::vector<std::string> CClientFiles::Clients() const { return SectionKeys(m_buyers, kClientSection); }

std::vector<std::string> CClientFiles::Contracts(const std::string& strClient) const
{
    return SectionKeys(m_buyer, strClient);
}

std::vector<ContractStyle> CClientFiles::StylesOfContract(const std::string& strContract) const
{
    std::vector<ContractStyle> styles;
    for (const std::string& line : SectionLines(m_contract, strContract))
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
