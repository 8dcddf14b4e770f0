#include "fwarchive.h"
#include "core/ArchiveText.h"
#include "fwres.h"
#include "fwtext.h"

#include <cstring>
#include <string>

IMPLEMENT_DYNAMIC(CArchiveException, CException)

BOOL CArchiveException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    if (pnHelpContext)
        *pnHelpContext = 0;
    if (lpszError == nullptr || nMaxError == 0)
        return FALSE;
    static const char* const texts[] = {
        "No error occurred.",
        "An unexpected error occurred while reading or writing %s.",
        "Tried to write to %s, which was opened for reading.",
        "Unexpected end of file while reading %s.",
        "Tried to read from %s, which was opened for writing.",
        "%s has an invalid format.",
        "Unexpected object found while reading %s.",
        "%s was written by an unknown version of the program.",
    };
    static const char* const chinese[] = {
        "没有出错。",
        "读写 %s 时发生意外错误。",
        "试图写入以只读方式打开的 %s。",
        "读取 %s 时遇到意外的文件结尾。",
        "试图读取以只写方式打开的 %s。",
        "%s 的格式无效。",
        "读取 %s 时发现意外的对象。",
        "%s 是由未知版本的程序写入的。",
    };
    static_assert(sizeof(chinese) == sizeof(texts), "one Chinese text per cause");
    int cause = m_cause >= 0 && m_cause < (int)(sizeof(texts) / sizeof(texts[0])) ? m_cause : genericException;
    const bool bChinese = AfxGetStandardTextLanguage() == LANG_CHINESE;
    CString text;
    text.Format(bChinese ? chinese[cause] : texts[cause],
                !m_strFileName.IsEmpty() ? (LPCTSTR)m_strFileName : (bChinese ? "未命名的文件" : "an unnamed file"));
    lstrcpynA(lpszError, text, (int)nMaxError);
    return TRUE;
}

void AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName) { throw new CArchiveException(cause, lpszArchiveName); }

CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize, void* lpBuf)
    : m_pDocument(nullptr), m_pFile(pFile), m_nMode(nMode), m_pBuf(nullptr), m_nBufSize(0), m_nCur(0), m_nMax(0),
      m_pOwnBuf(nullptr)
{
    // A text prefix must fit in the buffer whole.
    if (lpBuf != nullptr && nBufSize >= (int)arch::kMaxTextPrefix) {
        m_pBuf = static_cast<BYTE*>(lpBuf);
        m_nBufSize = (UINT)nBufSize;
    } else {
        m_nBufSize = nBufSize >= 128 ? (UINT)nBufSize : 128;
        m_pBuf = m_pOwnBuf = new BYTE[m_nBufSize];
    }
}

CArchive::~CArchive()
{
    if (m_pFile != nullptr && IsStoring() && !(m_nMode & bNoFlushOnDelete)) {
        try {
            Flush();
        } catch (CException* e) {
            e->Delete();
        } catch (...) {
        }
    }
    delete[] m_pOwnBuf;
}

void CArchive::Fail(int cause) const
{
    AfxThrowArchiveException(cause, m_pFile ? (LPCTSTR)m_pFile->GetFilePath() : nullptr);
}

void CArchive::Flush()
{
    if (m_pFile == nullptr)
        return;
    if (IsStoring()) {
        if (m_nCur != 0)
            m_pFile->Write(m_pBuf, m_nCur);
        m_nCur = 0;
    } else {
        if (m_nMax > m_nCur)
            m_pFile->Seek(-(LONGLONG)(m_nMax - m_nCur), CFile::current);
        m_nCur = m_nMax = 0;
    }
}

void CArchive::Close()
{
    Flush();
    m_pFile = nullptr;
}

void CArchive::Abort()
{
    m_nCur = m_nMax = 0;
    m_pFile = nullptr;
}

void CArchive::Write(const void* lpBuf, UINT nMax)
{
    if (!IsStoring() || m_pFile == nullptr)
        Fail(CArchiveException::readOnly);
    const BYTE* p = static_cast<const BYTE*>(lpBuf);
    if (nMax >= m_nBufSize) {
        Flush();
        m_pFile->Write(p, nMax);
        return;
    }
    while (nMax > 0) {
        if (m_nCur == m_nBufSize)
            Flush();
        UINT k = m_nBufSize - m_nCur < nMax ? m_nBufSize - m_nCur : nMax;
        memcpy(m_pBuf + m_nCur, p, k);
        m_nCur += k;
        p += k;
        nMax -= k;
    }
}

UINT CArchive::Read(void* lpBuf, UINT nMax)
{
    if (IsStoring() || m_pFile == nullptr)
        Fail(CArchiveException::writeOnly);
    BYTE* p = static_cast<BYTE*>(lpBuf);
    UINT done = 0;
    while (done < nMax) {
        if (m_nCur == m_nMax) {
            UINT left = nMax - done;
            if (left >= m_nBufSize) {
                // Large blocks go straight from the file.
                UINT got;
                while (done < nMax && (got = m_pFile->Read(p + done, nMax - done)) > 0)
                    done += got;
                break;
            }
            m_nCur = 0;
            m_nMax = m_pFile->Read(m_pBuf, m_nBufSize);
            if (m_nMax == 0)
                break;
        }
        UINT k = m_nMax - m_nCur < nMax - done ? m_nMax - m_nCur : nMax - done;
        memcpy(p + done, m_pBuf + m_nCur, k);
        m_nCur += k;
        done += k;
    }
    return done;
}

CArchive& CArchive::Put(const void* p, UINT n)
{
    Write(p, n);
    return *this;
}

CArchive& CArchive::Get(void* p, UINT n)
{
    if (Read(p, n) != n)
        Fail(CArchiveException::endOfFile);
    return *this;
}

void CArchive::FillBuffer(UINT nWanted)
{
    UINT held = m_nMax - m_nCur;
    if (held >= nWanted)
        return;
    memmove(m_pBuf, m_pBuf + m_nCur, held);
    m_nCur = 0;
    m_nMax = held;
    while (m_nMax < nWanted) {
        UINT got = m_pFile->Read(m_pBuf + m_nMax, m_nBufSize - m_nMax);
        if (got == 0)
            break;
        m_nMax += got;
    }
}

void CArchive::StoreText(const CString& s)
{
    uint8_t prefix[7];
    size_t n = arch::EncodeTextLength((uint32_t)s.GetLength(), prefix);
    Write(prefix, (UINT)n);
    Write((LPCTSTR)s, (UINT)s.GetLength());
}

void CArchive::LoadText(CString& s)
{
    if (IsStoring() || m_pFile == nullptr)
        Fail(CArchiveException::writeOnly);
    FillBuffer((UINT)arch::kMaxTextPrefix);
    arch::TextPrefix prefix;
    switch (arch::DecodeTextLength(m_pBuf + m_nCur, m_nMax - m_nCur, &prefix)) {
    case arch::PrefixStatus::ok:
        break;
    case arch::PrefixStatus::truncated:
        Fail(CArchiveException::endOfFile);
    case arch::PrefixStatus::malformed:
        Fail(CArchiveException::badIndex);
    }
    m_nCur += (UINT)prefix.size;
    // The length is a claim: check it against what the file still holds before allocating.
    ULONGLONG bytes = (ULONGLONG)prefix.length * (prefix.wide ? 2 : 1);
    ULONGLONG length = m_pFile->GetLength(), pos = m_pFile->GetPosition();
    ULONGLONG left = (ULONGLONG)(m_nMax - m_nCur) + (length > pos ? length - pos : 0);
    if (bytes > left)
        Fail(CArchiveException::endOfFile);
    if (prefix.wide) {
        std::wstring w((size_t)prefix.length, L'\0');
        if (prefix.length != 0)
            Get(&w[0], (UINT)bytes);
        std::string text = AfxWideToGbk(w.data(), (int)w.size());
        s = CString(text.data(), (int)text.size());
    } else {
        std::string text((size_t)bytes, '\0');
        if (bytes != 0)
            Get(&text[0], (UINT)bytes);
        s = CString(text.data(), (int)text.size());
    }
}

CArchive& AFXAPI operator<<(CArchive& ar, const CString& s)
{
    ar.StoreText(s);
    return ar;
}

CArchive& AFXAPI operator>>(CArchive& ar, CString& s)
{
    ar.LoadText(s);
    return ar;
}
