#include "BrushOptionDlg.h"

#include "BitmapBrushDlg.h"
#include "BrushPicture.h"
#include "ColorConvert.h"
#include "CorvaneMessages.h"
#include "resource.h"

#include <cmath>

BEGIN_MESSAGE_MAP(CDrawnStatic, CStatic)
    ON_WM_PAINT()
END_MESSAGE_MAP()

void CDrawnStatic::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    if (m_fnDraw)
        m_fnDraw(&dc, rc);
}

namespace {
const double kDegreesPerRadian = 57.29577951471995;
const double kRadiansPerDegree = 0.017453292519444445;
const int kHandleRadius = 5;
} // namespace

BEGIN_MESSAGE_MAP(CBrushOptionDlg, CDialog)
    ON_MESSAGE(WM_BARVALUECHANGED, OnBarValueChanged)
    ON_EN_CHANGE(IDC_BRUSH_SIZE, OnSizeChange)
    ON_EN_CHANGE(IDC_BRUSH_RIGIDITY, OnRigidityChange)
    ON_EN_CHANGE(IDC_BRUSH_CLEARANCE, OnClearanceChange)
    ON_EN_CHANGE(IDC_BRUSH_ROUNDNESS, OnRoundnessChange)
    ON_EN_CHANGE(IDC_BRUSH_ANGLE, OnAngleChange)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_BN_CLICKED(IDC_BITMAP_BRUSHES, OnBitmapBrushes)
    ON_BN_CLICKED(IDC_BITMAP_PEN, OnBitmapPen)
END_MESSAGE_MAP()

CBrushOptionDlg::CBrushOptionDlg(CWnd* pParent)
    : CDialog(IDD_BRUSH_OPTION, pParent), m_nKind(0), m_nSize(1), m_nRigidity(100), m_nClearance(10), m_nAngle(0),
      m_nRoundness(100), m_bBitmapPen(FALSE), m_nSavedDiameter(1), m_nSavedClearance(10), m_bDragRoundness(FALSE),
      m_bDragAngle(FALSE), m_nEditSize(1), m_nEditRigidity(100), m_nEditClearance(10), m_nEditAngle(0),
      m_nEditRoundness(100), m_bRefreshing(FALSE), m_bPreviewFailureTold(FALSE)
{
}

void CBrushOptionDlg::SetBrush(const BrushEntry& brush)
{
    m_nKind = brush.nKind;
    m_strBitmap = brush.strBitmap;
    m_nSize = brush.nSize;
    m_nRigidity = brush.nRigidity;
    m_nClearance = brush.nClearance;
    m_nAngle = brush.nAngle;
    m_nRoundness = brush.nRoundness;
}

BrushEntry CBrushOptionDlg::Brush() const
{
    return BrushEntry{m_nKind, m_strBitmap, m_nSize, m_nRigidity, m_nClearance, m_nAngle, m_nRoundness};
}

void CBrushOptionDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BRUSH_SIZE_SLIDER, m_sldSize);
    DDX_Control(pDX, IDC_BRUSH_RIGIDITY_SLIDER, m_sldRigidity);
    DDX_Control(pDX, IDC_BRUSH_CLEARANCE_SLIDER, m_sldClearance);
    DDX_Control(pDX, IDC_BRUSH_TIP, m_wndTip);
    DDX_Control(pDX, IDC_BRUSH_PREVIEW, m_wndPreview);
    DDX_Check(pDX, IDC_BITMAP_PEN, m_bBitmapPen);
    DDX_Text(pDX, IDC_BRUSH_SIZE, m_nEditSize);
    DDX_Text(pDX, IDC_BRUSH_RIGIDITY, m_nEditRigidity);
    DDV_MinMaxInt(pDX, m_nEditRigidity, 0, 100);
    DDX_Text(pDX, IDC_BRUSH_CLEARANCE, m_nEditClearance);
    DDV_MinMaxInt(pDX, m_nEditClearance, 1, 200);
    DDX_Text(pDX, IDC_BRUSH_ANGLE, m_nEditAngle);
    DDX_Text(pDX, IDC_BRUSH_ROUNDNESS, m_nEditRoundness);
    DDV_MinMaxInt(pDX, m_nEditRoundness, 0, 100);
    if (pDX->m_bSaveAndValidate) {
        m_nRigidity = m_nEditRigidity;
        m_nClearance = m_nEditClearance;
        m_nAngle = m_nEditAngle;
        m_nRoundness = m_nEditRoundness;
    }
}

BOOL CBrushOptionDlg::OnInitDialog()
{
    m_bBitmapPen = m_nKind != 0;
    m_nEditSize = m_nSize;
    m_nEditRigidity = m_nRigidity;
    m_nEditClearance = m_nClearance;
    m_nEditRoundness = m_nRoundness;
    m_nEditAngle = m_nAngle;
    m_bRefreshing = TRUE;
    CDialog::OnInitDialog();
    m_bRefreshing = FALSE;
    // The widget and the preview are 40 pixels square whatever the dialog font.
    for (CWnd* pWnd : {static_cast<CWnd*>(&m_wndTip), static_cast<CWnd*>(&m_wndPreview)})
        pWnd->SetWindowPos(nullptr, 0, 0, 40, 40, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_wndTip.m_fnDraw = [this](CDC* pDC, const CRect& rc) { DrawTip(pDC, rc); };
    m_wndPreview.m_fnDraw = [this](CDC* pDC, const CRect& rc) { DrawPreview(pDC, rc); };
    m_sldRigidity.SetRange(0, 100, TRUE);
    m_sldClearance.SetRange(1, 200, TRUE);
    ShowKind();
    m_sldSize.SetPos(m_nSize);
    m_sldRigidity.SetPos(m_nRigidity);
    m_sldClearance.SetPos(m_nClearance);
    Refresh();
    return TRUE;
}

// The size row, the rigidity slider and the size range as the kind has them.
void CBrushOptionDlg::ShowKind()
{
    const BOOL bBitmap = m_nKind != 0;
    m_sldSize.SetRange(1, MaxSize(), TRUE);
    m_sldRigidity.EnableWindow(!bBitmap);
    SetDlgItemText(IDC_BRUSH_SIZE_LABEL, bBitmap ? "Size" : "Diameter");
    SetDlgItemText(IDC_BRUSH_SIZE_UNIT, bBitmap ? "%" : "Pixel");
}

// The members to the controls, without taking the edits' own changes for the user's.
void CBrushOptionDlg::Refresh()
{
    m_nEditSize = m_nSize;
    m_nEditRigidity = m_nRigidity;
    m_nEditClearance = m_nClearance;
    m_nEditAngle = m_nAngle;
    m_nEditRoundness = m_nRoundness;
    m_bRefreshing = TRUE;
    UpdateData(FALSE);
    m_bRefreshing = FALSE;
}

BOOL CBrushOptionDlg::ReadField(int nID, int& value, int nMin, int nMax)
{
    CDataExchange dx(this, TRUE);
    int n = value;
    try {
        DDX_Text(&dx, nID, n);
        if (nMin <= nMax)
            DDV_MinMaxInt(&dx, n, nMin, nMax);
    } catch (CUserException* e) {
        e->Delete();
        return FALSE;
    }
    value = n;
    return TRUE;
}

LRESULT CBrushOptionDlg::OnBarValueChanged(WPARAM wParam, LPARAM lParam)
{
    const int nPos = (int)wParam;
    if ((HWND)lParam == m_sldSize.m_hWnd) {
        m_nSize = nPos;
        RedrawPreview();
    } else if ((HWND)lParam == m_sldRigidity.m_hWnd) {
        m_nRigidity = nPos;
        RedrawPreview();
    } else if ((HWND)lParam == m_sldClearance.m_hWnd)
        m_nClearance = nPos;
    else
        return 0;
    Refresh();
    return 0;
}

void CBrushOptionDlg::OnSizeChange()
{
    if (m_bRefreshing)
        return;
    CString text;
    GetDlgItemText(IDC_BRUSH_SIZE, text);
    text.Trim();
    // Nothing to read while the edit is empty; OK refuses it if it stays so.
    if (text.IsEmpty())
        return;
    int n = atoi(text);
    const int nMax = MaxSize();
    if (n < 1 || n > nMax) {
        CString message;
        message.Format("Should worth take the worth scope is 1 ~ %d", nMax);
        AfxMessageBox(message, MB_OK);
        n = n < 1 ? 1 : nMax;
        m_nSize = n;
        Refresh();
    }
    m_nSize = n;
    m_sldSize.SetPos(n);
    RedrawPreview();
}

void CBrushOptionDlg::OnRigidityChange()
{
    if (m_bRefreshing || !ReadField(IDC_BRUSH_RIGIDITY, m_nEditRigidity, 0, 100))
        return;
    m_sldRigidity.SetPos(m_nEditRigidity);
    m_nRigidity = m_nEditRigidity;
    RedrawPreview();
}

void CBrushOptionDlg::OnClearanceChange()
{
    if (m_bRefreshing || !ReadField(IDC_BRUSH_CLEARANCE, m_nEditClearance, 1, 200))
        return;
    m_sldClearance.SetPos(m_nEditClearance);
    m_nClearance = m_nEditClearance;
}

void CBrushOptionDlg::OnRoundnessChange()
{
    if (m_bRefreshing || !ReadField(IDC_BRUSH_ROUNDNESS, m_nEditRoundness, 0, 100))
        return;
    m_nRoundness = m_nEditRoundness;
    RedrawPreview();
    RedrawTip();
}

void CBrushOptionDlg::OnAngleChange()
{
    if (m_bRefreshing || !ReadField(IDC_BRUSH_ANGLE, m_nEditAngle, 1, 0))
        return;
    m_nAngle = m_nEditAngle;
    RedrawTip();
    RedrawPreview();
}

void CBrushOptionDlg::OnBitmapPen()
{
    m_bBitmapPen = IsDlgButtonChecked(IDC_BITMAP_PEN);
    if (m_bBitmapPen) {
        m_nKind = 1;
        m_nSavedDiameter = m_nSize;
        m_nSize = 100;
        m_nSavedClearance = m_nClearance;
        m_nClearance = 100;
    } else {
        m_nKind = 0;
        m_nSize = m_nSavedDiameter;
        m_nClearance = m_nSavedClearance;
    }
    ShowKind();
    m_sldSize.SetPos(m_nSize);
    m_sldClearance.SetPos(m_nClearance);
    Refresh();
    RedrawPreview();
}

void CBrushOptionDlg::OnBitmapBrushes()
{
    CBitmapBrushDlg dlg(this);
    dlg.m_strPath = m_strBitmap;
    if (dlg.DoModal() != IDOK)
        return;
    m_strBitmap = dlg.m_strPath;
    m_bPreviewFailureTold = FALSE;
    RedrawPreview();
}

void CBrushOptionDlg::RedrawPreview()
{
    if (m_wndPreview.m_hWnd != nullptr) {
        m_wndPreview.Invalidate(FALSE);
        m_wndPreview.UpdateWindow();
    }
}

void CBrushOptionDlg::RedrawTip()
{
    if (m_wndTip.m_hWnd != nullptr) {
        m_wndTip.Invalidate(FALSE);
        m_wndTip.UpdateWindow();
    }
}

void CBrushOptionDlg::DrawPreview(CDC* pDC, const CRect& rc)
{
    CBrush* pOldBrush = (CBrush*)pDC->SelectStockObject(LTGRAY_BRUSH);
    pDC->Rectangle(&rc);
    pDC->SelectObject(pOldBrush);
    const int cx = (rc.left + rc.right + 1) / 2, cy = (rc.top + rc.bottom + 1) / 2;
    if (m_nKind == 0) {
        DrawRoundDab(pDC, cx, cy, m_nSize, m_nRigidity);
        return;
    }
    CDibImage image;
    switch (MakeBrushPicture(Brush(), &image)) {
    case brushPictureNone:
        return;
    case brushPictureUnreadable: {
        CRect rcText = rc;
        pDC->DrawText(kBrushUnreadableText, &rcText, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        return;
    }
    case brushPictureFailed:
        // Once for the brush shown: a box per paint would paint and box again.
        if (!m_bPreviewFailureTold) {
            m_bPreviewFailureTold = TRUE;
            AfxMessageBox(kBrushFailedText, MB_OK);
        }
        return;
    case brushPictureOk:
        break;
    }
    CRect rcPicture(0, 0, image.m_nWidth, image.m_nHeight);
    rcPicture.OffsetRect(rc.left + (rc.Width() - image.m_nWidth) / 2, rc.top + (rc.Height() - image.m_nHeight) / 2);
    image.Draw(pDC, &rcPicture, nullptr, nullptr);
}

CRect CBrushOptionDlg::TipRect() const
{
    CRect rc(0, 0, 0, 0);
    if (CWnd* p = GetDlgItem(IDC_BRUSH_TIP)) {
        p->GetWindowRect(&rc);
        ScreenToClient(&rc);
    }
    return rc;
}

void CBrushOptionDlg::RoundnessHandles(CPoint* pFirst, CPoint* pSecond) const
{
    const CRect rc = TipRect();
    const CPoint c = rc.CenterPoint();
    const int m = rc.Width() - 24;
    const double a = m_nAngle * kRadiansPerDegree;
    const double dx = m * m_nRoundness * std::sin(a) * 0.005, dy = m * m_nRoundness * std::cos(a) * 0.005;
    *pFirst = CPoint(RoundToInt(c.x - dx), RoundToInt(c.y - dy));
    *pSecond = CPoint(RoundToInt(c.x + dx), RoundToInt(c.y + dy));
}

int CBrushOptionDlg::DirectionOf(int dx, int dy)
{
    if (dx == 0 && dy == 0)
        return 0;
    // The turn is made whole in radians first: straight down is 270, not 269.99.
    double rad = std::atan2((double)-dy, (double)dx);
    if (rad < 0)
        rad += 2 * 3.14159265358979323846;
    int n = TruncToInt(rad * kDegreesPerRadian);
    return n >= 360 ? n - 360 : n;
}

void CBrushOptionDlg::DrawTip(CDC* pDC, const CRect& rcClient)
{
    // The widget's own window: its centre in its own coordinates.
    pDC->FillSolidRect(&rcClient, RGB(255, 255, 255));
    const int nOldRop = pDC->SetROP2(R2_NOT);
    CPen* pOldPen = (CPen*)pDC->SelectStockObject(BLACK_PEN);
    CBrush* pOldBrush = (CBrush*)pDC->SelectStockObject(NULL_BRUSH);
    const CRect rcTip = TipRect();
    const double cx = rcClient.Width() / 2.0, cy = rcClient.Height() / 2.0;
    const double half = rcClient.Width() / 2.0 - 2;
    const double a = m_nAngle * kRadiansPerDegree;
    const double ux = std::cos(a), uy = -std::sin(a); // screen direction of the angle
    auto pt = [&](double r, double along, double across) {
        return CPoint(RoundToInt(cx + r * (along * ux - across * uy)), RoundToInt(cy + r * (along * uy + across * ux)));
    };
    // The two axes, the one along the angle with its arrowhead.
    pDC->MoveTo(pt(half, -1, 0));
    pDC->LineTo(pt(half, 1, 0));
    pDC->MoveTo(pt(half, 0, -1));
    pDC->LineTo(pt(half, 0, 1));
    const double c = rcClient.Width() / 2.0 - 7, r = std::sqrt(c * c + 1), w = std::atan(0.2);
    const CPoint tip = pt(half, 1, 0);
    for (double side : {w, -w}) {
        pDC->MoveTo(tip);
        pDC->LineTo(CPoint(RoundToInt(cx + r * std::cos(a + side)), RoundToInt(cy - r * std::sin(a + side))));
    }
    // The tip ellipse and the ellipses inside it down to the hard radius.
    const int m = rcClient.Width() - 24;
    auto ellipse = [&](double major, double minor) {
        m_aTipOutline.RemoveAll();
        for (int k = 0; k <= 72; k++) {
            const double t = k * 5 * kRadiansPerDegree;
            const double along = major * std::cos(t), across = minor * std::sin(t);
            m_aTipOutline.Add(POINT{RoundToInt(cx + along * ux - across * uy), RoundToInt(cy + along * uy + across * ux)});
        }
        pDC->Polyline(m_aTipOutline.GetData(), (int)m_aTipOutline.GetSize());
    };
    const double ratio = m_nRoundness * 0.01;
    ellipse(m / 2.0, RoundToInt(m_nRoundness * m * 0.005));
    const double hardMajor = m_nSize * m_nRigidity * 0.005;
    const double hardMinor = (m_nSize * m_nRigidity * 0.01 * ratio + 1) / 2;
    for (double major = m / 2.0 - 1; major > hardMajor && major * ratio > hardMinor; major -= 1)
        ellipse(major, major * ratio);
    // The roundness handles.
    CPoint h1, h2;
    RoundnessHandles(&h1, &h2);
    pDC->SelectStockObject(BLACK_BRUSH);
    for (CPoint h : {h1, h2}) {
        h.Offset(-rcTip.left, -rcTip.top);
        pDC->Ellipse(h.x - kHandleRadius, h.y - kHandleRadius, h.x + kHandleRadius, h.y + kHandleRadius);
    }
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
    pDC->SetROP2(nOldRop);
    CBrush frame(RGB(0, 0, 0));
    pDC->FrameRect(&rcClient, &frame);
}

void CBrushOptionDlg::OnLButtonDown(UINT nFlags, CPoint point)
{
    CDialog::OnLButtonDown(nFlags, point);
    const CRect rc = TipRect();
    if (!rc.PtInRect(point))
        return;
    CPoint h1, h2;
    RoundnessHandles(&h1, &h2);
    auto onHandle = [&](CPoint h) { return (point.x - h.x) * (point.x - h.x) + (point.y - h.y) * (point.y - h.y) <= kHandleRadius * kHandleRadius; };
    SetCapture();
    if (onHandle(h1) || onHandle(h2)) {
        m_bDragRoundness = TRUE;
        return;
    }
    m_bDragAngle = TRUE;
    const CPoint c = rc.CenterPoint();
    m_nAngle = DirectionOf(point.x - c.x, point.y - c.y);
    RedrawTip();
    RedrawPreview();
    Refresh();
}

void CBrushOptionDlg::OnMouseMove(UINT nFlags, CPoint point)
{
    CDialog::OnMouseMove(nFlags, point);
    const CRect rc = TipRect();
    const CPoint c = rc.CenterPoint();
    const int m = rc.Width() - 24;
    if (m_bDragRoundness && m > 0) {
        const double d = std::hypot(point.x - c.x, point.y - c.y);
        const int n = RoundToInt(d / (m / 2.0) * 100);
        if (n > 100)
            return;
        m_nRoundness = n;
    } else if (m_bDragAngle && rc.PtInRect(point))
        m_nAngle = DirectionOf(point.x - c.x, point.y - c.y);
    else
        return;
    RedrawTip();
    RedrawPreview();
    Refresh();
}

void CBrushOptionDlg::OnLButtonUp(UINT nFlags, CPoint point)
{
    CDialog::OnLButtonUp(nFlags, point);
    if (m_bDragRoundness || m_bDragAngle)
        ::ReleaseCapture();
    m_bDragRoundness = FALSE;
    m_bDragAngle = FALSE;
}
