// Folder trees for the Windows tests, the peer tool and the benchmark.
#pragma once
#include "ZipArchiver.h"

#include <map>
#include <string>

// Runs f; returns the code of the CZipException it raised, 0 when none, -1 for another exception.
template <class F> int ZipErrorOf(F f)
{
    try {
        f();
    } catch (CZipException* e) {
        int code = e->m_iCause;
        e->Delete();
        return code;
    } catch (CException* e) {
        e->Delete();
        return -1;
    }
    return 0;
}

// Runs f; returns what it raised, as text ("" when it ran through), for readable failures.
template <class F> CString ZipFailureOf(F f)
{
    CString text;
    try {
        f();
    } catch (CZipException* e) {
        text.Format("archive error %d in %s", e->m_iCause, (LPCTSTR)e->m_strArchivePath);
        e->Delete();
    } catch (CException* e) {
        char message[512] = "";
        e->GetErrorMessage(message, sizeof(message));
        text.Format("%s: %s", e->GetRuntimeClass()->m_lpszClassName, message);
        e->Delete();
    }
    return text;
}

// Adds a folder's files, then each sub-folder's entry and contents, at level 2, the way
// the style archiver packs a folder; the folder itself gets no entry.
void ZipTestAddTree(CZipArchiver& zip, const CString& folder);
// Extracts every entry under its stored name (less nSkip leading characters) below target.
void ZipTestExtractAll(CZipArchiver& zip, const CString& target, int nSkip = 0);
// Every file and folder below root: relative name to contents ("<folder>" for folders,
// whose names end in a backslash).
std::map<std::string, std::string> ZipTestReadTree(const CString& root);
// Whether two folder trees hold the same names and bytes.
bool ZipTestSameTree(const CString& a, const CString& b, CString& difference);
// Writes nFiles files of mixed text and bitmaps (about nBytes in all) in a few sub-folders.
void ZipTestMakeTree(const CString& folder, int nFiles, size_t nBytes);
