// The clients, contracts and orders files of a pattern folder, as INI text:
//   buyers.ini   [buyer]       <client>=                      the clients, in order of first use
//   buyer.ini    [<client>]    <contract>=<folder number>     a client's contracts
//   contract.ini [<contract>]  <style>=<style type>           a contract's styles, in creation order
//   opcode.ini   [<user>]      <style>=<creation date>        who created which style
// and the dates written into opcode.ini and shown by the clients dialog. Style creation
// writes the files; the current style selection, the clients dialog and style deletion walk
// clients, contracts and styles through them.
//
// Portable: no Windows headers.
#pragma once
#include "core/ProfileFile.h"

#include <cstddef>
#include <string>
#include <vector>

extern const char kBuyersFile[];   // "buyers.ini"
extern const char kBuyerFile[];    // "buyer.ini"
extern const char kContractFile[]; // "contract.ini"
extern const char kOpcodeFile[];   // "opcode.ini"
extern const char kSaleFile[];     // "sale.inf"
extern const char kClientSection[]; // "buyer"

// Sections are read into buffers of this size, as the profile functions return them; longer
// ones are cut there.
constexpr size_t kClientSectionBuffer = 32000;

struct CalendarDate {
    int nYear;
    int nMonth; // 1 to 12
    int nDay;
};

// opcode.ini: the year, the month counted from 0 in two digits, the day without a leading
// zero: 5 March 2026 is "2026025", 15 December "20261115".
std::string OpcodeDate(const CalendarDate& date);
// The clients dialog: "2026-07-5", "2026-12-15".
std::string ClientsInfoDate(const CalendarDate& date);

// Whether a client name or contract number comes back unchanged as an INI section and key:
// no "[", "]", "=" or line end, no leading ";" and no blank at either end. Blanks inside,
// "&", "." and "," are fine; so is the empty text (no client, or an empty contract number).
bool IsClientFileName(const std::string& strName);

// One style of a contract.
struct ContractStyle {
    std::string strContract;
    std::string strStyle;
    std::string strType;
};

// The three files of one pattern folder, read from their bytes (empty for a missing file).
class CClientFiles {
public:
    CClientFiles(const std::string& strBuyers, const std::string& strBuyer, const std::string& strContract);

    // The keys of [buyer], in file order.
    std::vector<std::string> Clients() const;
    // The keys of the client's section of buyer.ini.
    std::vector<std::string> Contracts(const std::string& strClient) const;
    // The entries of the contract's section of contract.ini.
    std::vector<ContractStyle> StylesOfContract(const std::string& strContract) const;
    // Every style of every contract of the client.
    std::vector<ContractStyle> StylesOfClient(const std::string& strClient) const;

    // The first client and contract, walking clients, their contracts and their styles in
    // file order, whose contract lists the style under that type (byte for byte).
    bool FindStyle(const std::string& strStyle, const std::string& strType, std::string& strClient,
                   std::string& strContract) const;
    // Every contract, reached through any client, that lists the style under that type; each once.
    std::vector<std::string> ContractsHolding(const std::string& strStyle, const std::string& strType) const;

private:
    ini::ProfileDoc m_buyers;
    ini::ProfileDoc m_buyer;
    ini::ProfileDoc m_contract;
};

// One write of a profile function: file name (in the pattern folder), section, key, value.
struct ProfileWrite {
    std::string strFile;
    std::string strSection;
    std::string strKey;
    std::string strValue;
};

// What style creation writes, in order: the client and its contract when a client is named,
// the contract's style, and the log entry when the date is known (the creation time of
// sale.inf could be read).
std::vector<ProfileWrite> CreationWrites(const std::string& strClient, const std::string& strContract,
                                         const std::string& strStyle, const std::string& strType,
                                         const std::string& strFolderNumber, const std::string& strUser,
                                         const CalendarDate* pDate);
