// Drapeon.exe on a design folder with a layer file: the layer manager's open button shows
// the file browser, the file chosen there joins the layer tree (read from outside, as the
// user sees it), and the design saved holds the layer.
#include "DrapeonTesting.h"

#include "DrapeonDoc.h"
#include "Layer.h"
#include "LayerIds.h"
#include "ProgramRun.h"
#include "WindowTexts.h"

#include "testing/fwtesting.h"

#include <string>
#include <vector>

namespace {

// The texts of a tree of another process, through a buffer in that process.
class CRemoteTreeTexts {
public:
    CRemoteTreeTexts(HANDLE hProcess, HWND hTree) : m_hProcess(hProcess), m_hTree(hTree)
    {
        m_pRemote = (BYTE*)::VirtualAllocEx(hProcess, nullptr, 4096, MEM_COMMIT, PAGE_READWRITE);
    }
    ~CRemoteTreeTexts()
    {
        if (m_pRemote != nullptr)
            ::VirtualFreeEx(m_hProcess, m_pRemote, 0, MEM_RELEASE);
    }
    int Count() const { return (int)::SendMessageW(m_hTree, TVM_GETCOUNT, 0, 0); }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> out;
        if (m_pRemote == nullptr)
            return out;
        for (HTREEITEM h = (HTREEITEM)::SendMessageW(m_hTree, TVM_GETNEXTITEM, TVGN_ROOT, 0); h != nullptr;
             h = (HTREEITEM)::SendMessageW(m_hTree, TVM_GETNEXTITEM, TVGN_NEXT, (LPARAM)h)) {
            TVITEMW item = {};
            item.mask = TVIF_TEXT | TVIF_HANDLE;
            item.hItem = h;
            item.pszText = reinterpret_cast<LPWSTR>(m_pRemote + 512);
            item.cchTextMax = 256;
            SIZE_T n = 0;
            ::WriteProcessMemory(m_hProcess, m_pRemote, &item, sizeof item, &n);
            ::SendMessageW(m_hTree, TVM_GETITEMW, 0, (LPARAM)m_pRemote);
            wchar_t text[256] = {};
            ::ReadProcessMemory(m_hProcess, m_pRemote + 512, text, sizeof text - sizeof(wchar_t), &n);
            out.push_back(AfxWideToGbk(text));
        }
        return out;
    }

private:
    HANDLE m_hProcess;
    HWND m_hTree;
    BYTE* m_pRemote;
};

class LayerProgram : public CDrapeonProgramTest {
protected:
    void SetUp() override
    {
        CDrapeonProgramTest::SetUp();
        NoStartPauseForPrograms();
    }
};

bool IsStartedFrame(HWND hWnd) { return ::IsZoomed(hWnd) && ::GetWindow(hWnd, GW_OWNER) == nullptr; }

TEST_F(LayerProgram, ALayerFileChosenInTheBrowserJoinsTheTreeAndTheSavedDesign)
{
    const CString folder = m_app->m_profile.m_strDesignFolder;
    const CString design = folder + "\\e2e.s3d", layerFile = folder + "\\e2e.lay";
    {
        // The files, made by the program's own code here.
        CLayer layer;
        layer.SetName("E2E layer");
        View()->m_pSelLayer = &layer;
        ASSERT_TRUE(View()->WriteSelectedLayer(layerFile));
        View()->m_pSelLayer = nullptr;
        ASSERT_TRUE(g_pDoc->OnSaveDocument(design));
    }
    CProgramRun run("Drapeon.exe");
    ASSERT_TRUE(run.Start("\"" + design + "\""));
    HWND hMain = run.WaitForMainWindow(IsStartedFrame);
    ASSERT_NE(hMain, nullptr);
    run.WaitForIdle();
    HWND hTree = ChildWithId(hMain, IDC_LAYER_TREE);
    ASSERT_NE(hTree, nullptr);
    CRemoteTreeTexts tree(run.Process(), hTree);
    EXPECT_EQ(tree.Texts(), (std::vector<std::string>{"first layer", "modal layer", "background layer"}));

    HWND hOpen = ChildWithId(hMain, ID_OPEN_LAYER);
    ASSERT_NE(hOpen, nullptr);
    ::PostMessageW(hOpen, BM_CLICK, 0, 0);
    HWND hBrowser = run.WaitForWindow([](HWND h) { return ChildWithId(h, IDC_BROWSER_TREE) != nullptr; }, 20000);
    ASSERT_NE(hBrowser, nullptr);
    run.WaitForIdle();
    EXPECT_EQ(WindowText(hBrowser), CString("OPEN LAYER"));
    // The first cell of the page: the one layer file of the folder.
    CRect area;
    ::GetWindowRect(::GetDlgItem(hBrowser, IDC_BROWSER_AREA), &area);
    CPoint cell(area.left + area.Width() / 6, area.top + area.Height() / 8);
    ::ScreenToClient(hBrowser, &cell);
    ::PostMessageW(hBrowser, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(cell.x, cell.y));
    ::PostMessageW(hBrowser, WM_LBUTTONUP, 0, MAKELPARAM(cell.x, cell.y));
    run.WaitForIdle();
    ::PostMessageW(::GetDlgItem(hBrowser, IDOK), BM_CLICK, 0, 0);
    EXPECT_TRUE(WaitUntil([&]() { return tree.Count() == 4; }, 20000));
    EXPECT_EQ(tree.Texts(), (std::vector<std::string>{"first layer", "E2E layer", "modal layer", "background layer"}));
    EXPECT_FALSE(::IsWindowVisible(hBrowser));

    ::PostMessageW(hMain, WM_COMMAND, ID_FILE_SAVE, 0);
    run.WaitForIdle();
    EXPECT_EQ(run.CloseAndWait(hMain), 0u);

    ASSERT_TRUE(g_pDoc->OnOpenDocument(design));
    ASSERT_EQ(Frame()->GetLayerCount(), 1);
    EXPECT_EQ(Frame()->GetLayer(0)->GetName(), CString("E2E layer"));
}

} // namespace
