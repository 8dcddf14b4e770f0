// The clipboard shared with another process: what Copy puts there is read by another
// program byte for byte, and a picture another program writes with colour masks and rows
// top-down is pasted.
#include "DibImage.h"
#include "DibTestData.h"
#include "ProgramRun.h"

#include "testing/fwtesting.h"

#include <gtest/gtest.h>

TEST(ClipboardPeer, AnotherProgramReadsWhatCopyPut)
{
    CDibImage image, expected;
    ASSERT_TRUE(image.Attach(ToBlock(PackedDib24(7, 5))));
    ASSERT_TRUE(image.CopyToClipboard());
    ASSERT_TRUE(image.CopyMasked(&expected, FALSE));
    CString strFile = CProgramRun::PathBeside("clipboard-peer.bin");
    AfxDeleteFile(strFile);
    CProgramRun peer("ClipboardPeer.exe");
    ASSERT_TRUE(peer.Start("read \"" + strFile + "\""));
    ASSERT_EQ(peer.WaitForExit(), 0u);
    std::string read = AfxTestReadFile(strFile);
    size_t nBytes = 40 + (size_t)expected.m_nStride * expected.m_nHeight;
    ASSERT_GE(read.size(), nBytes);
    EXPECT_EQ(read.substr(0, nBytes), FromBlock(expected.m_hDib, nBytes));
    AfxDeleteFile(strFile);
}

TEST(ClipboardPeer, APictureWithColourMasksFromAnotherProgramPastes)
{
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
    const char kEvent[] = "CorvaneClipboardPeerDone";
    HANDLE hDone = CreateEventA(nullptr, TRUE, FALSE, kEvent);
    ASSERT_NE(hDone, nullptr);
    CProgramRun peer("ClipboardPeer.exe");
    ASSERT_TRUE(peer.Start(CString("write ") + kEvent));
    EXPECT_TRUE(WaitUntil([] { return IsClipboardDibAvailable() != FALSE; }, 20000));
    CDibImage image;
    {
        CMessageBoxScript boxes;
        EXPECT_TRUE(image.PasteFromClipboard());
        EXPECT_TRUE(boxes.Boxes().empty());
    }
    SetEvent(hDone);
    EXPECT_EQ(peer.WaitForExit(), 0u);
    CloseHandle(hDone);
    ASSERT_EQ(image.m_nWidth, 2);
    COLORREF cr[4] = {};
    for (int i = 0; i < 4; i++)
        image.GetPixel(i % 2, i / 2, cr[i]);
    EXPECT_EQ(cr[0], RGB(255, 0, 0));
    EXPECT_EQ(cr[1], RGB(0, 255, 0));
    EXPECT_EQ(cr[2], RGB(0, 0, 255));
    EXPECT_EQ(cr[3], RGB(255, 255, 255));
}
