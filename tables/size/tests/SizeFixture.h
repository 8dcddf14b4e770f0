// size.exe's application object made by a test on a copied demo data tree, with its boxes
// scripted, its exit trapped and Notepad's starts recorded.
#pragma once
#include "GridCtrl.h"
#include "MainFrm.h"
#include "SizeApp.h"
#include "SizeView.h"
#include "TestTree.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

void PumpMessages();

class SizeStart : public ::testing::Test {
protected:
    SizeStart();
    ~SizeStart() override;
    void TearDown() override;

    // Makes the application as the program does, with this command line; null when it failed.
    CMainFrame* Start(LPCTSTR lpszCommandLine = "");
    CMainFrame* Frame() const { return static_cast<CMainFrame*>(m_app->m_pMainWnd); }
    CSizeView* View() const { return ActiveSizeView(); }
    CGridCtrl& Grid() const { return *View()->m_pGrid; }
    // A press and release of the left button on a cell, scrolled into view first.
    void Click(int nRow, int nCol) const;
    CString Text(int nRow, int nCol) const { return Grid().CellTextAt(nRow, nCol); }
    void Command(UINT nID) const;
    // The texts of the boxes shown so far, and forgets them.
    std::vector<std::string> TakeBoxes();
    CString TablePath(LPCTSTR lpszStyleFolder = "1") const;

    CTestTree m_tree;
    CMessageBoxScript m_boxes;
    CExitTrap m_exit;
    std::unique_ptr<CSizeApp> m_app;
    std::string m_strCommandLine;
    std::vector<CString> m_notepadFiles;
};
