// CGridDropTarget: the OLE drop target of one grid, passing what the drag loop reports over
// the grid's window to the grid's drop checks.
#pragma once
#include "fw.h"
#include "fwole.h"

class CGridCtrl;

class CGridDropTarget : public COleDropTarget {
public:
    CGridDropTarget() : m_pGridCtrl(nullptr), m_bRegistered(FALSE) {}

    // FALSE when registered already, or the window is no grid, or OLE refuses.
    BOOL Register(CWnd* pWnd);
    void Revoke() override;
    BOOL IsRegistered() const { return m_bRegistered; }

    DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    void OnDragLeave(CWnd* pWnd) override;
    BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) override;
    // Never scrolls: the answer is only copy or move, by Ctrl.
    DROPEFFECT OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point) override;

private:
    BOOL IsGrid(CWnd* pWnd) const;

    CGridCtrl* m_pGridCtrl;
    BOOL m_bRegistered;
};
