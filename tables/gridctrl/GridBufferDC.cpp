#include "GridBufferDC.h"

CGridBufferDC::CGridBufferDC(CDC* pTarget) : m_pTarget(pTarget), m_pOldBitmap(nullptr), m_bMemory(FALSE)
{
    m_bPrinting = pTarget->IsPrinting();
    if (!m_bPrinting) {
        pTarget->GetClipBox(&m_rect);
        if (!m_rect.IsRectEmpty() && CreateCompatibleDC(pTarget)) {
            if (m_bitmap.CreateCompatibleBitmap(pTarget, m_rect.Width(), m_rect.Height())) {
                m_pOldBitmap = SelectObject(&m_bitmap);
                SetWindowOrg(m_rect.left, m_rect.top);
                m_bMemory = TRUE;
                return;
            }
            DeleteDC();
        }
    }
    // Borrowed: not entered in the handle map, given back before the base class would free it.
    m_hDC = pTarget->m_hDC;
    m_hAttribDC = pTarget->m_hAttribDC;
}

CGridBufferDC::~CGridBufferDC()
{
    if (m_bMemory) {
        m_pTarget->BitBlt(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), this, m_rect.left, m_rect.top,
                          SRCCOPY);
        SelectObject(m_pOldBitmap);
        m_bitmap.DeleteObject();
    } else {
        m_hDC = m_hAttribDC = nullptr;
    }
}
