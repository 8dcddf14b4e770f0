#include "fw.h"
#include "testing/fwtesting.h"

#include <gtest/gtest.h>

TEST(Services, MessageBoxesAreRecordedAndAnswered)
{
    CMessageBoxScript boxes;
    boxes.Answer(IDRETRY);
    EXPECT_EQ(AfxShowMessageBox(nullptr, "D:\\Tavo\\passwd.ini Can't find", "Warning", MB_RETRYCANCEL | MB_ICONWARNING),
              IDRETRY);
    EXPECT_EQ(AfxShowMessageBox(nullptr, "again", nullptr, MB_RETRYCANCEL), IDCANCEL); // queue empty
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].caption, CString("Warning"));
    EXPECT_EQ(boxes.Boxes()[0].type, (UINT)(MB_RETRYCANCEL | MB_ICONWARNING));
    EXPECT_FALSE(boxes.Boxes()[1].hasCaption);
}

TEST(Services, ClassLibraryBoxUsesProgramTitleAndDefaultIcon)
{
    CMessageBoxScript boxes;
    AfxSetMessageBoxDefaults("Corvane", nullptr);
    AfxMessageBox("失败");
    AfxSetMessageBoxDefaults("", nullptr);
    AfxMessageBox("no title", MB_YESNO);
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].caption, CString("Corvane"));
    EXPECT_EQ(boxes.Boxes()[0].text, CString("失败"));
    EXPECT_EQ(boxes.Boxes()[0].type, (UINT)(MB_OK | MB_ICONEXCLAMATION));
    EXPECT_FALSE(boxes.Boxes()[1].hasCaption);
    EXPECT_EQ(boxes.Boxes()[1].type, (UINT)(MB_YESNO | MB_ICONQUESTION));
}

TEST(Services, ExitIsTrapped)
{
    CExitTrap trap;
    try {
        AfxExitProcess(1);
        FAIL() << "returned";
    } catch (const CExitTrap::Exit& e) {
        EXPECT_EQ(e.code, 1u);
    }
}

// A DLL links its own copy of the class library; its boxes still reach the program's handler.
TEST(Services, BoxesOfADllReachTheProgramsHandler)
{
    HMODULE h = LoadLibraryW(L"framework_string_dll.dll");
    ASSERT_NE(h, nullptr);
    typedef int (*ShowFn)(const char*);
    ShowFn fn = reinterpret_cast<ShowFn>(reinterpret_cast<void*>(GetProcAddress(h, "ShowBoxInDll")));
    ASSERT_NE(fn, nullptr);
    {
        CMessageBoxScript boxes;
        boxes.Answer(IDYES);
        EXPECT_EQ(fn("款式"), IDYES);
        EXPECT_EQ(fn("unanswered"), IDNO);
        ASSERT_EQ(boxes.Boxes().size(), 2u);
        EXPECT_EQ(boxes.Boxes()[0].text, CString("款式"));
        EXPECT_EQ(boxes.Boxes()[0].caption, CString("From the DLL"));
    }
    FreeLibrary(h);
}

// The library's own texts, in the language the program chose; the program's string table wins.
TEST(StandardTexts, EnglishOrChineseAsTheProgramChose)
{
    EXPECT_EQ(AfxGetStandardTextLanguage(), (WORD)LANG_ENGLISH);
    EXPECT_EQ(AfxLoadStandardString(AFX_IDS_IDLEMESSAGE), CString("Ready"));
    AfxSetStandardTextLanguage(LANG_CHINESE);
    EXPECT_EQ(AfxLoadStandardString(AFX_IDS_IDLEMESSAGE), CString("就绪"));
    CString prompt;
    AfxExtractSubString(prompt, AfxLoadStandardString(ID_FILE_OPEN), 0);
    EXPECT_EQ(prompt, CString("打开一个现有文档"));
    CString text;
    AfxFormatString2(text, AFX_IDP_PARSE_INT_RANGE, "1", "100");
    EXPECT_EQ(text, CString("请输入 1 到 100 之间的整数。"));
    EXPECT_EQ(AfxLoadStandardString(AFX_IDS_PREVIEW_PAGEDESC), CString("第 %1 页\n第 %1-%2 页"));
    AfxSetStandardTextLanguage(LANG_ENGLISH);
    AfxFormatString2(text, AFX_IDP_PARSE_INT_RANGE, "%2", "9"); // an argument is not read again
    EXPECT_EQ(text, CString("Please enter an integer between %2 and 9."));
}

// The error texts of the library's exceptions follow the same choice.
TEST(StandardTexts, ExceptionTextsInTheChosenLanguage)
{
    struct Case {
        CException* e;
        const char* english;
        const char* chinese;
    };
    const Case cases[] = {
        {new CFileException(CFileException::diskFull, ERROR_DISK_FULL, "C:\\pd.plt"), "Disk full while accessing C:\\pd.plt.",
         "访问 C:\\pd.plt 时磁盘已满。"},
        {new CFileException(CFileException::fileNotFound, ERROR_FILE_NOT_FOUND, ""), "an unnamed file was not found.",
         "未找到 未命名的文件。"},
        {new CFileException(99, 0, "x"), "An unknown error occurred while accessing x.", "访问 x 时发生未知错误。"},
        {new CArchiveException(CArchiveException::endOfFile, "a.dat"), "Unexpected end of file while reading a.dat.",
         "读取 a.dat 时遇到意外的文件结尾。"},
        {new CMemoryException, "Out of memory.", "内存不足。"},
    };
    for (const Case& c : cases) {
        char text[256];
        for (WORD wLanguage : {LANG_CHINESE, LANG_ENGLISH}) {
            AfxSetStandardTextLanguage(wLanguage);
            ASSERT_TRUE(c.e->GetErrorMessage(text, sizeof(text)));
            EXPECT_EQ(CString(text), CString(wLanguage == LANG_CHINESE ? c.chinese : c.english));
        }
        c.e->Delete();
    }
}
