// The program's frame as main window with its style template, on the demo tree with filled
// libraries: documents, views and the library browsers work as in the program.
#pragma once
#include "ChildFrm.h"
#include "CorvaneDoc.h"
#include "CorvaneView.h"
#include "ShellFixture.h"

#include <functional>
#include <string>

// Whether a modal dialog still runs its loop (EndDialog not called yet).
struct CModalState : CDialog {
    static BOOL Running(CDialog& dlg) { return static_cast<CModalState&>(dlg).m_bContinueModal; }
};

class CStyleFixture : public CShellFixture {
protected:
    CStyleFixture() : CShellFixture("libraries") {}
    // A box that no case answers is a fault: answered by default so that nothing waits, and
    // reported.
    ~CStyleFixture() override
    {
        for (const CMessageBoxScript::Box& box : m_unexpected.Boxes())
            ADD_FAILURE() << "unexpected box: " << (LPCTSTR)box.text;
    }

    // The frame, the main window, with the style template.
    CMainFrame* Start()
    {
        CMainFrame* pFrame = MakeFrame();
        if (pFrame != nullptr) {
            m_app.m_pMainWnd = pFrame;
            m_app.AddStyleTemplate();
        }
        return pFrame;
    }

    // Runs the steps on the next dialog, which must be of class T; the steps end it.
    template <class T> static void OnNextDialog(std::function<void(T&)> steps)
    {
        AfxSetDialogTestHook([steps](CDialog* pDlg) {
            T* p = dynamic_cast<T*>(pDlg);
            if (p == nullptr) {
                ADD_FAILURE() << "another dialog came";
                pDlg->EndDialog(IDCANCEL);
                return;
            }
            steps(*p);
            // Steps that stopped at a failed assertion leave it open: it must not wait.
            if (CModalState::Running(*pDlg)) {
                ADD_FAILURE() << "the dialog was left open";
                pDlg->EndDialog(IDCANCEL);
            }
        });
    }

    static void Press(CDialog& dlg, UINT nID)
    {
        CWnd* pButton = dlg.GetDlgItem((int)nID);
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), (LPARAM)(pButton ? pButton->m_hWnd : nullptr));
    }

    // A new style through the New Style dialog.
    CCorvaneDoc* NewStyle(int nUnit, int nWidth, int nHeight);

    // The documents open now, in the template's order.
    std::vector<CCorvaneDoc*> Documents()
    {
        std::vector<CCorvaneDoc*> docs;
        POSITION pos = m_app.GetFirstDocTemplatePosition();
        CDocTemplate* pTemplate = pos ? m_app.GetNextDocTemplate(pos) : nullptr;
        for (POSITION p = pTemplate ? pTemplate->GetFirstDocPosition() : nullptr; p != nullptr;)
            docs.push_back(static_cast<CCorvaneDoc*>(pTemplate->GetNextDoc(p)));
        return docs;
    }

    CString Des(LPCTSTR lpszRelative) const { return m_app.m_profile.m_strDesignFolder + "\\" + lpszRelative; }

    CMessageBoxScript m_unexpected;
};

inline CCorvaneDoc* CStyleFixture::NewStyle(int nUnit, int nWidth, int nHeight)
{
    AfxSetDialogTestHook([=](CDialog* pDlg) {
        pDlg->CheckRadioButton(IDC_UNIT_PIXEL, IDC_UNIT_INCH, IDC_UNIT_PIXEL + nUnit);
        pDlg->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_UNIT_PIXEL + nUnit, BN_CLICKED),
                          (LPARAM)pDlg->GetDlgItem(IDC_UNIT_PIXEL + nUnit)->m_hWnd);
        pDlg->SetDlgItemInt(IDC_STYLE_WIDTH, (UINT)nWidth);
        pDlg->SetDlgItemInt(IDC_STYLE_HEIGHT, (UINT)nHeight);
        pDlg->SendMessage(WM_COMMAND, IDOK);
    });
    size_t nBefore = Documents().size();
    Command(ID_FILE_NEW);
    std::vector<CCorvaneDoc*> docs = Documents();
    return docs.size() > nBefore ? docs.back() : nullptr;
}

// The pixel of a 24-bit BMP file at (x, y), y from the top, as 0xRRGGBB; -1 when out of it.
inline long BmpPixel(const std::string& bmp, int x, int y)
{
    if (bmp.size() < 54 || bmp[0] != 'B' || bmp[1] != 'M')
        return -1;
    auto le32 = [&](size_t at) { return (long)((unsigned char)bmp[at] | (unsigned char)bmp[at + 1] << 8 |
                                               (unsigned char)bmp[at + 2] << 16 | (unsigned)(unsigned char)bmp[at + 3] << 24); };
    long offset = le32(10), width = le32(18), height = le32(22);
    int bits = (unsigned char)bmp[28];
    if (bits != 24 || x < 0 || y < 0 || x >= width || y >= height)
        return -1;
    size_t stride = ((size_t)width * 3 + 3) & ~(size_t)3;
    size_t at = (size_t)offset + (size_t)(height - 1 - y) * stride + (size_t)x * 3;
    if (at + 3 > bmp.size())
        return -1;
    return (long)((unsigned char)bmp[at + 2] << 16 | (unsigned char)bmp[at + 1] << 8 | (unsigned char)bmp[at]);
}
