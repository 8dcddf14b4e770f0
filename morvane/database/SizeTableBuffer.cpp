#include "SizeTableBuffer.h"

#include "SizeTableFile.h"

CSizeTableBlock& SizeTableBuffer()
{
    static CSizeTableBlock buffer(kSizeTableCurrent);
    return buffer;
}

int ReadSizeTableBuffer(LPCTSTR lpszPath)
{
    CSizeTableBlock& buffer = SizeTableBuffer();
    buffer.Clear();
    SizeTableForm form;
    if (!ReadSizeTableFileForm(lpszPath, form))
        return 0;
    CSizeTableBlock table(form);
    if (ReadSizeTableFile(lpszPath, form, table) != kSizeTableOk)
        return 0;
    buffer = form == kSizeTableCurrent ? table : table.Widened();
    return 1;
}
