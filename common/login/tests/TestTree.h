// Data trees for the start-up tests: a generated fixture copied into a temporary folder, the
// suite's environment variables pointed at it, and a drive letter mapped onto it for the cases
// that need a drive of their own. Everything is put back when the tree goes.
#pragma once
#include "fw.h"
#include "testing/fwtesting.h"

#include <string>

// A drive letter pointed at a folder while the object lives. Under Wine the letter is a link
// in the prefix's dosdevices folder; on Windows a DOS device definition.
class CMappedDrive {
public:
    explicit CMappedDrive(LPCTSTR lpszFolder);
    ~CMappedDrive();
    CMappedDrive(const CMappedDrive&) = delete;
    CMappedDrive& operator=(const CMappedDrive&) = delete;

    // The letter, or 0 when no free letter could be mapped.
    char Letter() const { return m_chLetter; }

private:
    BOOL Map(char chLetter);
    void Unmap();

    CString m_strFolder;
    CString m_strMarker; // a file of the folder, seen through the letter once the link works
    std::string m_strLink; // Unix path of the link under Wine, else empty
    char m_chLetter;
};

class CTestTree {
public:
    // Copies the fixture tree of that name; RUVOVEZ and design name its Tavo and Des folders.
    explicit CTestTree(LPCTSTR lpszFixture);
    ~CTestTree();
    CTestTree(const CTestTree&) = delete;
    CTestTree& operator=(const CTestTree&) = delete;

    const CString& Root() const { return m_temp.Path(); }
    CString operator/(LPCTSTR lpszRelative) const { return m_temp / lpszRelative; }
    // The fixture's own copy of a file, to put back what a case removed.
    CString Original(LPCTSTR lpszRelative) const { return m_strFixture + "\\" + lpszRelative; }

private:
    struct Saved {
        BOOL bSet;
        CString strValue;
    };
    CTempFolder m_temp;
    CString m_strFixture;
    Saved m_ruvovez;
    Saved m_design;
};

// The Windows path of the generated fixture folder of that name.
CString FixtureFolder(LPCTSTR lpszFixture);

// A symbolic link while the object lives. Wine can neither make nor remove one itself, so
// there the Unix programs do; it shows a Unix link to a folder with the reparse-point
// attribute, and one to a file as that file, which counts as no link made. Made() is FALSE
// when no link shows.
class CTestLink {
public:
    CTestLink(LPCTSTR lpszTarget, LPCTSTR lpszLink);
    ~CTestLink();
    CTestLink(const CTestLink&) = delete;
    CTestLink& operator=(const CTestLink&) = delete;

    BOOL Made() const { return m_bMade; }

private:
    CString m_strLink;
    BOOL m_bMade;
};

// A folder made read-only while the object lives. Wine keeps no read-only attribute that a
// program sets on a folder, but shows a folder without write permission as read-only, so
// there the Unix program changes the permission.
class CReadOnlyFolder {
public:
    explicit CReadOnlyFolder(LPCTSTR lpszFolder);
    ~CReadOnlyFolder();
    CReadOnlyFolder(const CReadOnlyFolder&) = delete;
    CReadOnlyFolder& operator=(const CReadOnlyFolder&) = delete;

    BOOL Made() const { return m_bMade; }

private:
    CString m_strFolder;
    BOOL m_bMade;
};
