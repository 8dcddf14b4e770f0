// The grid's drop target: only drags over its own grid's window reach the grid.
#include "GridDropTarget.h"
#include "GridCtrl.h"

BOOL CGridDropTarget::Register(CWnd* pWnd)
{
    if (m_bRegistered || pWnd == nullptr || !pWnd->IsKindOf(RUNTIME_CLASS(CGridCtrl)))
        return FALSE;
    m_pGridCtrl = static_cast<CGridCtrl*>(pWnd);
    m_bRegistered = COleDropTarget::Register(pWnd);
    return m_bRegistered;
}

void CGridDropTarget::Revoke()
{
    m_bRegistered = FALSE;
    COleDropTarget::Revoke();
}

BOOL CGridDropTarget::IsGrid(CWnd* pWnd) const
{
    return m_pGridCtrl != nullptr && pWnd != nullptr && pWnd->m_hWnd == m_pGridCtrl->m_hWnd;
}

DROPEFFECT CGridDropTarget::OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    return IsGrid(pWnd) ? m_pGridCtrl->DragEnterCheck(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

DROPEFFECT CGridDropTarget::OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    return IsGrid(pWnd) ? m_pGridCtrl->DragOverCheck(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

void CGridDropTarget::OnDragLeave(CWnd* pWnd)
{
    if (IsGrid(pWnd))
        m_pGridCtrl->ClearDropMark();
}

BOOL CGridDropTarget::OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point)
{
    return IsGrid(pWnd) && m_pGridCtrl->DropText(pDataObject, dropEffect, point);
}

DROPEFFECT CGridDropTarget::OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint)
{
    if (!IsGrid(pWnd))
        return DROPEFFECT_NONE;
    return (dwKeyState & MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}
