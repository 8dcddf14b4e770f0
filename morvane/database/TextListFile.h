// Filling a dialog's list or combo box from a text list file of the style database.
#pragma once
#include "fw.h"

// Fills the list box, or the combo box when no list box is given, with the entries of the
// text list and returns the number of entries before its first "*". While the file is
// missing the user is asked to Retry or Cancel; Cancel returns 0 and leaves the boxes as they
// were. A box that stays empty shows "Null". The dialog owns the boxes and is refreshed from
// its members at the end.
int LoadTextList(CWnd* pDialog, LPCTSTR lpszPath, CListBox* pListBox, CComboBox* pComboBox);

// Asks Retry or Cancel with "<path><suffix>" titled "Warning" until the file exists; FALSE
// on Cancel.
BOOL WaitForFile(CWnd* pOwner, LPCTSTR lpszPath, LPCTSTR lpszSuffix);
