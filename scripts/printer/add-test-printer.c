/* Adds the test printer to a Wine prefix: the PostScript driver with our own PPD, a
   printer on LPT1: and that printer as the default one. Usage: add-test-printer PPD NAME */
#include <windows.h>
#include <winspool.h>
#include <stdio.h>

int wmain(int argc, wchar_t** argv)
{
    wchar_t dir[MAX_PATH], ppd[MAX_PATH];
    DWORD n = 0;
    if (argc != 3) {
        fprintf(stderr, "usage: add-test-printer PPD NAME\n");
        return 2;
    }
    if (!GetPrinterDriverDirectoryW(NULL, NULL, 1, (BYTE*)dir, sizeof(dir), &n)) {
        fprintf(stderr, "no driver folder (%lu)\n", GetLastError());
        return 1;
    }
    swprintf(ppd, MAX_PATH, L"%ls\\tavo-test.ppd", dir);
    if (!CopyFileW(argv[1], ppd, FALSE)) {
        fprintf(stderr, "cannot copy the PPD (%lu)\n", GetLastError());
        return 1;
    }
    DRIVER_INFO_3W di = {0};
    di.cVersion = 3;
    di.pName = L"Wine PostScript Driver";
    di.pDriverPath = L"wineps.drv";
    di.pDataFile = L"tavo-test.ppd";
    di.pConfigFile = L"wineps.drv";
    if (!AddPrinterDriverW(NULL, 3, (BYTE*)&di) && GetLastError() != ERROR_PRINTER_DRIVER_ALREADY_INSTALLED) {
        fprintf(stderr, "cannot add the driver (%lu)\n", GetLastError());
        return 1;
    }
    PRINTER_INFO_2W pi = {0};
    pi.pPrinterName = argv[2];
    pi.pPortName = L"LPT1:";
    pi.pDriverName = L"Wine PostScript Driver";
    pi.pPrintProcessor = L"WinPrint";
    pi.pDatatype = L"RAW";
    pi.Attributes = PRINTER_ATTRIBUTE_LOCAL;
    HANDLE h = AddPrinterW(NULL, 2, (BYTE*)&pi);
    if (h == NULL && GetLastError() != ERROR_PRINTER_ALREADY_EXISTS) {
        fprintf(stderr, "cannot add the printer (%lu)\n", GetLastError());
        return 1;
    }
    if (h != NULL)
        ClosePrinter(h);
    if (!SetDefaultPrinterW(argv[2])) {
        fprintf(stderr, "cannot make it the default printer (%lu)\n", GetLastError());
        return 1;
    }
    return 0;
}
