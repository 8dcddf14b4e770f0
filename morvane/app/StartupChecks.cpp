#include "StartupChecks.h"

#include "UserProfile.h"
#include "core/LoginFiles.h"

#include <string>

namespace {

using login::ChangeDrive;

// One name for every copy of the program on the machine.
const wchar_t kInstanceName[] = L"0xaa, 0xbb, oxcc";

// Driver.dat in the current folder: the data drive's letter, when it names one.
BOOL ReadDataDrive(int nInstallDrive, char& chLetter)
{
    CFile file;
    if (!file.Open("Driver.dat", CFile::modeRead | CFile::shareDenyNone))
        return FALSE;
    char head[login::kDriverFileHead];
    UINT nRead = 0;
    TRY
    {
        nRead = file.Read(head, sizeof head);
    }
    CATCH(CFileException, e)
    {
        nRead = 0;
    }
    END_CATCH
    return login::ReadDataDrive(head, nRead, nInstallDrive, chLetter);
}

} // namespace

BOOL ClaimSingleInstance()
{
    // Never closed: the name lives as long as this copy runs.
    HANDLE hMarker = CreateMutexW(nullptr, FALSE, kInstanceName);
    if (hMarker != nullptr && GetLastError() == ERROR_ALREADY_EXISTS) {
        AfxMessageBox("The procedure is already in running!", MB_OK);
        return FALSE;
    }
    return TRUE;
}

BOOL CheckInstallFolder(int& nDriverFile)
{
    nDriverFile = 0;
    CString value;
    if (!AfxGetEnvironmentVariable("RUVOVEZ", value) || value.IsEmpty())
        return FALSE;
    int nDrive = (((unsigned char)value[0]) | 0x20) - 'a' + 1;
    if (nDrive < 3 || nDrive > 30 || !ChangeDrive(nDrive))
        return FALSE;
    CString folder = value.Mid(2);
    if (!AfxFolderExists(folder) || !AfxSetCurrentDirectory(folder))
        return FALSE;

    // The start-up record read Driver.dat the same way, so gar.sys goes where it looked.
    char chLetter;
    if (ReadDataDrive(nDrive, chLetter)) {
        nDriverFile = 1;
        wchar_t root[] = {(wchar_t)chLetter, L':', L'\\', 0};
        if (GetDriveTypeW(root) != DRIVE_REMOTE)
            return FALSE;
    }
    if (!ChangeDrive(nDrive))
        return FALSE;
    return AfxFolderExists(folder) && AfxSetCurrentDirectory(folder);
}
