// The test program's own application state, in place of the application object's.
#include "TestState.h"

#include <algorithm>

// Frames and dialogs of the program's classes need an application object; this one has no
// start-up steps.
CWinApp theTestApp;

namespace {
CUserProfile g_profile;
CStyleArchiver g_archiver;
int g_nDriverFile;
} // namespace

CUserProfile& MorvaneProfile() { return g_profile; }
CStyleArchiver& MorvaneArchiver() { return g_archiver; }
int MorvaneDriverFile() { return g_nDriverFile; }

void SetTestDriverFile(int nDriverFile) { g_nDriverFile = nDriverFile; }

CDatabaseTree::CDatabaseTree(LPCTSTR lpszFixture) : CTestTree(lpszFixture)
{
    CUserProfile& profile = MorvaneProfile();
    profile.m_strInstallFolder = *this / "Tavo";
    profile.m_strDataRoot = *this / "Tavo";
    profile.m_strDesignFolder = *this / "Des";
    profile.m_strPatternFolder = *this / "Tavo\\pat0";
    profile.m_strStyleType = "女装";
    profile.m_strStyleName = "连衣裙";
    profile.m_strStyleFolder = *this / "Tavo\\pat0\\1";
    SetTestDriverFile(0);
}

CDatabaseTree::~CDatabaseTree()
{
    CUserProfile& profile = MorvaneProfile();
    profile.m_strInstallFolder.Empty();
    profile.m_strDataRoot.Empty();
    profile.m_strDesignFolder.Empty();
    profile.m_strPatternFolder.Empty();
    profile.m_strStyleType.Empty();
    profile.m_strStyleName.Empty();
    profile.m_strStyleFolder.Empty();
}

CString CDatabaseTree::Pattern(LPCTSTR lpszRelative) const { return *this / (CString("Tavo\\pat0\\") + lpszRelative); }

std::string StandInCommand(const CDatabaseTree& tree)
{
    CString path = tree / "garment\\command.txt";
    for (int i = 0; i < 1000 && !AfxFileExists(path); ++i)
        Sleep(10);
    Sleep(50);
    return AfxTestReadFile(path);
}

namespace {

void AddListing(const CString& strFolder, const CString& strPrefix, std::vector<CString>& rListing)
{
    CFileFind find;
    BOOL bMore = find.FindFile(strFolder + "\\*.*");
    while (bMore) {
        bMore = find.FindNextFile();
        if (find.IsDots())
            continue;
        CString path = strPrefix + find.GetFileName();
        if (find.MatchesMask(FILE_ATTRIBUTE_REPARSE_POINT)) {
            rListing.push_back(path + "@");
        } else if (find.IsDirectory()) {
            rListing.push_back(path + "\\");
            AddListing(strFolder + "\\" + find.GetFileName(), path + "\\", rListing);
        } else {
            rListing.push_back(path + "=" + AfxTestReadFile(strFolder + "\\" + find.GetFileName()).c_str());
        }
    }
}

} // namespace

std::vector<CString> FolderListing(LPCTSTR lpszFolder)
{
    std::vector<CString> listing;
    AddListing(lpszFolder, CString(), listing);
    std::sort(listing.begin(), listing.end());
    return listing;
}
