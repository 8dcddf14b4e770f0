// "LINEPROPERTY" (dialog 172): the stitch pattern of a topstitch line as sixteen slots, dark
// where the thread shows, and the line's width, with a preview of the dashes.
#pragma once
#include "ColourPicking.h"
#include "SwatchButton.h"
#include "TopstitchRecord.h"

class CLinePropertyDialog : public CColourDialog {
public:
    enum { kSlots = 16 };

    explicit CLinePropertyDialog(CWnd* pParent = nullptr);

    // The pairs spread over the slots in order, as many slots as each repeat, sixteen at most;
    // slots left over keep their state. Before the dialog runs.
    void SetPattern(const StitchPair* pPairs, int nCount, float fWidth);
    // The slots coded into at most five pairs; pPairs gets five.
    void GetPattern(StitchPair* pPairs, int* pCount, float* pWidth);
    // Run-length coding of the slots: the first five runs.
    void BuildPairs();

    int m_aSlots[kSlots];
    StitchPair m_aPairs[kMaxStitchPairs];
    int m_nCount;
    float m_fWidth;
    COLORREF m_crOff, m_crOn;
    CSwatchButton m_aSlotButtons[kSlots];

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    afx_msg void OnSlot(UINT nID);
    afx_msg void OnWidthEdited();
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()
};
