// Plotrax's application object made by a test on a copied data tree, with its boxes
// scripted, its exit trapped and the start of a new copy recorded instead of made.
#pragma once
#include "Language.h"
#include "MainFrm.h"
#include "PlotraxApp.h"
#include "PlotraxOptions.h"
#include "PlotraxView.h"
#include "TestTree.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class CTestPlotraxApp : public CPlotraxApp {
public:
    struct Start {
        CString strPath;
        int nLanguageThen; // the setting at the moment the new copy would start
    };
    std::vector<Start> m_starts;

    void StartNewCopy(const CString& strPath) override { m_starts.push_back(Start{strPath, ReadLanguageSetting()}); }
};

void PumpMessages();

class PlotraxStart : public ::testing::Test {
protected:
    // The default style of the plain tree has no pattern list, which the output bar asks
    // for with a box: the tree gets one, unless a test asks for the tree as it is.
    explicit PlotraxStart(LPCTSTR lpszTree = "plain", BOOL bPatterns = TRUE);
    ~PlotraxStart() override;
    void TearDown() override;

    CString SettingsFile() const { return m_tree / "Tavo\\plotrax.ini"; }
    void WriteSettings(const std::string& bytes) { ASSERT_TRUE(AfxTestWriteFile(SettingsFile(), bytes)); }
    // The application object as the program constructs it; an exit it asks for ends up in
    // nExitCode (else -1).
    void Construct(int& nExitCode);
    CMainFrame* Start();
    CMainFrame* Frame() const { return static_cast<CMainFrame*>(m_app->m_pMainWnd); }
    CPlotraxView* View() const;
    COutputBar& Bar() const { return Frame()->m_wndOutputBar; }

    CTestTree m_tree;
    CMessageBoxScript m_boxes;
    CExitTrap m_exit;
    std::unique_ptr<CTestPlotraxApp> m_app;
};
