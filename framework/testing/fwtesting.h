// Test seams over the class library's services: scripted message boxes and a trapped exit.
#pragma once
#include "../fw.h"
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

// While alive, every message box is recorded and answered from a queue instead of shown.
// With the queue empty the answer is the box's "no" button (Cancel, No) or OK.
class CMessageBoxScript {
public:
    struct Box {
        CString text;
        CString caption;
        bool hasCaption;
        UINT type;
        HWND owner;
    };

    CMessageBoxScript();
    ~CMessageBoxScript();
    void Answer(int nButton) { m_answers.push_back(nButton); }
    const std::vector<Box>& Boxes() const { return m_boxes; }
    void Clear() { m_boxes.clear(); m_answers.clear(); }

private:
    static int Handler(HWND hOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType);
    static CMessageBoxScript* s_pActive;
    AFX_MESSAGEBOX_HANDLER m_pfnPrevious;
    CMessageBoxScript* m_pPrevious;
    std::vector<Box> m_boxes;
    std::deque<int> m_answers;
};

// While alive, AfxExitProcess throws CExitTrap::Exit instead of ending the process.
class CExitTrap {
public:
    struct Exit {
        UINT code;
    };
    CExitTrap();
    ~CExitTrap();

private:
    static void Handler(UINT nExitCode);
    AFX_EXIT_HANDLER m_pfnPrevious;
};

// A fresh folder under the temporary folder, removed with everything in it at the end.
class CTempFolder {
public:
    CTempFolder();
    ~CTempFolder();
    const CString& Path() const { return m_strPath; }
    CString operator/(LPCTSTR name) const { return m_strPath + "\\" + name; }

private:
    CString m_strPath;
};

// For AfxSetDialogTestHook: answers the next file dialog with lpszPath and OK, or with
// Cancel when lpszPath is null. The dialog then checks the name as it would the user's.
std::function<void(CDialog*)> AfxTestFileAnswer(LPCTSTR lpszPath);

// Removes a folder tree (test clean-up).
void AfxTestRemoveTree(LPCTSTR lpszPath);
// Copies a folder tree (test fixtures), creating the target.
void AfxTestCopyTree(LPCTSTR lpszFrom, LPCTSTR lpszTo);
// Writes bytes to a file, creating it.
bool AfxTestWriteFile(LPCTSTR lpszPath, const std::string& bytes);
// Reads a whole file; empty when missing.
std::string AfxTestReadFile(LPCTSTR lpszPath);

// The jobs of the test printer. The test prefix has one printer, "Tavo Test Printer" on LPT1:
// (scripts/wine-env), the default one; every job it prints becomes a PostScript file in
// C:\tavo-print. An object remembers the jobs there when it is made and finds the new ones by
// the document title the job carries (%%Title), so tests that print at once keep theirs apart.
class CTestPrintJobs {
public:
    CTestPrintJobs();
    static CString Folder();
    static BOOL PrinterInstalled();
    // The whole PostScript of the first new job with that title, once the printer has written
    // it to its end (its file is then deleted); empty when none came within dwWait milliseconds.
    std::string WaitForJob(LPCTSTR lpszTitle, DWORD dwWait = 10000);
    // The titles of the new jobs after waiting dwWait milliseconds (jobs come a little later
    // than EndDoc returns): to show that a job did not come.
    std::vector<std::string> NewTitles(DWORD dwWait = 1500);

    static int CountPages(const std::string& ps); // its %%Page: lines
    static std::string Title(const std::string& ps);
    // The text the job shows, in GBK, from its glyph names and strings, one line per page.
    static std::string Text(const std::string& ps);

private:
    std::vector<CString> NewFiles() const;
    std::set<std::string> m_before;
};
