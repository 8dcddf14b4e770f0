// The command line of a document program, and the recent-file list.
#pragma once
#include "fwcmd.h"
#include "fwstring.h"

#include <vector>

// What the command line asks: ParseParam gets each argument in turn (flags without their
// "/" or "-"). Flags: /p and /pt (print), /dde, /Embedding, /Automation, /Register or
// /Regserver, /Unregister or /Unregserver, /nologo; the first plain argument is the file.
class CCommandLineInfo : public CObject {
public:
    CCommandLineInfo();
    virtual void ParseParam(const TCHAR* pszParam, BOOL bFlag, BOOL bLast);

    BOOL m_bShowSplash;
    BOOL m_bRunEmbedded;
    BOOL m_bRunAutomated;
    enum { FileNew, FileOpen, FilePrint, FilePrintTo, FileDDE, AppRegister, AppUnregister, FileNothing = -1 } m_nShellCommand;
    CString m_strFileName;
    CString m_strPrinterName;
    CString m_strDriverName;
    CString m_strPortName;

protected:
    void ParseParamFlag(const char* pszParam);
    void ParseParamNotFlag(const char* pszParam);
};

// The most recently used files, newest first, kept in the application's profile under
// lpszSection with entries lpszEntryFormat ("File%d", counted from 1). Their menu items
// replace the placeholder item with the id nStart.
class CRecentFileList {
public:
    CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize, int nMaxDispLen = 40);
    virtual ~CRecentFileList() = default;

    int GetSize() const { return m_nSize; }
    // Entry nIndex (empty past the last one in use).
    CString& operator[](int nIndex) { return m_arrNames[(size_t)nIndex]; }
    virtual void Remove(int nIndex);
    // Puts the full path first; an entry for the same file (any letter case) moves up.
    virtual void Add(LPCTSTR lpszPathName);
    // The name shown in the menu: the path, shortened to nMaxDispLen bytes by leaving out
    // folders in the middle.
    virtual BOOL GetDisplayName(CString& strName, int nIndex, BOOL bAtLeastName = TRUE) const;
    // Replaces the placeholder (or the items shown last time) by "&1 name", "&2 name"...;
    // without entries the placeholder comes back, greyed.
    virtual void UpdateMenu(CCmdUI* pCmdUI);
    virtual void ReadList();
    virtual void WriteList();

    UINT m_nStart;
    CString m_strSectionName;
    CString m_strEntryFormat;
    CString m_strOriginal; // the placeholder's text
    int m_nMaxDisplayLength;

protected:
    std::vector<CString> m_arrNames;
    int m_nSize;
};
