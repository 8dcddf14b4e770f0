#include "UserProfile.h"

#include "core/LoginFiles.h"
#include "core/ProfileFile.h"

#include <cstring>
#include <string>
#include <vector>

BOOL login::ChangeDrive(int nDrive)
{
    if (nDrive < 1 || nDrive > 26)
        return FALSE;
    CString drive;
    drive.Format("%c:", 'A' + nDrive - 1);
    return AfxSetCurrentDirectory(drive);
}

namespace {

using login::ChangeDrive;

// Every read of the suite's variables goes through the wide calls. The run-time library's
// getenv works on a copy of the environment taken at start-up and would miss a value set
// later in the process, so the getenv reads and the GetEnvironmentVariable reads of one
// name could disagree.
BOOL ReadVariable(LPCTSTR lpszName, CString& rValue) { return AfxGetEnvironmentVariable(lpszName, rValue); }

// As getenv: the whole value, empty when unset.
CString ReadVariable(LPCTSTR lpszName)
{
    CString value;
    ReadVariable(lpszName, value);
    return value;
}

typedef char NameBuffer[login::kNameBufferSize];

// As GetEnvironmentVariable into a 100-character buffer: the length read. An unset variable,
// or one too long for the buffer, reads as 0 characters and leaves the buffer as it was.
int ReadVariableInto(LPCTSTR lpszName, NameBuffer& buffer)
{
    CString value;
    if (!ReadVariable(lpszName, value) || value.GetLength() >= (int)sizeof buffer)
        return 0;
    memcpy(buffer, (LPCTSTR)value, (size_t)value.GetLength() + 1);
    return value.GetLength();
}

// The drive number of a path's first letter as the suite counts it (3 for C:), or 0 when the
// letter is not one of "c" to "z" or "{" to "~" in either case.
int DriveNumber(const CString& strPath)
{
    if (strPath.IsEmpty())
        return 0;
    int d = (((unsigned char)strPath[0]) | 0x20) - 96;
    return d >= 3 && d <= 30 ? d : 0;
}

// Opens a file and reads at most nMax bytes from its start, or its last nMax bytes. FALSE
// when it cannot be opened, which the steps treat as missing; a failed read keeps what came.
BOOL ReadFileBytes(LPCTSTR lpszPath, UINT nShare, size_t nMax, BOOL bTail, std::string& bytes)
{
    bytes.clear();
    CFile file;
    if (!file.Open(lpszPath, CFile::modeRead | nShare))
        return FALSE;
    TRY
    {
        if (bTail) {
            ULONGLONG length = file.GetLength();
            file.Seek((LONGLONG)(length > nMax ? length - nMax : 0), CFile::begin);
        }
        bytes.resize(nMax);
        bytes.resize(file.Read(&bytes[0], (UINT)nMax));
    }
    CATCH(CFileException, e)
    {
        bytes.clear();
    }
    END_CATCH
    return TRUE;
}

BOOL IsReadable(LPCTSTR lpszPath)
{
    CFile file;
    return file.Open(lpszPath, CFile::modeRead | CFile::shareDenyNone);
}

// Driver.dat names the data drive; one whose letter is not A to Z counts as no Driver.dat.
BOOL ReadDataDriveFile(LPCTSTR lpszPath, int nInstallDrive, char& letter)
{
    std::string bytes;
    return ReadFileBytes(lpszPath, CFile::shareDenyNone, login::kDriverFileHead, FALSE, bytes) &&
           login::ReadDataDrive(bytes.data(), bytes.size(), nInstallDrive, letter);
}

// The passwd.ini value of one user; the default record when the key is missing. The file
// holds every user's password, scrambled with a key that is no secret: it is read past the
// profile functions, whose cache would keep it for the life of the program, and its bytes
// are wiped as soon as the one entry is found.
DWORD ReadUserEntry(const CString& strPath, LPCTSTR lpszKey, char (&value)[login::kUserRecordSize])
{
    std::vector<char> bytes;
    size_t nRead = 0;
    CFile file;
    if (file.Open(strPath, CFile::modeRead | CFile::shareDenyNone)) {
        TRY
        {
            ULONGLONG nLength = file.GetLength();
            if (nLength < 0x40000000) {
                bytes.resize((size_t)nLength);
                nRead = bytes.empty() ? 0 : file.Read(bytes.data(), (UINT)bytes.size());
            }
        }
        CATCH(CFileException, e)
        {
            nRead = 0; // as the profile functions read a file that cannot be read: empty
        }
        END_CATCH
    }
    DWORD n = (DWORD)login::FindUserEntry(bytes.data(), nRead, lpszKey, value, sizeof value);
    login::Wipe(bytes.data(), bytes.size());
    return n;
}

void ShowReducedMessage(LPCTSTR lpszText)
{
    // The program's title is not set yet while its application object is constructed.
    AfxMessageBox(lpszText, MB_OK | MB_ICONWARNING);
}

} // namespace

CUserProfile::CUserProfile() : CUserProfile(loginManagement) {}

CUserProfile::CUserProfile(LoginProgram program)
    : m_pProgram(&GetLoginProgramInfo(program)), m_nScrambleKey(login::kDefaultScrambleKey)
{
}

CUserProfile::~CUserProfile() { WipePassword(); }

const LoginTexts& CUserProfile::Texts() const
{
    if (m_pProgram->pEnglishTexts != nullptr) {
        // Read at every box: the language may be switched while a box is up.
        char type[20] = "";
        GetPrivateProfileString("Language", "Type", "", type, sizeof type, m_strDataRoot + "\\plotrax.ini");
        if (ini::ParseInt(type) == 1)
            return *m_pProgram->pEnglishTexts;
    }
    return *m_pProgram->pTexts;
}

void CUserProfile::RetryOrExit(const CString& strPath, LPCTSTR LoginTexts::*pSuffix,
                               LPCTSTR LoginTexts::*pCaption) const
{
    const LoginTexts& texts = Texts();
    if (AfxShowMessageBox(nullptr, strPath + texts.*pSuffix, texts.*pCaption, MB_RETRYCANCEL | MB_ICONWARNING) !=
        IDRETRY)
        AfxExitProcess(1);
}

void CUserProfile::Unscramble(char* lpszBuffer, int nLength) const
{
    if (nLength < 0)
        nLength = 0;
    login::Scramble(lpszBuffer, (size_t)nLength, m_nScrambleKey);
    lpszBuffer[nLength] = '\0';
}

CString CUserProfile::AskUntilReadable(const CString& strFolder, LPCTSTR lpszName, LPCTSTR LoginTexts::*pSuffix,
                                       LPCTSTR LoginTexts::*pCaption) const
{
    for (;;) {
        CString path = strFolder + "\\" + lpszName;
        if (IsReadable(path))
            return path;
        RetryOrExit(path, pSuffix, pCaption);
    }
}

int CUserProfile::TrimRight(char* lpszBuffer) { return login::TrimRightBlanks(lpszBuffer); }

void CUserProfile::WipePassword()
{
    if (!m_strPassword.IsEmpty())
        SecureZeroMemory(m_strPassword.GetBuffer(0), (SIZE_T)m_strPassword.GetLength());
    m_strPassword.Empty();
}

void CUserProfile::StorePassword(const char* pch, size_t nLength)
{
    WipePassword();
    // Built in one piece: growing the string would leave copies in freed memory.
    m_strPassword = CString(pch, (int)nLength);
}

void CUserProfile::ApplyUserRecord(const char* lpszValue)
{
    login::UserRecord record;
    login::SplitUserRecord(lpszValue, m_nScrambleKey, record);
    m_strPatternFolder = m_strDataRoot + "\\pat" + record.pattern.c_str();
    m_strUserField2 = record.field2.c_str();
    StorePassword(record.password, record.passwordLength);
}

// ---------------------------------------------------------------- full form

BOOL CUserProfile::LocateFolders()
{
    if (m_pProgram->bReducedForm)
        return LocateFoldersReduced();

    m_strInstallFolder = ReadVariable("RuvoVez");
    int drive = DriveNumber(m_strInstallFolder);
    if (drive == 0)
        return FALSE;
    // A letter past Z: names no drive; the folder is then looked for on the current one.
    ChangeDrive(drive);
    CString folder = m_strInstallFolder.Mid(2);
    CFileStatus status;
    if (!CFile::GetStatus(folder, status) || !AfxSetCurrentDirectory(folder))
        return FALSE;

    char letter;
    if (ReadDataDriveFile("Driver.dat", drive, letter)) {
        CString prefix;
        prefix.Format("%c:", letter);
        m_strDataRoot = prefix + "\\Tavo";
        m_strDesignFolder = prefix + "\\Des";
        return TRUE;
    }

    if (!ChangeDrive(drive))
        return FALSE;
    m_strDataRoot.Empty();
    m_strDesignFolder.Empty();
    NameBuffer buffer = "";
    int length = ReadVariableInto("RUVOVEZ", buffer);
    TrimRight(buffer);
    m_strDataRoot = buffer;
    // An unset design leaves the data root's text in the buffer; the design folder gets it.
    ReadVariableInto("design", buffer);
    m_strDesignFolder = buffer;
    if (length == 0) {
        m_strDataRoot.Empty();
        m_strDesignFolder.Empty();
        return FALSE;
    }
    return TRUE;
}

BOOL CUserProfile::ReadLoginUser()
{
    if (m_pProgram->bReducedForm)
        return ReadLoginKeyReduced();

    CString path = ReadVariable("RuvoVez") + "\\passwd.dat";
    std::string bytes;
    // A file that is there but cannot be opened counts as missing.
    if (!ReadFileBytes(path, CFile::shareDenyRead, login::kLoginFileHead, FALSE, bytes)) {
        const LoginTexts& texts = Texts();
        AfxShowMessageBox(nullptr, texts.pszLoginMissing, texts.pszLoginCaption, MB_OK | MB_ICONWARNING);
        AfxExitProcess(1);
    }
    m_strUserName = login::ReadLoginName(bytes.data(), bytes.size(), m_nScrambleKey).c_str();
    return TRUE;
}

BOOL CUserProfile::ReadUserRecord()
{
    if (m_pProgram->bReducedForm)
        return ReadUserRecordReduced();

    CString path = AskUntilReadable(m_strDataRoot, "passwd.ini", &LoginTexts::pszUserFileSuffix,
                                    &LoginTexts::pszUserFileCaption);
    char value[login::kUserRecordSize];
    ReadUserEntry(path, m_strUserName, value);
    ApplyUserRecord(value);
    login::Wipe(value, sizeof value);
    return TRUE;
}

void CUserProfile::ReadCurrentStyle()
{
    if (m_pProgram->bReducedForm)
        return;

    // Retry starts the whole step again: the variable, its drive, its folder, the path.
    for (;;) {
        m_strStyleName.Empty();
        m_strStyleType.Empty();
        CString path;
        if (m_pProgram->bStyleFileInPatternFolder) {
            path = m_strPatternFolder + "\\gar.sys";
        } else {
            CString install = ReadVariable("RuvoVez");
            int drive = DriveNumber(install);
            CFileStatus status;
            if (drive == 0 || !CFile::GetStatus(install, status))
                return;
            // The management program writes it beside a Driver.dat.
            char letter;
            BOOL bDataDrive = ReadDataDriveFile(install + "\\Driver.dat", drive, letter);
            path = (bDataDrive ? install : m_strPatternFolder) + "\\gar.sys";
        }
        std::string bytes;
        if (ReadFileBytes(path, CFile::shareDenyNone, login::kCurrentStyleFileHead, FALSE, bytes)) {
            login::CurrentStyle style = login::ReadCurrentStyle(bytes.data(), bytes.size());
            m_strStyleName = style.name.c_str();
            m_strStyleType = style.type.c_str();
            return;
        }
        if (m_pProgram->pTexts->pszStyleFileSuffix == nullptr)
            return;
        RetryOrExit(path, &LoginTexts::pszStyleFileSuffix, &LoginTexts::pszStyleFileCaption);
    }
}

void CUserProfile::FindStyleFolder()
{
    if (m_pProgram->bReducedForm)
        return;

    m_strStyleFolder.Empty();
    CString path = AskUntilReadable(m_strPatternFolder, "style.set", &LoginTexts::pszStyleIndexSuffix,
                                    &LoginTexts::pszStyleIndexCaption);
    NameBuffer value;
    GetPrivateProfileString(m_strStyleType, m_strStyleName, "", value, sizeof value, path);
    m_strStyleFolder = m_strPatternFolder + "\\" + login::StyleFolderOfEntry(value).c_str();
}

// ---------------------------------------------------------------- reduced form

BOOL CUserProfile::LocateFoldersReduced()
{
    const LoginTexts& texts = Texts();
    m_strDataRoot.Empty();
    m_strDesignFolder.Empty();
    NameBuffer buffer = "";
    int rootLength = ReadVariableInto("RUVOVEZ", buffer);
    m_strDataRoot = buffer;
    if (!AfxSetCurrentDirectory(m_strDataRoot)) {
        ShowReducedMessage(texts.pszFolderMissing);
        return FALSE;
    }
    // An unset design leaves the data root's text in the buffer, which can be entered.
    int designLength = ReadVariableInto("design", buffer);
    m_strDesignFolder = buffer;
    if (!AfxSetCurrentDirectory(m_strDesignFolder)) {
        ShowReducedMessage(texts.pszFolderMissing);
        return FALSE;
    }
    if (rootLength != 0 && designLength != 0)
        return TRUE;
    m_strDataRoot.Empty();
    m_strDesignFolder.Empty();
    return FALSE;
}

BOOL CUserProfile::ReadLoginKeyReduced()
{
    if (!m_pProgram->bReadsLoginFile)
        return TRUE;
    std::string tail;
    if (!ReadFileBytes(m_strDataRoot + "\\passwd.dat", CFile::shareDenyRead, login::kLoginKeyLength, TRUE, tail)) {
        ShowReducedMessage(Texts().pszLoginMissing);
        return FALSE;
    }
    m_strUserName = login::ReadLoginKey(tail.data(), tail.size()).c_str();
    return TRUE;
}

BOOL CUserProfile::ReadUserRecordReduced()
{
    CString path = m_strDataRoot + "\\passwd.ini";
    char value[login::kUserRecordSize] = "";
    if (!IsReadable(path) || ReadUserEntry(path, m_strUserName, value) == 0) {
        ShowReducedMessage(Texts().pszUserFileMissing);
        return FALSE;
    }
    ApplyUserRecord(value);
    login::Wipe(value, sizeof value);
    return TRUE;
}
