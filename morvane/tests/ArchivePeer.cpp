// A command-line face of style export and import for the interoperation test with Info-ZIP:
//   morvane_archive_peer export STYLE-FOLDER TARGET                packs TARGET.Zip as Export Data does
//   morvane_archive_peer import SOURCE PATTERN-FOLDER TYPE NAME    imports as Import Style does and
//                                                                  prints the new folder's number
#include "TestState.h"
#include "database/StyleTransfer.h"

#include <cstdio>

namespace {

int Usage()
{
    fprintf(stderr, "usage: morvane_archive_peer export STYLE-FOLDER TARGET | import SOURCE PATTERN-FOLDER TYPE NAME\n");
    return 2;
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
