// The style search over the type list and the style index, and the users the clients dialog
// walks.
#include "core/ClientsInfo.h"
#include "core/StyleSearch.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

typedef std::vector<std::pair<std::string, std::string>> Hits;

const char kTypes[] = "[styles]\r\n女装=\r\nJacket=\r\nCoats=\r\n";
const char kIndex[] = "[Set]\r\nSum=9\r\n[女装]\r\n连衣裙=1,\r\n[Jacket]\r\nCoat=2,\r\nJacket=3,\r\nBlazer=4,\r\ncoat2=5,\r\n"
                      "[Coats]\r\nCoat=6,Des\\style\\0\\a\\style.bmp\r\nABC=7,\r\n[Unlisted]\r\nCoatX=8,\r\n";

Hits Search(const std::string& types, const std::string& index, const std::string& prefix, int nMax = kMaxSearchHits)
{
    Hits hits;
    int n = SearchStyles(types, index, prefix, nMax,
                         [&](const std::string& style, const std::string& type) { hits.emplace_back(style, type); });
    EXPECT_EQ((size_t)n, hits.size());
    return hits;
}

TEST(StyleSearch, FindsTheStylesBeginningWithTheTextInEveryListedType)
{
    EXPECT_EQ(Search(kTypes, kIndex, "Co"), (Hits{{"Coat", "Jacket"}, {"Coat", "Coats"}}))
        << "byte for byte, types in file order, unlisted types not searched";
    EXPECT_EQ(Search(kTypes, kIndex, "co"), (Hits{{"coat2", "Jacket"}}));
    EXPECT_EQ(Search(kTypes, kIndex, "连"), (Hits{{"连衣裙", "女装"}}));
    EXPECT_EQ(Search(kTypes, kIndex, "J"), (Hits{{"Jacket", "Jacket"}}));
    EXPECT_TRUE(Search(kTypes, kIndex, "").empty()) << "an empty text finds nothing";
    EXPECT_TRUE(Search(kTypes, kIndex, "Coatz").empty());
    EXPECT_TRUE(Search("", kIndex, "Co").empty()) << "no type list";
    EXPECT_TRUE(Search(kTypes, "", "Co").empty()) << "no style index";
}

TEST(StyleSearch, StopsStoringAtTheLimit)
{
    // Ten types of 3,300 styles each: 33,000 hits, each section well inside 32,000 bytes.
    std::string types = "[styles]\r\n", index;
    for (int t = 0; t < 10; ++t) {
        std::string type = "T" + std::to_string(t);
        types += type + "=\r\n";
        index += "[" + type + "]\r\n";
        for (int s = 0; s < 3300; ++s)
            index += "A" + std::to_string(s) + "=1,\r\n";
    }
    Hits hits = Search(types, index, "A");
    ASSERT_EQ(hits.size(), (size_t)kMaxSearchHits);
    EXPECT_EQ(hits.back(), (std::pair<std::string, std::string>{"A2299", "T9"}));
    EXPECT_EQ(Search(types, index, "A", 5).size(), 5u);
}

TEST(StyleSearch, ASectionIsReadOnlyAsFarAsItsBufferHolds)
{
    std::string index = "[T]\r\n";
    for (int s = 0; s < 4000; ++s)
        index += "Style" + std::to_string(10000 + s) + "=1,\r\n"; // 14 bytes a line in the buffer
    Hits hits = Search("[styles]\r\nT=\r\n", index, "Style");
    EXPECT_NEAR((double)hits.size(), 32000.0 / 14.0, 1.0);
}

// ---------------------------------------------------------------- users of the clients dialog

TEST(ClientsInfoUsers, GiveTheSecondFieldAndThePatternNumberInFileOrder)
{
    std::vector<ClientsInfoUser> users =
        ClientsInfoUsers({"demo=\x6f\x6c\x6d,0,0", "wang=\x6f,M2,1", "li=,,", "up=x,9,..", "drive=x,9,c:", "deep=x,9,a\\b",
                          "two=x,8,1,2", "Zhao=x,7,Q", "zhao=x,7,q"});
    ASSERT_EQ(users.size(), 5u) << "pattern numbers leading out of the data root are left out";
    EXPECT_EQ(users[0].strName, "demo");
    EXPECT_EQ(users[0].strField2, "0");
    EXPECT_EQ(users[0].strPatternNumber, "0");
    EXPECT_EQ(users[1].strName, "wang");
    EXPECT_EQ(users[1].strField2, "M2");
    EXPECT_EQ(users[1].strPatternNumber, "1");
    EXPECT_EQ(users[2].strName, "li");
    EXPECT_EQ(users[2].strPatternNumber, "");
    EXPECT_EQ(users[3].strName, "two");
    EXPECT_EQ(users[3].strPatternNumber, "12") << "as the start-up record joins the later fields";
    EXPECT_EQ(users[4].strName, "Zhao");
}

TEST(ClientsInfoUsers, ASecondKeyOfTheSamePatternFolderIsNoFurtherUser)
{
    // The demo tree's passwd.ini: the login name and the style drawing program's key of it.
    std::vector<ClientsInfoUser> users = ClientsInfoUsers({"demo=olm,0,0", ":;31=olm,0,0", "wang=jkh,M2,1", "li=x,5,0"});
    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(users[0].strName, "demo");
    EXPECT_EQ(users[1].strName, "wang");
}

} // namespace
