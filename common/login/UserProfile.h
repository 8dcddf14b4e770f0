// The start-up record every program of the suite fills while its application object is
// constructed: folders, the logged-in user, the user's record and the current style.
//
// The suite's login program, outside the system, decides who may log in and writes the
// login files; these steps only read them. They are no access check.
//
// Call the steps in this order: LocateFolders, ReadLoginUser, ReadUserRecord, then in the
// full form ReadCurrentStyle and FindStyleFolder. The full form shows its own boxes and ends
// the process with exit code 1 where the program's texts say so; its callers ignore the
// results. The reduced form (style drawing, 3D style) shows its box and returns FALSE, and
// its caller ends the process; it leaves the install folder and the three style fields empty,
// and holds the user key in m_strUserName.
#pragma once
#include "LoginProgram.h"

namespace login {
// Makes drive nDrive (1 for A:) the current drive, as _chdrive does; FALSE past Z:.
BOOL ChangeDrive(int nDrive);
} // namespace login

class CUserProfile {
public:
    CUserProfile(); // the management program's record
    explicit CUserProfile(LoginProgram program);
    virtual ~CUserProfile();
    CUserProfile(const CUserProfile&) = delete;
    CUserProfile& operator=(const CUserProfile&) = delete;

    BOOL LocateFolders();
    BOOL ReadLoginUser();
    BOOL ReadUserRecord();
    void ReadCurrentStyle();
    void FindStyleFolder();

    // Combines the first nLength bytes with the scrambling key and terminates them.
    void Unscramble(char* lpszBuffer, int nLength) const;
    // Cuts trailing blanks (0x20); the index of the last character kept, -1 when none is.
    static int TrimRight(char* lpszBuffer);

    // The key the outside login program scrambles with. Set it before the steps if an
    // installation's login program uses another one.
    BYTE GetScrambleKey() const { return m_nScrambleKey; }
    void SetScrambleKey(BYTE nKey) { m_nScrambleKey = nKey; }

    CString m_strInstallFolder;
    CString m_strDesignFolder;
    CString m_strDataRoot;
    CString m_strUserName;
    CString m_strPatternFolder;
    CString m_strUserField2;
    CString m_strPassword; // unscrambled: never show, log or write it; wiped with the record
    CString m_strStyleType;
    CString m_strStyleName;
    CString m_strStyleFolder;

private:
    const LoginTexts& Texts() const;
    // Asks Retry/Cancel with the program's texts; any answer but Retry ends the process.
    void RetryOrExit(const CString& strPath, LPCTSTR LoginTexts::*pSuffix, LPCTSTR LoginTexts::*pCaption) const;
    CString AskUntilReadable(const CString& strFolder, LPCTSTR lpszName, LPCTSTR LoginTexts::*pSuffix,
                             LPCTSTR LoginTexts::*pCaption) const;
    void ApplyUserRecord(const char* lpszValue);
    void StorePassword(const char* pch, size_t nLength);
    void WipePassword();

    BOOL LocateFoldersReduced();
    BOOL ReadLoginKeyReduced();
    BOOL ReadUserRecordReduced();

    const LoginProgramInfo* m_pProgram;
    BYTE m_nScrambleKey;
};
