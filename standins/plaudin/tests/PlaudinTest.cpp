// The About stand-in as the programs meet it: loaded by full path, found by name, handed a
// string object by value.
#include "plaudin.h"

#include "testing/fwtesting.h"

#include <gtest/gtest.h>
#include <malloc.h>

namespace {

class PlaudinDll : public ::testing::Test {
protected:
    void SetUp() override
    {
        CString path = AfxGetModuleFileName(nullptr);
        path = path.Left(path.ReverseFind('\\') + 1) + "Plaudin.dll";
        m_hDll = ::LoadLibraryW(AfxGbkToWide(path).c_str());
        ASSERT_NE(m_hDll, nullptr);
        m_pfnAbout = reinterpret_cast<FUNABOUTBOX>(reinterpret_cast<void*>(::GetProcAddress(m_hDll, "FunAboutBox")));
        ASSERT_NE(m_pfnAbout, nullptr);
    }
    void TearDown() override { ::FreeLibrary(m_hDll); }

    HMODULE m_hDll = nullptr;
    FUNABOUTBOX m_pfnAbout = nullptr;
};

TEST_F(PlaudinDll, ShowsTheTitleLineInAnInformationBox)
{
    CMessageBoxScript boxes;
    m_pfnAbout(CString("三维款式设计 Drapeon Ver1.0"));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    const CMessageBoxScript::Box& box = boxes.Boxes()[0];
    EXPECT_EQ(box.text.Left(27), CString("三维款式设计 Drapeon Ver1.0"));
    EXPECT_GT(box.text.GetLength(), 27);
    EXPECT_EQ(box.caption, CString("About"));
    EXPECT_EQ(box.type, (UINT)(MB_OK | MB_ICONINFORMATION));
}

// The DLL grows the string it was given and the program frees the result: with two heaps the
// run-time library would corrupt one of them or end the process.
TEST_F(PlaudinDll, StringMemoryChangesHandsBetweenTheModules)
{
    CMessageBoxScript boxes;
    CString title;
    for (int i = 0; i < 300; i++) {
        title += (i % 2) ? "款" : "Ver";
        CString copy = title;
        m_pfnAbout(copy);
        ASSERT_EQ(copy, title); // passed by value: the caller's object is untouched
        ASSERT_EQ(boxes.Boxes().back().text.Left(title.GetLength()), title);
    }
    EXPECT_EQ(boxes.Boxes().size(), 300u);
    EXPECT_EQ(_heapchk(), _HEAPOK);
}

} // namespace
