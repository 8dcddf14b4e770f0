#include "core/ClientFiles.h"
#include "core/SaleRecord.h"

#include <gtest/gtest.h>

namespace {

typedef std::vector<std::string> Texts;

// ---------------------------------------------------------------- the order record

std::string Slot(const std::string& text, size_t nSize)
{
    std::string s = text;
    s.resize(nSize, '\0');
    return s;
}

TEST(SaleRecord, OrderIsByteExact)
{
    SaleRecord record = SaleRecord::Order("Acme", "K-01", "Coat", "0", "rush");
    std::string expected = Slot("Acme", 41) + Slot("K-01", 41) + Slot("Coat", 41) + Slot("", 41) + Slot("0", 10) +
                           Slot("", 10) + Slot("", 12) + std::string(60, '\0') + Slot("rush", 48);
    ASSERT_EQ(expected.size(), 304u);
    EXPECT_EQ(record.Bytes(), expected);
    EXPECT_EQ(record.Text(kSaleClient), "Acme");
    EXPECT_EQ(record.Text(kSaleRemark), "rush");
}

TEST(SaleRecord, LongTextsAreCutToTheirSlotOnACharacterBoundary)
{
    // A slot of 41 bytes keeps 40 and its NUL: "X" and 19 characters, not half of the 20th.
    std::string client = std::string(60, 'C');
    std::string contract = "X";
    for (int i = 0; i < 20; ++i)
        contract += "\xB0\xA1";
    SaleRecord record = SaleRecord::Order(client, contract, "S", "1234567890123", std::string(50, 'r'));
    std::string bytes = record.Bytes();
    EXPECT_EQ(bytes.substr(0, 41), std::string(40, 'C') + '\0');
    EXPECT_EQ(record.Text(kSaleContract), contract.substr(0, 39)) << "half a character is not kept";
    EXPECT_EQ(bytes.substr(41 + 39, 2), std::string(2, '\0'));
    EXPECT_EQ(bytes.substr(82, 2), std::string("S\0", 2)) << "the style slot starts where it should";
    EXPECT_EQ(record.Text(kSaleUserField), "123456789");
    EXPECT_EQ(bytes[173], '\0');
    EXPECT_EQ(record.Text(kSaleRemark), std::string(47, 'r'));
    EXPECT_EQ(bytes.size(), 304u);
    EXPECT_EQ(bytes[303], '\0');
}

TEST(SaleRecord, ANewTextLeavesNothingOfTheOldOne)
{
    SaleRecord record = SaleRecord::Order("LongClientName", "K", "S", "u", "");
    record.SetText(kSaleClient, "Al");
    EXPECT_EQ(record.Bytes().substr(0, 41), Slot("Al", 41));
    record.Clear();
    EXPECT_EQ(record.Bytes(), std::string(304, '\0'));
}

// ---------------------------------------------------------------- dates

struct DateCase {
    const char* name;
    CalendarDate date;
    const char* opcode;
    const char* clientsInfo;
};

class Dates : public ::testing::TestWithParam<DateCase> {};

TEST_P(Dates, AreWrittenInBothForms)
{
    EXPECT_EQ(OpcodeDate(GetParam().date), GetParam().opcode);
    EXPECT_EQ(ClientsInfoDate(GetParam().date), GetParam().clientsInfo);
}

INSTANTIATE_TEST_SUITE_P(
    Days, Dates,
    ::testing::Values(DateCase{"FifthOfMarch", {2026, 3, 5}, "2026025", "2026-03-5"},
                      DateCase{"FifthOfJuly", {2026, 7, 5}, "2026065", "2026-07-5"},
                      DateCase{"FifteenthOfDecember", {2026, 12, 15}, "20261115", "2026-12-15"},
                      DateCase{"FirstOfJanuary", {2027, 1, 1}, "2027001", "2027-01-1"},
                      DateCase{"OctoberHasTwoDigits", {2026, 10, 31}, "20260931", "2026-10-31"}),
    [](const ::testing::TestParamInfo<DateCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- names

struct NameCase {
    const char* name;
    std::string text;
    bool ok;
};

class ClientFileNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(ClientFileNames, AreRefusedWhenTheyWouldNotComeBack)
{
    EXPECT_EQ(IsClientFileName(GetParam().text), GetParam().ok);
    if (!GetParam().ok)
        return;
    // What passes comes back as a section and a key of its own.
    std::string text = GetParam().text;
    ini::ProfileDoc doc;
    doc.SetValue("buyer", text.empty() ? "x" : text, "");
    doc.SetValue(text, "k", "v");
    std::string bytes = doc.Serialize();
    CClientFiles files(bytes, bytes, "");
    if (!text.empty()) {
        EXPECT_EQ(files.Clients(), Texts{text});
    }
    EXPECT_EQ(files.Contracts(text), Texts{"k"});
}

INSTANTIATE_TEST_SUITE_P(
    Names, ClientFileNames,
    ::testing::Values(NameCase{"Plain", "Acme", true}, NameCase{"BlanksInside", "Acme Wear Co", true},
                      NameCase{"PunctuationInside", "A&B. Ltd, K-01", true}, NameCase{"Chinese", "华联服装", true},
                      NameCase{"TrailByteLikeABracket", "\x81\x5B\x81\x5D", true}, NameCase{"Empty", "", true},
                      NameCase{"OpenBracket", "[Acme", false}, NameCase{"CloseBracket", "Ac]me", false},
                      NameCase{"Equals", "A=B", false}, NameCase{"LineFeed", "A\nB", false},
                      NameCase{"CarriageReturn", "A\rB", false}, NameCase{"LeadingSemicolon", ";Acme", false},
                      NameCase{"LeadingBlank", " Acme", false}, NameCase{"TrailingBlank", "Acme ", false},
                      NameCase{"TrailingTab", "Acme\t", false}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the walk

// Two clients; K-02 is shared by both; Coat exists under two types.
const char kBuyers[] = "[buyer]\r\nAcme=\r\nBest=\r\n";
const char kBuyer[] = "[Acme]\r\nK-01=3\r\nK-02=5\r\n[Best]\r\nK-02=5\r\nK-03=6\r\n";
const char kContract[] = "[K-01]\r\nCoat=Jacket\r\nBlazer=Jacket\r\n[K-02]\r\nCoat=男装\r\n[K-03]\r\nSkirt=女装\r\n";

TEST(ClientWalk, ListsClientsContractsAndStylesInFileOrder)
{
    CClientFiles files(kBuyers, kBuyer, kContract);
    EXPECT_EQ(files.Clients(), (Texts{"Acme", "Best"}));
    EXPECT_EQ(files.Contracts("Acme"), (Texts{"K-01", "K-02"}));
    EXPECT_EQ(files.Contracts("acme"), (Texts{"K-01", "K-02"})) << "sections compare as the profile functions do";
    std::vector<ContractStyle> styles = files.StylesOfClient("Best");
    ASSERT_EQ(styles.size(), 2u);
    EXPECT_EQ(styles[0].strContract, "K-02");
    EXPECT_EQ(styles[0].strStyle, "Coat");
    EXPECT_EQ(styles[0].strType, "男装");
    EXPECT_EQ(styles[1].strStyle, "Skirt");
    EXPECT_EQ(files.StylesOfContract("K-01").size(), 2u);
    EXPECT_TRUE(files.StylesOfContract("K-09").empty());
}

TEST(ClientWalk, FindsTheFirstContractHoldingTheStyleUnderItsType)
{
    CClientFiles files(kBuyers, kBuyer, kContract);
    std::string client, contract;
    ASSERT_TRUE(files.FindStyle("Coat", "男装", client, contract));
    EXPECT_EQ(client, "Acme");
    EXPECT_EQ(contract, "K-02");
    ASSERT_TRUE(files.FindStyle("Skirt", "女装", client, contract));
    EXPECT_EQ(client, "Best");
    EXPECT_EQ(contract, "K-03");
    EXPECT_FALSE(files.FindStyle("Coat", "女装", client, contract));
    EXPECT_FALSE(files.FindStyle("coat", "Jacket", client, contract)) << "names read from files compare byte for byte";
}

TEST(ClientWalk, DeletionFindsOnlyTheEntriesOfTheDeletedStylesType)
{
    CClientFiles files(kBuyers, kBuyer, kContract);
    EXPECT_EQ(files.ContractsHolding("Coat", "男装"), Texts{"K-02"}) << "reached through both clients, listed once";
    EXPECT_EQ(files.ContractsHolding("Coat", "Jacket"), Texts{"K-01"});
    EXPECT_TRUE(files.ContractsHolding("Coat", "女装").empty());
}

TEST(ClientWalk, MissingAndEmptyFilesGiveNothing)
{
    CClientFiles none("", "", "");
    EXPECT_TRUE(none.Clients().empty());
    EXPECT_TRUE(none.StylesOfClient("Acme").empty());
    CClientFiles noContracts(kBuyers, kBuyer, "");
    EXPECT_EQ(noContracts.Contracts("Acme").size(), 2u);
    EXPECT_TRUE(noContracts.StylesOfClient("Acme").empty());
    std::string client, contract;
    EXPECT_FALSE(noContracts.FindStyle("Coat", "Jacket", client, contract));
}

TEST(ClientWalk, AClientLineWithAValueStillNamesTheClient)
{
    CClientFiles files("[buyer]\r\nAcme=old value\r\n;comment=\r\nBest\r\n", "", "");
    EXPECT_EQ(files.Clients(), (Texts{"Acme", "Best"}));
}

TEST(ClientWalk, ASectionIsReadUpTo32000Bytes)
{
    // 2000 lines of 20 bytes with their NULs: the 1600th keeps 18, so the buffer ends in two NULs.
    std::string contract = "[K]\r\n";
    for (int i = 0; i < 2000; ++i) {
        char line[32];
        std::snprintf(line, sizeof line, "Style%07d=Jacket\r\n", i);
        contract += line;
    }
    CClientFiles files("", "", contract);
    std::vector<ContractStyle> styles = files.StylesOfContract("K");
    ASSERT_EQ(styles.size(), 1600u);
    EXPECT_EQ(styles.back().strStyle, "Style0001599");
    EXPECT_EQ(styles.back().strType, "Jacke") << "the last line is cut where the buffer ends";
}

// ---------------------------------------------------------------- creation

// Applies the writes as the profile functions would, file by file.
struct Folder {
    ini::ProfileDoc buyers, buyer, contract, opcode;
    void Apply(const std::vector<ProfileWrite>& writes)
    {
        for (const ProfileWrite& w : writes) {
            ini::ProfileDoc& doc = w.strFile == kBuyersFile   ? buyers
                                   : w.strFile == kBuyerFile  ? buyer
                                   : w.strFile == kContractFile ? contract
                                                                : opcode;
            ASSERT_EQ(&doc == &opcode, w.strFile == kOpcodeFile) << w.strFile;
            doc.SetValue(w.strSection, w.strKey, w.strValue);
        }
    }
};

TEST(Creation, WritesClientContractStyleAndLogInOrder)
{
    CalendarDate date = {2026, 3, 5};
    std::vector<ProfileWrite> writes = CreationWrites("Acme", "K-01", "Coat", "Jacket", "2", "demo", &date);
    ASSERT_EQ(writes.size(), 4u);
    const std::vector<std::vector<std::string>> expected = {{"buyers.ini", "buyer", "Acme", ""},
                                                            {"buyer.ini", "Acme", "K-01", "2"},
                                                            {"contract.ini", "K-01", "Coat", "Jacket"},
                                                            {"opcode.ini", "demo", "Coat", "2026025"}};
    for (size_t i = 0; i < writes.size(); ++i)
        EXPECT_EQ((std::vector<std::string>{writes[i].strFile, writes[i].strSection, writes[i].strKey,
                                            writes[i].strValue}),
                  expected[i]);
}

TEST(Creation, TwoStylesOfOneContractLeaveOneContractKeyWithTheLaterFolder)
{
    CalendarDate date = {2026, 1, 1};
    Folder folder;
    folder.Apply(CreationWrites("Acme", "K-01", "Coat", "Jacket", "2", "demo", &date));
    folder.Apply(CreationWrites("Acme", "K-01", "Blazer", "Jacket", "3", "demo", &date));
    EXPECT_EQ(folder.buyers.Serialize(), "[buyer]\r\nAcme=\r\n");
    EXPECT_EQ(folder.buyer.Serialize(), "[Acme]\r\nK-01=3\r\n");
    EXPECT_EQ(folder.contract.Serialize(), "[K-01]\r\nCoat=Jacket\r\nBlazer=Jacket\r\n");
    EXPECT_EQ(folder.opcode.Serialize(), "[demo]\r\nCoat=2026001\r\nBlazer=2026001\r\n");
}

TEST(Creation, WithoutAClientOnlyTheContractAndTheLogAreWritten)
{
    Folder folder;
    folder.Apply(CreationWrites("", "", "Coat", "Jacket", "2", "demo", nullptr));
    EXPECT_EQ(folder.buyers.Serialize(), "");
    EXPECT_EQ(folder.buyer.Serialize(), "");
    EXPECT_EQ(folder.contract.Serialize(), "[]\r\nCoat=Jacket\r\n") << "the empty contract number is a section too";
    EXPECT_EQ(folder.opcode.Serialize(), "") << "no date: no log entry";
    std::string contract = folder.contract.Serialize();
    CClientFiles files("", "", contract);
    ASSERT_EQ(files.StylesOfContract("").size(), 1u);
    EXPECT_EQ(files.StylesOfContract("")[0].strStyle, "Coat");
}

} // namespace
