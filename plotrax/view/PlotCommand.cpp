// The Plot command: the current page of the sheet, written by the plotter type's writer,
// delivered to COM1 or COM2, to LPT1, to a file the user names, or to the cutter driver.
// The temporary pd.plt in the data root is emptied only after a whole delivery; every
// road that fails says so and leaves it as written.
#include "PlotraxView.h"

#include "CutterDriver.h"
#include "Language.h"
#include "PlotFile.h"
#include "PlotWriter.h"
#include "PlotPort.h"
#include "PlotraxApp.h"
#include "core/ProfileFile.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {
const int kPlotterBaud = 9600;
const DWORD kListenMs = 5000;
const int kAnswerBytes = 1000;

CString Setting(LPCTSTR lpszName) { return AfxGetApp()->GetProfileString("PRINT", lpszName, ""); }

HWND MainWindow()
{
    CWnd* pMain = AfxGetMainWnd();
    return pMain != nullptr ? pMain->GetSafeHwnd() : nullptr;
}

// The refusals: the English boxes carry their icon, the Chinese none.
void Refuse(LPCTSTR lpszEnglish, LPCTSTR lpszChinese, UINT nIcon, LPCTSTR lpszEnglishCaption = "Pattern Output Center",
            LPCTSTR lpszChineseCaption = "样片绘图输出")
{
    const BOOL bEnglish = IsEnglishSetting();
    AfxShowMessageBox(MainWindow(), bEnglish ? lpszEnglish : lpszChinese,
                      bEnglish ? lpszEnglishCaption : lpszChineseCaption, MB_OK | (bEnglish ? nIcon : 0));
}

void ReportSendFailure(LPCTSTR lpszPort)
{
    CString strText;
    if (IsEnglishSetting())
        strText.Format("The plot could not be sent to %s; it stays in pd.plt.", lpszPort);
    else
        strText.Format("绘图数据未能送到%s，已保留在pd.plt中。", lpszPort);
    AfxShowMessageBox(MainWindow(), strText, LanguageText("Pattern Output Center", "样片绘图输出"),
                      MB_OK | MB_ICONERROR);
}

// The whole file, or FALSE when it does not open or reads short.
BOOL ReadWholeFile(const CString& strPath, std::vector<BYTE>& bytes)
{
    CFile file;
    if (!file.Open(strPath, CFile::modeRead | CFile::shareDenyWrite))
        return FALSE;
    try {
        const ULONGLONG nLength = file.GetLength();
        if (nLength > 0x7FFFFFFF)
            return FALSE;
        bytes.resize((size_t)nLength + 1);
        const UINT nRead = file.Read(bytes.data(), (UINT)nLength);
        bytes[(size_t)nLength] = 0;
        bytes.resize((size_t)nLength);
        return nRead == (UINT)nLength;
    } catch (CFileException* e) {
        e->Delete();
        return FALSE;
    }
}

// pd.plt made anew with nothing in it.
void EmptyPlotFile(const CString& strPath)
{
    CFile file;
    CFileException error;
    if (!file.Open(strPath, CFile::modeCreate | CFile::modeWrite, &error))
        error.ReportError();
}

// The plotter's answers for 5 seconds after the last byte or answer; each one shows "info".
// The frame stays disabled so that no second Plot starts, and the window keeps painting.
void ListenForAnswers(CPlotPort& port)
{
    CWnd* pMain = AfxGetMainWnd();
    const BOOL bWasEnabled = pMain != nullptr && pMain->IsWindowEnabled();
    if (bWasEnabled)
        pMain->EnableWindow(FALSE);
    BYTE answer[kAnswerBytes];
    DWORD dwStart = ::GetTickCount();
    for (;;) {
        const int n = port.BytesWaiting();
        if (n > 0 && n < kAnswerBytes) {
            port.ReadData(answer, n);
            AfxShowMessageBox(MainWindow(), "info", nullptr, MB_OK);
            if (bWasEnabled)
                pMain->EnableWindow(FALSE); // the box gave its owner back the input
            dwStart = ::GetTickCount();
        }
        if ((DWORD)(::GetTickCount() - dwStart) > kListenMs)
            break;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                ::PostQuitMessage((int)msg.wParam);
                break;
            }
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
    if (bWasEnabled)
        pMain->EnableWindow(TRUE);
}

void SendSerial(const CString& strFile, const CString& strPortType)
{
    const CString strDevice = strPortType == "com1" ? "COM1" : "COM2";
    CPlotPort port;
    if (!port.Open(1, kPlotterBaud)) {
        ReportSendFailure(strDevice);
        return;
    }
    std::vector<BYTE> bytes;
    if (!ReadWholeFile(strFile, bytes)) {
        port.Close();
        ReportSendFailure(strDevice);
        return;
    }
    if (port.SendData(bytes.data(), (int)bytes.size()) < (int)bytes.size()) {
        port.Close();
        ReportSendFailure(strDevice);
        return;
    }
    ListenForAnswers(port);
    port.Close();
    EmptyPlotFile(strFile);
}

// Written straight to the device: no command shell, so no path is ever parsed as a command.
void SendParallel(const CString& strFile)
{
    std::vector<BYTE> bytes;
    BOOL bSent = ReadWholeFile(strFile, bytes);
    if (bSent) {
        HANDLE h = ::CreateFileW(L"\\\\.\\LPT1", GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        bSent = h != INVALID_HANDLE_VALUE;
        if (bSent) {
            DWORD nWritten = 0;
            bSent = bytes.empty() ||
                    (::WriteFile(h, bytes.data(), (DWORD)bytes.size(), &nWritten, nullptr) && nWritten == bytes.size());
            ::CloseHandle(h);
        }
    }
    if (!bSent) {
        ReportSendFailure("LPT1");
        return;
    }
    EmptyPlotFile(strFile);
}

int CutterPortCode(const CString& strPortType)
{
    if (strPortType == "com1")
        return 1;
    if (strPortType == "com2")
        return 2;
    return 0;
}
} // namespace

void CPlotraxView::OnPlot()
{
    if (m_nOutputMode != outputPlot) {
        Refuse("Can't Plot Under Print Model", "打印模式下不能够进行绘图！", MB_ICONERROR, "Warning", "警告！");
        return;
    }
    const CString strTypeText = Setting("PLOTTYPE");
    const int nType = (int)ini::ParseInt(std::string((LPCTSTR)strTypeText, (size_t)strTypeText.GetLength()));
    // A type without a writer (the empty row 12 among them) would hand an old pd.plt on.
    if (nType < 0 || (!IsSimplePlotType(nType) && !IsBandedPlotType(nType))) {
        Refuse("Please Select Plottor", "请选择绘图仪", MB_ICONINFORMATION);
        return;
    }
    const CString strPort = Setting("COMTYPE");
    if (strPort != "com1" && strPort != "com2" && strPort != "lpt1" && strPort != "file") {
        Refuse("Please Select Plot Port", "请选择绘图端口", MB_ICONINFORMATION);
        return;
    }
    if (!(std::atof((LPCTSTR)Setting("XSCALE")) > 0)) {
        Refuse("Please Adjust Compensating Factor Of Length", "请设置长度方向调整因子", MB_ICONINFORMATION);
        return;
    }
    if (!(std::atof((LPCTSTR)Setting("YSCALE")) > 0)) {
        Refuse("Please Adjust Compensating Factor Of Width", "请设置门幅方向调整因子", MB_ICONINFORMATION);
        return;
    }

    if (strPort == "file") {
        CFileDialog dlg(FALSE, "itavosoft", Setting("strPlotFileName"), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                        LanguageText("Output Plot File(*.plt) | *.plt||", "输出绘图文件(*.plt) | *.plt||"), this);
        if (dlg.DoModal() != IDOK)
            return;
        const CString strPath = dlg.GetPathName();
        if (WritePlotFile(strPath, nType, m_nCurPage) == plotFileWritten)
            AfxGetApp()->WriteProfileString("PRINT", "strPlotFileName", strPath);
        return;
    }

    const CString strFile = PlotraxApp()->m_profile.m_strDataRoot + "\\pd.plt";
    if (WritePlotFile(strFile, nType, m_nCurPage) != plotFileWritten)
        return;
    if (nType >= 9) {
        const int nModel = nType == 9 ? 0 : (nType == 10 ? 1 : 2);
        SendPlotFileToCutter(strFile, CutterPortCode(strPort), nModel);
        return;
    }
    if (strPort == "lpt1")
        SendParallel(strFile);
    else
        SendSerial(strFile, strPort);
}
