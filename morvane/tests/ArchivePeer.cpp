// A command-line face of style and marker export and import for the interoperation test with
// Info-ZIP:
//   morvane_archive_peer export STYLE-FOLDER TARGET                packs TARGET.Zip as Export Data does
//   morvane_archive_peer import SOURCE PATTERN-FOLDER TYPE NAME    imports as Import Style does and
//                                                                  prints the new folder's number
//   morvane_archive_peer export-marker MARKER-FOLDER TARGET        packs TARGET.Zip as Export Marker does
//   morvane_archive_peer import-marker SOURCE PATTERN-FOLDER TYPE NAME
//                                                                  imports as Import Marker does into the
//                                                                  marker root beside the pattern folder and
//                                                                  prints the new entry's value
#include "TestState.h"
#include "database/MarkerTransfer.h"

#include <cstdio>

namespace {

int Usage()
{
    fprintf(stderr, "usage: morvane_archive_peer export STYLE-FOLDER TARGET | import SOURCE PATTERN-FOLDER TYPE NAME |\n"
                    "       export-marker MARKER-FOLDER TARGET | import-marker SOURCE PATTERN-FOLDER TYPE NAME\n");
    return 2;
}

// The import dialog's steps without its questions: a folder of the new number is not replaced.
BOOL ImportMarkerAsTheDialogDoes(LPCTSTR lpszSource, LPCTSTR lpszType, LPCTSTR lpszName, CTransferBox& rBox)
{
    int nSheets = 0;
    if (!CountSourceSheets(lpszSource, nSheets, rBox))
        return FALSE;
    if (nSheets == 0) {
        SetTransferBox(rBox, "This catalog maybe not the marker catalog, pls check!", "Warning", MB_OK);
        return FALSE;
    }
    int nNumber = NextMarkerFolderNumber();
    if (!ImportMarker(lpszSource, lpszType, lpszName, nNumber, nSheets, rBox))
        return FALSE;
    printf("%d,%d\n", nNumber, nSheets);
    return TRUE;
}

} // namespace

int main()
{
    // Arguments arrive in the system's code page; the program works in GBK.
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argv == nullptr || argc < 2)
        return Usage();
    CString command(argv[1]);
    CTransferBox box;
    BOOL bDone = FALSE;
    if (command == "export" && argc == 4) {
        bDone = ExportStyleFolder(CString(argv[2]), CString(argv[3]), box);
    } else if (command == "import" && argc == 6) {
        MorvaneProfile().m_strPatternFolder = CString(argv[3]);
        CString folder;
        bDone = ImportStyle(CString(argv[2]), CString(argv[4]), CString(argv[5]), folder, box);
        if (bDone)
            printf("%s\n", (LPCTSTR)folder.Mid(folder.ReverseFind('\\') + 1));
    } else if (command == "export-marker" && argc == 4) {
        bDone = ExportMarkerFolder(CString(argv[2]), CString(argv[3]), box);
    } else if (command == "import-marker" && argc == 6) {
        CString pattern(argv[3]);
        MorvaneProfile().m_strPatternFolder = pattern;
        MorvaneProfile().m_strDataRoot = pattern.Left(pattern.ReverseFind('\\'));
        bDone = ImportMarkerAsTheDialogDoes(CString(argv[2]), CString(argv[4]), CString(argv[5]), box);
    } else {
        return Usage();
    }
    LocalFree(argv);
    if (!bDone) {
        fprintf(stderr, "morvane_archive_peer: %s\n", (LPCTSTR)box.strText);
        return 1;
    }
    return 0;
}
