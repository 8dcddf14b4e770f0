// CArchive: buffered reading or writing of values on a CFile, in the class library's byte
// layout (little-endian numbers; texts with a length prefix, core/ArchiveText.h). A
// document's Serialize gets one; programs that write their own layout use GetFile().
#pragma once
#include "fwfile.h"

class CDocument;

class CArchiveException : public CException {
    DECLARE_DYNAMIC(CArchiveException)
public:
    enum { none, genericException, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema };
    static const int generic = genericException;

    explicit CArchiveException(int cause = none, LPCTSTR lpszArchiveName = nullptr)
        : m_cause(cause), m_strFileName(lpszArchiveName) {}
    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) const override;

    int m_cause;
    CString m_strFileName;
};

[[noreturn]] void AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName = nullptr);

class CArchive {
public:
    enum Mode { store = 0, load = 1, bNoFlushOnDelete = 2, bNoByteSwap = 4 };

    // The file stays the caller's. lpBuf, when given, is a buffer of nBufSize bytes the
    // archive uses instead of its own.
    CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096, void* lpBuf = nullptr);
    // A storing archive that was neither closed nor aborted is flushed here (errors are
    // swallowed: call Close to see them).
    ~CArchive();

    BOOL IsLoading() const { return (m_nMode & load) != 0; }
    BOOL IsStoring() const { return (m_nMode & load) == 0; }
    BOOL IsBufferEmpty() const { return IsLoading() ? m_nCur == m_nMax : m_nCur == 0; }
    // The file under the archive. Bytes written with << wait in the buffer until Flush; a
    // loading archive's Flush puts the file back at the first byte not yet extracted.
    CFile* GetFile() const { return m_pFile; }

    void Flush();
    void Close();
    void Abort();

    // Reads up to nMax bytes (fewer at the end of the file); Write stores them all.
    UINT Read(void* lpBuf, UINT nMax);
    void Write(const void* lpBuf, UINT nMax);

    CArchive& operator<<(BYTE by) { return Put(&by, sizeof(by)); }
    CArchive& operator<<(char ch) { return Put(&ch, sizeof(ch)); }
    CArchive& operator<<(WORD w) { return Put(&w, sizeof(w)); }
    CArchive& operator<<(short n) { return Put(&n, sizeof(n)); }
    CArchive& operator<<(int i) { return Put(&i, sizeof(i)); }
    CArchive& operator<<(UINT u) { return Put(&u, sizeof(u)); }
    CArchive& operator<<(LONG l) { return Put(&l, sizeof(l)); }
    CArchive& operator<<(DWORD dw) { return Put(&dw, sizeof(dw)); }
    CArchive& operator<<(LONGLONG n) { return Put(&n, sizeof(n)); }
    CArchive& operator<<(ULONGLONG n) { return Put(&n, sizeof(n)); }
    CArchive& operator<<(float f) { return Put(&f, sizeof(f)); }
    CArchive& operator<<(double d) { return Put(&d, sizeof(d)); }

    // Reading past the end throws CArchiveException::endOfFile.
    CArchive& operator>>(BYTE& by) { return Get(&by, sizeof(by)); }
    CArchive& operator>>(char& ch) { return Get(&ch, sizeof(ch)); }
    CArchive& operator>>(WORD& w) { return Get(&w, sizeof(w)); }
    CArchive& operator>>(short& n) { return Get(&n, sizeof(n)); }
    CArchive& operator>>(int& i) { return Get(&i, sizeof(i)); }
    CArchive& operator>>(UINT& u) { return Get(&u, sizeof(u)); }
    CArchive& operator>>(LONG& l) { return Get(&l, sizeof(l)); }
    CArchive& operator>>(DWORD& dw) { return Get(&dw, sizeof(dw)); }
    CArchive& operator>>(LONGLONG& n) { return Get(&n, sizeof(n)); }
    CArchive& operator>>(ULONGLONG& n) { return Get(&n, sizeof(n)); }
    CArchive& operator>>(float& f) { return Get(&f, sizeof(f)); }
    CArchive& operator>>(double& d) { return Get(&d, sizeof(d)); }

    // Texts with their length prefix; loading throws when the prefix is damaged or claims
    // more bytes than the file holds.
    friend CArchive& AFXAPI operator<<(CArchive& ar, const CString& s);
    friend CArchive& AFXAPI operator>>(CArchive& ar, CString& s);

    CDocument* m_pDocument;

private:
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;
    CArchive& Put(const void* p, UINT n);
    CArchive& Get(void* p, UINT n);
    void FillBuffer(UINT nWanted);
    void StoreText(const CString& s);
    void LoadText(CString& s);
    [[noreturn]] void Fail(int cause) const;

    CFile* m_pFile;
    UINT m_nMode;
    BYTE* m_pBuf;
    UINT m_nBufSize;
    UINT m_nCur; // next byte to hand out (load) or first free byte (store)
    UINT m_nMax; // bytes held (load); m_nBufSize (store)
    BYTE* m_pOwnBuf;
};

CArchive& AFXAPI operator<<(CArchive& ar, const CString& s);
CArchive& AFXAPI operator>>(CArchive& ar, CString& s);
