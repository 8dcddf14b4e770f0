// The class library's own texts, used where a program's string table has none.
#pragma once
#include "fwresid.h"
#include "fwstring.h"

// The program's string nID, else the library's own text for it (empty when it has none), in
// the language the program chose: LANG_ENGLISH (the default) or LANG_CHINESE.
CString AfxLoadStandardString(UINT nID);
void AFXAPI AfxSetStandardTextLanguage(WORD wPrimaryLanguage);
WORD AFXAPI AfxGetStandardTextLanguage();
// Substring nSub of a "one\ntwo\n..." string (document strings, "prompt\ntip" strings).
BOOL AFXAPI AfxExtractSubString(CString& rString, LPCTSTR lpszFullString, int iSubString, TCHAR chSep = '\n');
// The string nIDS (or the library's own) with "%1" replaced by lpsz1.
void AFXAPI AfxFormatString1(CString& rString, UINT nIDS, LPCTSTR lpsz1);
// The same with "%1" and "%2".
void AFXAPI AfxFormatString2(CString& rString, UINT nIDS, LPCTSTR lpsz1, LPCTSTR lpsz2);
