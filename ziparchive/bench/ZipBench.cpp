// Packs and unpacks a generated folder of 200 files (about 20 MB of text and bitmaps) at
// level 2 and prints the times; bench/run-bench sets them against Info-ZIP.
//   zipbench make FOLDER          writes the folder
//   zipbench run FOLDER ARCHIVE TARGET
#include "ZipArchiver.h"
#include "ZipTreeFixtures.h"

#include <cstdio>

namespace {
double Seconds()
{
    LARGE_INTEGER f, t;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&t);
    return (double)t.QuadPart / (double)f.QuadPart;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && CString(argv[1]) == "make") {
        ZipTestMakeTree(argv[2], 200, 20 * 1024 * 1024);
        return 0;
    }
    if (argc != 5 || CString(argv[1]) != "run") {
        fprintf(stderr, "usage: zipbench make FOLDER | run FOLDER ARCHIVE TARGET\n");
        return 2;
    }
    CString folder = AfxGetFullPathName(argv[2]);
    CZipArchiver zip;
    try {
        AfxSetCurrentDirectory(folder);
        double t0 = Seconds();
        zip.Open(argv[3], CZipArchiver::create);
        ZipTestAddTree(zip, ".");
        zip.Close();
        double t1 = Seconds();
        zip.Open(argv[3], CZipArchiver::openExisting);
        ZipTestExtractAll(zip, argv[4]);
        zip.Close();
        double t2 = Seconds();
        printf("pack %.3f\nunpack %.3f\n", t1 - t0, t2 - t1);
    } catch (CException* e) {
        char text[512];
        e->GetErrorMessage(text, sizeof(text));
        fprintf(stderr, "zipbench: failed: %s\n", text);
        e->Delete();
        return 1;
    }
    return 0;
}
