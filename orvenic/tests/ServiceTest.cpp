#include "ServiceTrap.h"
#include "api/OrvenicService.h"

#include <gtest/gtest.h>

#include <string>

TEST(Service, FatalErrorEndsWithTheErrorCodeLine)
{
    struct Case {
        DWORD error;
        const char* expected;
    };
    const Case cases[] = {{0, "Broken\nError Code: 0"},
                          {ERROR_ACCESS_DENIED, "Broken\nError Code: 5"},
                          {0xE0000001, "Broken\nError Code: -536870911"}};
    for (const Case& c : cases) {
        cServiceTrap trap;
        ::SetLastError(c.error);
        EXPECT_EQ(trap.exitOf([] { FatalError("Broken"); }), 1);
        ASSERT_EQ(trap.boxes().size(), 1u);
        EXPECT_EQ(trap.boxes()[0].text, c.expected);
        EXPECT_EQ(trap.boxes()[0].title, "Orvenic Error");
        EXPECT_EQ(trap.boxes()[0].style, UINT(MB_OK));
        EXPECT_EQ(trap.boxes()[0].owner, nullptr);
    }
}

TEST(Service, FatalErrorCutsALongTextAndKeepsTheCode)
{
    const std::string text(400, 'x');
    cServiceTrap trap;
    ::SetLastError(87);
    EXPECT_EQ(trap.exitOf([&] { FatalError(text.c_str()); }), 1);
    const std::string& shown = trap.boxes().at(0).text;
    EXPECT_EQ(shown.size(), 255u);
    EXPECT_EQ(shown.substr(shown.size() - 15), "\nError Code: 87");
}

TEST(Service, ShowLastErrorShowsTheSystemTextOnlyForAnError)
{
    cServiceTrap trap;
    ::SetLastError(0);
    showLastError("wm_paint.SwapBuffers failed");
    EXPECT_TRUE(trap.boxes().empty());

    ::SetLastError(ERROR_FILE_NOT_FOUND);
    showLastError("wm_paint.SwapBuffers failed");
    ASSERT_EQ(trap.boxes().size(), 1u);
    EXPECT_EQ(trap.boxes()[0].title, "Error in: wm_paint.SwapBuffers failed");
    EXPECT_EQ(trap.boxes()[0].style, UINT(MB_ICONINFORMATION));
    EXPECT_FALSE(trap.boxes()[0].text.empty());

    // A place longer than the caption's 1000 characters is cut.
    ::SetLastError(ERROR_FILE_NOT_FOUND);
    showLastError(std::string(2000, 'p').c_str());
    EXPECT_EQ(trap.boxes().at(1).title.size(), 999u);
}

TEST(Service, MessagesOfTheLibraryHaveNoOwnerAndComeToTheFront)
{
    cServiceTrap trap;
    orvErrorMessage("Menu position out of range.");
    ASSERT_EQ(trap.boxes().size(), 1u);
    EXPECT_EQ(trap.boxes()[0].text, "Menu position out of range.");
    EXPECT_EQ(trap.boxes()[0].title, "Orvenic Error Message");
    EXPECT_EQ(trap.boxes()[0].style, UINT(MB_SETFOREGROUND | MB_OK));
    EXPECT_EQ(trap.boxes()[0].owner, nullptr);
}
