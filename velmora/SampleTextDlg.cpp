#include "SampleTextDlg.h"

#include "AccessKeys.h"
#include "ShxTextState.h"
#include "Velmora.h"
#include "resource.h"

namespace {

const char* const kLanguageEntries[] = {"简体", "繁体", "日文", "韩文"};
const char* const kLanguageFonts[] = {"ChineseSimp.SHX", "ChineseTrad.shx", "Japanese.shx", "Korean.shx"};
const int kLanguageCount = 4;

const COLORREF kPreviewRed = RGB(255, 0, 0);

const char* MailboxKey() { return VelmoraAccessKey(keyMailboxes); }

// Flags of the radio indexes (8 << index, 1 << index); no choice means middle and left.
int VerticalFlag(int index) { return index >= 0 && index <= 2 ? 8 << index : 16; }
int HorizontalFlag(int index) { return index >= 0 && index <= 2 ? 1 << index : 1; }

// Indexes of the flags; a value that is no flag of its kind selects middle or left.
int VerticalIndex(int flag)
{
    for (int i = 0; i <= 2; ++i)
        if (flag == 8 << i)
            return i;
    return 1;
}

int HorizontalIndex(int flag)
{
    for (int i = 0; i <= 2; ++i)
        if (flag == 1 << i)
            return i;
    return 0;
}

} // namespace

CString g_strSampleFontsFolder;

BEGIN_MESSAGE_MAP(CSampleTextDlg, CExpandingDialog)
    ON_COMMAND_RANGE(IDC_VERTICAL_UP, IDC_HORIZONTAL_RIGHT, OnAlignment)
    ON_BN_CLICKED(IDC_ITALIC, OnStyle)
    ON_BN_CLICKED(IDC_BOLD, OnStyle)
    ON_BN_CLICKED(IDC_UNDERLINE, OnStyle)
    ON_BN_CLICKED(IDC_APPLY, OnApply)
    ON_BN_CLICKED(IDC_MORE_INPUT, OnMoreInput)
    ON_BN_CLICKED(IDC_MORE_DISPLAY, OnMoreDisplay)
    ON_CBN_SELCHANGE(IDC_FONT_COMBO, OnFontChange)
    ON_CBN_EDITCHANGE(IDC_FONT_COMBO, OnFontChange)
    ON_BN_CLICKED(IDC_BROWSE, OnBrowse)
    ON_WM_QUERYENDSESSION()
    ON_WM_PAINT()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CSampleTextDlg::CSampleTextDlg()
    : CExpandingDialog(IDD_SAMPLETEXT, nullptr, IDC_MARKER_INPUT, IDC_MORE_INPUT, "More >>", "More <<", 1), bold(0),
      italic(0), verticalIndex(1), horizontalIndex(0), angle(0.0), height(18.0), width(12.0),
      sampleText(kFontDispSampleText), underline(0), space(6.0), scale(0.0), posX(0.0), posY(0.0), block(0, 0),
      alignFlags(VerticalFlag(1) + HorizontalFlag(0)), comboIndex(0), expander(nullptr), m_fmtCurrentAtStart(0, 0),
      m_fmtReferenceAtStart(0, 0), m_hOriginalPen(nullptr)
{
}

void CSampleTextDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_FONT_COMBO, fontCombo);
    DDX_Check(pDX, IDC_BOLD, bold);
    DDX_Check(pDX, IDC_ITALIC, italic);
    DDX_Radio(pDX, IDC_VERTICAL_UP, verticalIndex);
    DDX_Radio(pDX, IDC_HORIZONTAL_LEFT, horizontalIndex);
    DDX_Text(pDX, IDC_ANGLE, angle);
    DDX_Text(pDX, IDC_HEIGHT, height);
    DDX_Text(pDX, IDC_WIDTH, width);
    DDX_Text(pDX, IDC_SAMPLE_TEXT, sampleText);
    DDX_Check(pDX, IDC_UNDERLINE, underline);
    DDX_Text(pDX, IDC_SPACE, space);
    DDX_Text(pDX, IDC_SCALE, scale);
    DDX_Text(pDX, IDC_POS_X, posX);
    DDX_Text(pDX, IDC_POS_Y, posY);
    DDX_CBString(pDX, IDC_FONT_COMBO, fontName);
}

// The four language entries come only with at least one font file. The folder is searched by
// its full path: the program's current folder is not the library's to change.
void CSampleTextDlg::FillFontCombo()
{
    CStringArray files;
    CFileFind finder;
    BOOL bMore = finder.FindFile(g_strSampleFontsFolder + "*.shx");
    while (bMore) {
        bMore = finder.FindNextFile();
        if (!finder.IsDirectory())
            files.Add(finder.GetFileName());
    }
    finder.Close();
    if (files.GetSize() == 0)
        return;
    for (const char* entry : kLanguageEntries)
        fontCombo.AddString(entry);
    for (int i = 0; i < (int)files.GetSize(); ++i)
        fontCombo.AddString(files[i]);
}

BOOL CSampleTextDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_fmtCurrentAtStart = g_fmtCurrent;
    m_fmtReferenceAtStart = g_fmtReference;

    if (g_strSampleFontsFolder.IsEmpty()) {
        const char* exePath = GetExePath(VelmoraAccessKey(keyUtilities));
        if (exePath != nullptr)
            g_strSampleFontsFolder = CString(exePath) + "\\Fonts\\";
    }
    FillFontCombo();

    if (previewDC.GetSafeHdc() == nullptr) {
        previewWnd.Attach(::GetDlgItem(m_hWnd, IDC_PREVIEW));
        previewDC.Attach(::GetDC(previewWnd));
        pen.CreatePen(PS_SOLID, 0, kPreviewRed);
        m_hOriginalPen = ::SelectObject(previewDC.GetSafeHdc(), pen);
        previewDC.SetBkMode(TRANSPARENT);
        // The fitting layout puts y upwards, as for a plotter; the preview turns it the right
        // way up, arcs included (their direction then follows the logical frame), and brings
        // the far edges of the fitted text (x = width, y = height) onto the last pixels.
        CRect rc;
        previewWnd.GetClientRect(&rc);
        if (rc.Width() > 1 && rc.Height() > 1) {
            const XFORM flip = {(FLOAT)(rc.Width() - 1) / rc.Width(), 0.0f, 0.0f,
                                -(FLOAT)(rc.Height() - 1) / rc.Height(), 0.0f, (FLOAT)(rc.Height() - 1)};
            ::SetGraphicsMode(previewDC.GetSafeHdc(), GM_ADVANCED);
            ::SetWorldTransform(previewDC.GetSafeHdc(), &flip);
        }
    }

    const int s = _kzr_ReceiveMSG_Ex(MailboxKey(), kVelmoraFontEntryMailbox);
    fontCombo.SetCurSel(s > 0 ? s : comboIndex);
    comboIndex = fontCombo.GetCurSel();
    if (comboIndex != -1)
        fontCombo.GetLBText(comboIndex, fontName);

    // The font name of the last OK is read once.
    char text[kVelmoraMailboxText] = {};
    char* pText = text;
    _kzr_ReceiveMSG_String(pText, MailboxKey());
    _kzr_PostMSG_String("", MailboxKey());
    if (text[0] != '\0')
        fontName = text;

    block = g_fmtCurrent;
    bigFontName = block.bigFont;
    folderName = block.fontsFolder;
    sampleText = block.text;
    bold = block.bold != 0;
    italic = block.italic != 0;
    underline = block.underline != 0;
    verticalIndex = VerticalIndex(block.align.vertical);
    horizontalIndex = HorizontalIndex(block.align.horizontal);
    alignFlags = VerticalFlag(verticalIndex) + HorizontalFlag(horizontalIndex);
    previewFirst = block.align.boxFirst;
    previewSecond = block.align.boxSecond;
    angle = block.rotation.angle;
    posX = block.position.x;
    posY = block.position.y;
    height = block.height;
    width = block.width;
    space = block.spacing;
    scale = block.scaling.factor;
    UpdateData(FALSE);

    SetWindowPos(&wndTopMost, 200, 300, 0, 0, SWP_NOSIZE);
    return TRUE;
}

bool CSampleTextDlg::Collect()
{
    previewWnd.GetClientRect(&previewRect);
    previewFirst = Vertex(previewRect.left, previewRect.top, 0);
    previewSecond = Vertex(previewRect.right, previewRect.bottom, 0);
    if (!UpdateData(TRUE))
        return false;

    const int nSelected = fontCombo.GetCurSel();
    bigFontName = nSelected >= 0 && nSelected < kLanguageCount ? CString(kLanguageFonts[nSelected]) : fontName;

    _FontDispPurpoAdjParam::AssignField(block.bigFont, bigFontName);
    _FontDispPurpoAdjParam::AssignField(block.fontsFolder, folderName);
    _FontDispPurpoAdjParam::AssignField(block.text, sampleText);
    block.bold = bold != 0;
    block.italic = italic != 0;
    block.underline = underline != 0;
    alignFlags = VerticalFlag(verticalIndex) + HorizontalFlag(horizontalIndex);
    block.align.vertical = VerticalFlag(verticalIndex);
    block.align.horizontal = HorizontalFlag(horizontalIndex);
    block.align.combined = alignFlags;
    block.align.boxFirst = previewFirst;
    block.align.boxSecond = previewSecond;
    block.rotation.angle = angle;
    block.position.x = posX;
    block.position.y = posY;
    block.height = height;
    block.width = width;
    block.spacing = space;
    block.scaling.factor = scale;
    block.rect.first = previewFirst;
    block.rect.second = previewSecond;
    block.owner = (int32_t)(INT_PTR)this;

    if (previewDC.GetSafeHdc() != nullptr) {
        CPen replacement;
        if (replacement.CreatePen(bold ? PS_DASH : PS_SOLID, 0, kPreviewRed)) {
            ::SelectObject(previewDC.GetSafeHdc(), replacement);
            pen.DeleteObject();
            pen.Attach(replacement.Detach());
        }
    }
    block.hdc = (int32_t)(INT_PTR)previewDC.GetSafeHdc();
    return true;
}

void CSampleTextDlg::OnOK()
{
    if (!Collect())
        return;
    g_fmtCurrent = block;
    CDialog::OnOK();
    if (m_nModalResult != IDOK)
        return;
    _kzr_PostMSG(1, MailboxKey());
    _kzr_PostMSG_String(fontName, MailboxKey());
}

void CSampleTextDlg::OnCancel()
{
    CDialog::OnCancel();
    _kzr_PostMSG(0, MailboxKey());
}

void CSampleTextDlg::OnAlignment(UINT)
{
    UpdateData(TRUE);
    alignFlags = VerticalFlag(verticalIndex) + HorizontalFlag(horizontalIndex);
}

void CSampleTextDlg::OnStyle() { UpdateData(TRUE); }

void CSampleTextDlg::OnApply()
{
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    previewWnd.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    if (!Collect())
        return;
    ShapeDrawInfoEx_Ex_(block);
}

void CSampleTextDlg::Toggle(int marker, int button, int mode)
{
    if (g_pExpandingDialog == nullptr)
        return;
    g_pExpandingDialog->markerId = marker;
    g_pExpandingDialog->buttonId = button;
    expander = g_pExpandingDialog;
    g_nToggleMode = mode;
    expander->Expand(!expander->expanded);
    g_nToggleMode = -1;
}

void CSampleTextDlg::OnMoreInput() { Toggle(IDC_MARKER_INPUT, IDC_MORE_INPUT, 1); }

void CSampleTextDlg::OnMoreDisplay() { Toggle(IDC_MARKER_DISPLAY, IDC_MORE_DISPLAY, 2); }

void CSampleTextDlg::OnFontChange()
{
    UpdateData(TRUE);
    comboIndex = fontCombo.GetCurSel();
    if (comboIndex != -1)
        fontCombo.GetLBText(comboIndex, fontName);
    _kzr_PostMSG_Ex(comboIndex, MailboxKey(), kVelmoraFontEntryMailbox);
}

void CSampleTextDlg::OnBrowse()
{
    CFileDialog dlg(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                    "Shx Files (*.shx)|*.shx|All Files (*.*)|*.*||", this);
    if (dlg.DoModal() != IDOK)
        return;
    bigFontName = dlg.GetFileName();
    // The folder is what comes before the name, not the path with the name taken out
    // wherever it occurs.
    const CString strPath = dlg.GetPathName();
    folderName = strPath.Left(strPath.GetLength() - bigFontName.GetLength());
}

BOOL CSampleTextDlg::OnQueryEndSession() { return TRUE; }

void CSampleTextDlg::OnPaint() { CPaintDC dc(this); }

// The preview's device context goes back with the dialog, and the last pen with it. A format
// that kept the context's handle would name a context that is gone.
void CSampleTextDlg::OnDestroy()
{
    const HDC hdc = previewDC.GetSafeHdc();
    if (hdc != nullptr) {
        ::ModifyWorldTransform(hdc, nullptr, MWT_IDENTITY);
        ::SetGraphicsMode(hdc, GM_COMPATIBLE);
        ::SelectObject(hdc, m_hOriginalPen);
        ::ReleaseDC(previewWnd, previewDC.Detach());
        pen.DeleteObject();
        for (_FontDispPurpoAdjParam* pFormat : {&g_fmtCurrent, &g_fmtReference, &block})
            if (pFormat->hdc == (int32_t)(INT_PTR)hdc)
                pFormat->hdc = 0;
    }
    previewWnd.Detach();
    if (m_nModalResult != IDOK) {
        g_fmtCurrent = m_fmtCurrentAtStart;
        g_fmtReference = m_fmtReferenceAtStart;
    }
    CExpandingDialog::OnDestroy();
}

// One dialog object lives with the library from load to unload; the export runs one of its own.
CSampleTextDlg g_dlgSampleText;

bool VELMORAAPI ShapeGetSampleTextFormatDefine(_FontDispPurpoAdjParam& block)
{
    // Nothing may leave the export: the caller's frames are not ours.
    try {
        CSampleTextDlg dlg;
        if (dlg.DoModal() != IDOK)
            return false;
        block = g_fmtCurrent;
        return true;
    } catch (CException* e) {
        e->Delete();
    } catch (...) {
    }
    return false;
}
