// What the two demo programs of the frame tests share: their document (lines of text in a
// small file of the archive's layout) and a dialog bar.
#pragma once
#include "fw.h"
#include "DemoIds.h"

class CDemoDoc : public CDocument {
    DECLARE_DYNCREATE(CDemoDoc)
public:
    static const DWORD kMagic = 0x31445654; // "TVD1"

    CStringArray m_lines;
    int m_nSerialized = 0;
    // The next save writes its first bytes and then fails, as a full disk would.
    static BOOL s_bFailNextStore;
    // The next load throws an exception that is not the library's.
    static BOOL s_bThrowForeignOnLoad;
    static int s_nAlive;

    CDemoDoc() { ++s_nAlive; }
    ~CDemoDoc() override { --s_nAlive; }
    void Serialize(CArchive& ar) override;
    void DeleteContents() override { m_lines.RemoveAll(); }
    BOOL OnNewDocument() override;

    afx_msg void OnStamp();
    afx_msg void OnUpdateStamp(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }

protected:
    DECLARE_MESSAGE_MAP()
};

// The bytes a document of these lines is saved as.
std::string DemoFileBytes(std::initializer_list<const char*> lines);

class CDemoBar : public CDialogBar {
public:
    int m_nOwnClicks = 0;

protected:
    afx_msg void OnOwn() { ++m_nOwnClicks; }
    DECLARE_MESSAGE_MAP()
};
