// grade.exe's application object made by a test on a copied demo data tree, with its boxes
// scripted and its exit trapped.
#pragma once
#include "GradeApp.h"
#include "GradeView.h"
#include "GridCtrl.h"
#include "MainFrm.h"
#include "TestTree.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

void PumpMessages();

class GradeStart : public ::testing::Test {
protected:
    GradeStart();
    ~GradeStart() override;
    void TearDown() override;

    // Makes the application as the program does, with this command line; null when it failed.
    CMainFrame* Start(LPCTSTR lpszCommandLine = "Jacket,Coat,");
    CMainFrame* Frame() const { return static_cast<CMainFrame*>(m_app->m_pMainWnd); }
    CGradeView* View() const { return ActiveGradeView(); }
    CGridCtrl& Grid() const { return *View()->m_pGrid; }
    CString Text(int nRow, int nCol) const { return Grid().CellTextAt(nRow, nCol); }
    void Command(UINT nID) const;
    // The texts of the boxes shown so far, and forgets them.
    std::vector<std::string> TakeBoxes();
    // A file of a style folder of the pattern folder ("2" is Jacket/Coat).
    CString StyleFile(LPCTSTR lpszFolder, LPCTSTR lpszName) const;
    CString GradePath(LPCTSTR lpszFolder = "2") const { return StyleFile(lpszFolder, "grade.d"); }
    CString DocumentTitle() const { return View()->GetDocument()->GetTitle(); }

    CTestTree m_tree;
    CMessageBoxScript m_boxes;
    CExitTrap m_exit;
    std::unique_ptr<CGradeApp> m_app;
    std::string m_strCommandLine;
};

// A grading table file in the current form ("TV03", 601 rows) or the older one ("TAVO", 201
// rows), with cells put by (file row, file cell).
class CGradeFileBytes {
public:
    explicit CGradeFileBytes(bool bCurrent = true);
    CGradeFileBytes& Put(int nRow, int nCell, const std::string& strText);
    const std::string& Bytes() const { return m_bytes; }
    static std::string Cell(const std::string& file, int nRow, int nCell);

private:
    std::string m_bytes;
};

// A size table in the current form with these size names.
std::string SizeTableWithSizes(const std::vector<std::string>& sizes);
