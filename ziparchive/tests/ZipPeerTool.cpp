// A command-line face of the archive library for the interoperation test:
//   zippeer pack ARCHIVE FOLDER        a plain archive of the folder's contents
//   zippeer span ARCHIVE SIZE FOLDER   the same, spanned by size
//   zippeer unpack ARCHIVE TARGET      every entry below TARGET under its stored name
//   zippeer addfail ARCHIVE FILE       adds FILE to the archive, then fails half way through
//                                      another entry and closes as after an exception
// Packing stores each path without its drive, as the style archiver does.
#include "ZipArchiver.h"
#include "ZipTreeFixtures.h"

#include <cstdio>
#include <cstdlib>

namespace {

int Usage()
{
    fprintf(stderr, "usage: zippeer pack ARCHIVE FOLDER | span ARCHIVE SIZE FOLDER | unpack ARCHIVE TARGET | "
                    "addfail ARCHIVE FILE\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    // Arguments arrive in the system's code page; the library works in GBK.
    int wargc = 0;
    LPWSTR* wargv = CommandLineToArgvW(GetCommandLineW(), &wargc);
    if (wargv == nullptr || wargc < 4 || argc < 4)
        return Usage();
    CString command(wargv[1]), archive(wargv[2]);
    CZipArchiver zip;
    try {
        if (command == "pack" && wargc == 4) {
            CString folder = AfxGetFullPathName(CString(wargv[3]));
            zip.Open(archive, CZipArchiver::create);
            ZipTestAddTree(zip, folder);
            zip.Close();
        } else if (command == "span" && wargc == 5) {
            CString folder = AfxGetFullPathName(CString(wargv[4]));
            zip.Open(archive, CZipArchiver::createSpanned, atoi(CString(wargv[3])));
            ZipTestAddTree(zip, folder);
            zip.Close();
        } else if (command == "addfail" && wargc == 4) {
            zip.Open(archive, CZipArchiver::openExisting);
            if (!zip.AddNewFile(AfxGetFullPathName(CString(wargv[3])), 2, 65535))
                return 1;
            CZipEntryHeader half;
            half.m_strFileName = "half-written.dat";
            std::string data(200000, 'h');
            if (!zip.OpenNewFile(half, 2) || !zip.WriteNewFile(data.data(), (DWORD)data.size()))
                return 1;
            zip.Close(true);
        } else if (command == "unpack" && wargc == 4) {
            zip.Open(archive, CZipArchiver::openExisting, 1);
            ZipTestExtractAll(zip, CString(wargv[3]));
            zip.Close();
        } else {
            return Usage();
        }
    } catch (CZipException* e) {
        fprintf(stderr, "zippeer: archive error %d in %s\n", e->m_iCause, (LPCTSTR)e->m_strArchivePath);
        e->Delete();
        zip.Close(true);
        return 1;
    } catch (CException* e) {
        char text[512];
        e->GetErrorMessage(text, sizeof(text));
        fprintf(stderr, "zippeer: %s\n", text);
        e->Delete();
        zip.Close(true);
        return 1;
    }
    LocalFree(wargv);
    return 0;
}
