// The output bar docked at the top of Plotrax's frame: the style's pattern and size lists,
// the pieces grid, print or plot mode and every print and plot option, and the page
// buttons. It lists the style and searches its piece files once, while the frame is made;
// the options live in the registry section "PRINT" and come back at the next start.
#pragma once
#include "GridCtrl.h"
#include "InitDialogBar.h"
#include "PieceTitles.h"
#include "model/PieceGeometry.h"
#include "model/PieceLoader.h"
#include "fw.h"

class CPlotraxView;

// At most the first nMax bytes of a file, opened for reading with others reading too; FALSE
// when it does not open.
BOOL ReadFileHead(const CString& strPath, UINT nMax, std::string& bytes);

class COutputBar : public CInitDialogBar {
    DECLARE_DYNAMIC(COutputBar)
public:
    COutputBar();
    ~COutputBar() override;

    // Dialog 102 at the frame's top with bar id 103, tips and fly-by prompts.
    BOOL CreateBar(CWnd* pFrame);

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL InitBarControls() override;

    void LoadStyleLists(const CString& strStyleType, const CString& strStyleName);
    // Fills the list box or the combo box (either may be null) from a name-list file and
    // returns the names counted, those before a line "*".
    int ReadNameList(const CString& strPath, CListBox* pList, CComboBox* pCombo);
    void FindPieceFiles();
    // Shows the page buttons the view's page count and the current page call for and keeps
    // the current page within the pages.
    void UpdatePageButtons();
    void SetEnglishCaptions();
    // The members into the controls.
    void ShowMembers();

    // The option texts the view reads: the print scale, the line width of drawn pieces.
    double PrintScale() const;
    int LineWidth() const;
    // What a piece load builds by: the label and text options, the notch shape and making,
    // the text language and the number of sizes selected (PieceOptions.cpp).
    PieceLoadOptions PieceOptions() const;

    // ---- the pieces grid and piece loading (PieceLoading.cpp)
    // 3 rows of nCols columns, the headings in the fixed column, every column kind 0.
    void SetupPiecesGrid(int nCols);
    // The names and counts of the current pattern and size.
    void FillPiecesGrid();
    // A press on the grid's cell: the column's piece in the selected sizes onto the sheet.
    void LoadPieceColumn(int nRow, int nCol);
    CString FirstSelectedSize() const;
    int CountSelectedSizes() const;
    // 1 when the file opened and is a piece file: its header into the next slot, the
    // minimum corner lowered to its reference corner.
    int ProbePieceFile(const CString& strPath, const CString& strName, int32_t& nMinX, int32_t& nMinY);
    // 1 when the file is loaded into the next slot; a damaged file is named in a message.
    int LoadPieceFile(const CString& strPath, const CString& strName, int32_t nMinX, int32_t nMinY, bool bShift,
                      bool bNestMember);
    // The grid's counts of a piece the layout editor put on the sheet or took off (PieceCounts.cpp).
    void CountPlacedCopy(int nSlot);
    void CountRemovedCopy(int nSlot);
    void AddNestSize(const CString& strPath, const CString& strName, int32_t nMinX, int32_t nMinY);

    int m_nLoaded;
    CString m_strStyleFolder;
    CString m_strPieceTitle[kPieceTitles];
    int m_nCopies[kPieceTitles];
    int m_nCopiesMulti[kPieceTitles];
    int m_nTextLanguage;
    CGridCtrl m_grid;
    CListBox m_listPatterns;
    CListBox m_listSizes;
    CComboBox m_comboLineWidth;
    CComboBox m_comboTextLanguage;
    CButton m_btnGo;
    CButton m_btnFirst;
    CButton m_btnPrevious;
    CButton m_btnNext;
    CButton m_btnLast;
    CString m_strScale;
    CString m_strLength;
    CString m_strWidth;
    CString m_strPageCount;
    int m_nCurPage;
    CString m_strMarkerSpace;

protected:
    // The frame's view, or null while it has none.
    CPlotraxView* View() const;
    void StoreOption(LPCTSTR lpszName, LPCTSTR lpszValue);
    CString StoredOption(LPCTSTR lpszName) const;
    // Checks the radio of the group whose value its option holds; none matching: unchanged.
    void CheckFromOption(int nGroup);
    void CheckModeFromOption();
    // The notch shape, notch and outline radios from their options (all, or all but one).
    void CheckOptionRadios(int nExceptGroup = -1);
    CString StoredScale() const;
    // A scale text the program shows; only the user's are stored.
    void ShowScale(LPCTSTR lpszScale);
    void RepaintView();
    BOOL MayReadEdits() const;

    // The file of a piece in a size of the current pattern; empty when a name could lead
    // anywhere but to a file of the style folder.
    CString PieceFilePath(const CString& strName, const CString& strSize) const;
    CPieceLoader MakeLoader() const;
    // Shows a failed load's message once; the load is over then.
    void ReportLoad(const CPieceLoader& loader);
    afx_msg void OnPiecesGridPress(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnPatternChange();
    afx_msg void OnSizeChange();
    afx_msg void OnPrintMode();
    afx_msg void OnPlotMode();
    afx_msg void OnScaleChange();
    afx_msg void OnSheetSizeChange();
    afx_msg void OnPageEdit();
    afx_msg void OnMarkerSpaceChange();
    afx_msg BOOL OnPageRadio(UINT nID);
    afx_msg void OnChoiceCloseUp();
    afx_msg BOOL OnRadioOption(UINT nID);
    afx_msg BOOL OnToggleOption(UINT nID);
    afx_msg void OnTextLanguage();
    DECLARE_MESSAGE_MAP()

private:
    BOOL m_bShowingMembers;
    BOOL m_bMembersShown; // the members have been shown in the controls once
    BOOL m_bLoadReported; // the load going on has shown its message
};
