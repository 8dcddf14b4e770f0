// The 3D style program inside a test: a copied demo tree with the suite's variables pointed at
// it, the application object constructed on it, and (for the window tests) its InitInstance
// run, with every box answered and the display switch replaced by the test's own.
#pragma once
#include "DrapeonApp.h"
#include "DrapeonView.h"
#include "MainFrm.h"
#include "TestTree.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A test name from the description of a case of a table.
template <class Case> std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    std::string name = info.param.name;
    for (char& ch : name)
        if (!isalnum((unsigned char)ch))
            ch = '_';
    return name;
}

// A 24-bit packed bitmap of 8 x 8 pixels seen upright: top-left red, top-right green,
// bottom-left blue, bottom-right grey.
HGLOBAL QuadrantPicture();

// Bytes of the C run-time heap in use: what the program's own objects hold.
size_t HeapInUse();

// A point at (x, y) with handles of no length, as a record gives them back.
CControlPoint FlatPoint(float x, float y);

// Everything the frame's six lists hold, in order.
struct SceneSnapshot {
    std::vector<void*> items[6];
    explicit SceneSnapshot(const CMainFrame& f);
    bool operator==(const SceneSnapshot& o) const;
};

// The display switch of the tests: records each mode asked for and answers from a list.
struct CDisplaySwitchScript {
    static std::vector<DWORD> s_bits;     // bits per pixel of each call
    static std::vector<LONG> s_answers;   // answer of each call; DISP_CHANGE_SUCCESSFUL past the end
    static LONG WINAPI Change(DEVMODEW* pMode, DWORD dwFlags);
    static void Reset(std::vector<LONG> answers = {});
};

// The application object constructed on a copy of the demo tree; its InitInstance is not run.
class CDrapeonAppTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<CTestTree> m_tree;
    std::unique_ptr<CMessageBoxScript> m_boxes;
    std::unique_ptr<CDrapeonApp> m_app;
    CString m_strOldFolder;
};

// The program started: frame, document and view exist and the view has a GL context.
class CDrapeonProgramTest : public CDrapeonAppTest {
protected:
    void SetUp() override;
    void TearDown() override;

    CMainFrame* Frame() const { return static_cast<CMainFrame*>(m_app->m_pMainWnd); }
    CDrapeonView* View() const { return g_pView; }
    // Handles what is queued for this thread.
    static void Pump();
    // A new point at (x, y) with handles of no length, in the frame's point list.
    CControlPoint* AddFramePoint(float x, float y);
    // The back buffer's colour at a client pixel of the view (y down, as windows count).
    COLORREF ReadPixel(int x, int y) const;
    // Every nStep-th bit of a single-object file flipped and the file read (read says whether
    // it was): each either reads without a message, and is rolled back here, or is refused with
    // one message; the scene is as before every time, and both happen.
    void ExpectFlippedBitsReadOrTakenBack(const std::string& bytes, size_t nStep,
                                          const std::function<bool(const std::string&)>& read);
    // A file's bytes with a 32-bit value put at an offset, named; and every cut of the bytes.
    struct Patch {
        const char* name;
        size_t offset;
        int32_t value;
    };
    typedef std::vector<std::pair<std::string, std::string>> DamagedFiles;
    static DamagedFiles PatchesAndCuts(const std::string& bytes, const std::vector<Patch>& patches);
    // Each damaged file is refused (read says whether it was read) with one message, whose text
    // check is given, and the scene is as before; twice over, the second round finding the heap
    // as the first left it, so nothing leaks.
    void ExpectDamagedFilesTakenBack(const DamagedFiles& damaged, const std::function<bool(const std::string&)>& read,
                                     const std::function<void(const CString&)>& check);
};

// The started program keeps its start picture up for no time: its "StartPause" setting is 0.
void NoStartPauseForPrograms();
