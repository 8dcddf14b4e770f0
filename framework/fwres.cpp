#include "fwres.h"

namespace {
struct StandardText {
    UINT nID;
    const char* english;
    const char* chinese;
};

// Used when the program's string table lacks the entry; prompts are "status text\ntip".
const StandardText kStandardTexts[] = {
    {AFX_IDS_IDLEMESSAGE, "Ready", "就绪"},
    {AFX_IDS_UNTITLED, "Untitled", "无标题"},
    {AFX_IDS_ALLFILTER, "All Files (*.*)", "所有文件 (*.*)"},
    {AFX_IDS_OPENFILE, "Open", "打开"},
    {AFX_IDS_SAVEFILE, "Save As", "另存为"},
    {AFX_IDP_ASK_TO_SAVE, "Save changes to %1?", "是否保存对 %1 的修改？"},
    {AFX_IDP_FAILED_TO_OPEN_DOC, "Failed to open document.", "打开文档失败。"},
    {AFX_IDP_FAILED_TO_SAVE_DOC, "Failed to save document.", "保存文档失败。"},
    {AFX_IDP_FAILED_TO_CREATE_DOC, "Failed to create empty document.", "创建空文档失败。"},
    {AFX_IDP_FILE_TOO_LARGE, "%1 is too large to be opened.", "%1 太大，无法打开。"},
    {AFX_IDS_PRINTING, "Printing", "正在打印"},
    {AFX_IDS_PRINTONPORT, "on %1", "在 %1 上"},
    {AFX_IDS_PRINTPAGENUM, "Page %1", "第 %1 页"},
    {AFX_IDS_CANCEL, "Cancel", "取消"},
    {AFX_IDP_NO_PRINTER, "No printer is installed.\nInstall a printer, then print again.",
     "没有安装打印机。\n请先安装打印机，再打印。"},
    {AFX_IDP_FAILED_PRINTER_DC, "The printer could not be opened.", "无法打开打印机。"},
    {AFX_IDP_FAILED_TO_START_PRINT, "The print job could not be started.", "无法开始打印作业。"},
    {AFX_IDP_FAILED_PRINTING, "An error occurred while printing.", "打印时出错。"},
    {AFX_IDS_PREVIEW_PAGEDESC, "Page %1\nPages %1-%2", "第 %1 页\n第 %1-%2 页"},
    {AFX_IDS_ONEPAGE, "One Page", "单页"},
    {AFX_IDS_TWOPAGE, "Two Page", "双页"},
    {AFX_IDP_PARSE_INT, "Please enter an integer.", "请输入一个整数。"},
    {AFX_IDP_PARSE_UINT, "Please enter a positive integer.", "请输入一个正整数。"},
    {AFX_IDP_PARSE_REAL, "Please enter a number.", "请输入一个数。"},
    {AFX_IDP_PARSE_INT_RANGE, "Please enter an integer between %1 and %2.", "请输入 %1 到 %2 之间的整数。"},
    {AFX_IDP_PARSE_REAL_RANGE, "Please enter a number between %1 and %2.", "请输入 %1 到 %2 之间的数。"},
    {AFX_IDP_PARSE_STRING_SIZE, "Please enter no more than %1 characters.", "请输入不超过 %1 个字符。"},
    {AFX_IDP_FAILED_TO_LAUNCH_HELP, "Failed to launch help.", "无法启动帮助。"},
    {ID_INDICATOR_EXT, "EXT", "扩展"},
    {ID_INDICATOR_CAPS, "CAP", "大写"},
    {ID_INDICATOR_NUM, "NUM", "数字"},
    {ID_INDICATOR_SCRL, "SCRL", "滚动"},
    {ID_INDICATOR_OVR, "OVR", "改写"},
    {ID_INDICATOR_REC, "REC", "记录"},
    {ID_FILE_NEW, "Create a new document\nNew", "建立新文档\n新建"},
    {ID_FILE_OPEN, "Open an existing document\nOpen", "打开一个现有文档\n打开"},
    {ID_FILE_CLOSE, "Close the active document\nClose", "关闭活动文档\n关闭"},
    {ID_FILE_SAVE, "Save the active document\nSave", "保存活动文档\n保存"},
    {ID_FILE_SAVE_AS, "Save the active document with a new name\nSave As", "用新名称保存活动文档\n另存为"},
    {ID_FILE_PAGE_SETUP, "Change the printing options\nPage Setup", "改变打印选项\n页面设置"},
    {ID_FILE_PRINT_SETUP, "Change the printer and printing options\nPrint Setup", "改变打印机及打印选项\n打印设置"},
    {ID_FILE_PRINT, "Print the active document\nPrint", "打印活动文档\n打印"},
    {ID_FILE_PRINT_DIRECT, "Print the active document on the current printer\nQuick Print",
     "用当前打印机打印活动文档\n直接打印"},
    {ID_FILE_PRINT_PREVIEW, "Display full pages\nPrint Preview", "显示整页\n打印预览"},
    {ID_EDIT_CLEAR, "Erase the selection\nErase", "删除被选对象\n删除"},
    {ID_EDIT_CLEAR_ALL, "Erase everything\nErase All", "全部删除\n全部删除"},
    {ID_EDIT_COPY, "Copy the selection and put it on the Clipboard\nCopy", "复制被选对象并将其置于剪贴板上\n复制"},
    {ID_EDIT_CUT, "Cut the selection and put it on the Clipboard\nCut", "剪切被选对象并将其置于剪贴板上\n剪切"},
    {ID_EDIT_FIND, "Find the specified text\nFind", "查找指定的正文\n查找"},
    {ID_EDIT_PASTE, "Insert Clipboard contents\nPaste", "插入剪贴板内容\n粘贴"},
    {ID_EDIT_REPEAT, "Repeat the last action\nRepeat", "重复上一步操作\n重复"},
    {ID_EDIT_REPLACE, "Replace specific text with different text\nReplace", "用不同的正文替换指定的正文\n替换"},
    {ID_EDIT_SELECT_ALL, "Select the entire document\nSelect All", "选定整个文档\n全选"},
    {ID_EDIT_UNDO, "Undo the last action\nUndo", "撤消最后一步操作\n撤消"},
    {ID_EDIT_REDO, "Redo the previously undone action\nRedo", "重新执行先前已撤消的操作\n重新执行"},
    {ID_WINDOW_NEW, "Open another window for the active document\nNew Window", "为活动文档打开另一个窗口\n新建窗口"},
    {ID_WINDOW_ARRANGE, "Arrange icons at the bottom of the window\nArrange Icons", "将图标排列在窗口底部\n排列图标"},
    {ID_WINDOW_CASCADE, "Arrange windows so they overlap\nCascade Windows", "排列窗口成相互重叠\n层叠窗口"},
    {ID_WINDOW_TILE_HORZ, "Arrange windows as non-overlapping tiles\nTile Windows", "排列窗口成互不重叠\n平铺窗口"},
    {ID_WINDOW_TILE_VERT, "Arrange windows as non-overlapping tiles\nTile Windows", "排列窗口成互不重叠\n平铺窗口"},
    {ID_WINDOW_SPLIT, "Split the active window into panes\nSplit", "将活动的窗口分隔成窗格\n分隔"},
    {ID_APP_ABOUT, "Display program information\nAbout", "显示程序信息\n关于"},
    {ID_APP_EXIT, "Quit the application; prompts to save documents\nExit", "退出应用程序；提示保存文档\n退出"},
    {ID_HELP_INDEX, "Opens Help\nHelp Topics", "打开帮助\n帮助主题"},
    {ID_HELP_FINDER, "Opens Help\nHelp Topics", "打开帮助\n帮助主题"},
    {ID_HELP_USING, "Display instructions about how to use help\nHelp", "显示如何使用帮助的说明\n帮助"},
    {ID_CONTEXT_HELP, "Display help for clicked on buttons, menus and windows\nHelp",
     "显示所单击的按钮、菜单和窗口的帮助\n帮助"},
    {ID_HELP, "Display help for current task or command\nHelp", "显示当前任务或命令的帮助\n帮助"},
    {ID_NEXT_PANE, "Switch to the next window pane\nNext Pane", "切换到下一个窗格\n下一窗格"},
    {ID_PREV_PANE, "Switch back to the previous window pane\nPrevious Pane", "切换回上一个窗格\n前一窗格"},
    {ID_VIEW_TOOLBAR, "Show or hide the toolbar\nToggle ToolBar", "显示或隐藏工具栏\n显隐工具栏"},
    {ID_VIEW_STATUS_BAR, "Show or hide the status bar\nToggle StatusBar", "显示或隐藏状态栏\n显隐状态栏"},
    {ID_VIEW_REBAR, "Show or hide the rebar\nToggle ReBar", "显示或隐藏工具条\n显隐工具条"},
    {AFX_ID_PREVIEW_CLOSE, "Close print preview mode\nClose", "关闭打印预览模式\n关闭"},
    {AFX_ID_PREVIEW_NUMPAGE, "Show one or two pages\nOne Page/Two Page", "显示一页或两页\n单页/双页"},
    {AFX_ID_PREVIEW_NEXT, "Go to the next page\nNext Page", "转到下一页\n下一页"},
    {AFX_ID_PREVIEW_PREV, "Go to the previous page\nPrev Page", "转到上一页\n上一页"},
    {AFX_ID_PREVIEW_PRINT, "Print the previewed pages\nPrint...", "打印预览的页\n打印..."},
    {AFX_ID_PREVIEW_ZOOMIN, "Increase magnification of preview page\nZoom In", "增加预览页的放大比例\n放大"},
    {AFX_ID_PREVIEW_ZOOMOUT, "Decrease magnification of preview page\nZoom Out", "减少预览页的放大比例\n缩小"},
};

WORD g_wLanguage = LANG_ENGLISH;
} // namespace

void AFXAPI AfxSetStandardTextLanguage(WORD wPrimaryLanguage)
{
    g_wLanguage = wPrimaryLanguage == LANG_CHINESE ? LANG_CHINESE : LANG_ENGLISH;
}

WORD AFXAPI AfxGetStandardTextLanguage() { return g_wLanguage; }

CString AfxLoadStandardString(UINT nID)
{
    CString s;
    if (s.LoadString(nID))
        return s;
    bool bChinese = g_wLanguage == LANG_CHINESE;
    if (nID >= ID_FILE_MRU_FIRST && nID <= ID_FILE_MRU_LAST)
        return CString(bChinese ? "打开该文档" : "Open this document");
    for (const StandardText& t : kStandardTexts)
        if (t.nID == nID)
            return CString(bChinese ? t.chinese : t.english);
    return CString();
}

BOOL AFXAPI AfxExtractSubString(CString& rString, LPCTSTR lpszFullString, int iSubString, TCHAR chSep)
{
    rString.Empty();
    if (lpszFullString == nullptr || iSubString < 0)
        return FALSE;
    // The separator is ASCII, so it never matches a GBK trail byte.
    const char* p = lpszFullString;
    for (; iSubString > 0; --iSubString) {
        p = strchr(p, chSep);
        if (p == nullptr)
            return FALSE;
        ++p;
    }
    const char* end = strchr(p, chSep);
    rString = end ? CString(p, (int)(end - p)) : CString(p);
    return TRUE;
}

void AFXAPI AfxFormatString1(CString& rString, UINT nIDS, LPCTSTR lpsz1)
{
    rString = AfxLoadStandardString(nIDS);
    rString.Replace("%1", lpsz1 ? lpsz1 : "");
}

void AFXAPI AfxFormatString2(CString& rString, UINT nIDS, LPCTSTR lpsz1, LPCTSTR lpsz2)
{
    // One pass, so a "%2" inside the first argument stays as it is.
    CString format = AfxLoadStandardString(nIDS);
    rString.Empty();
    for (int i = 0; i < format.GetLength(); ++i) {
        if (format[i] == '%' && i + 1 < format.GetLength() && (format[i + 1] == '1' || format[i + 1] == '2')) {
            LPCTSTR arg = format[i + 1] == '1' ? lpsz1 : lpsz2;
            rString += arg ? arg : "";
            ++i;
        } else {
            rString += format[i];
        }
    }
}
