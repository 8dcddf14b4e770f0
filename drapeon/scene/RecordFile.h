// Records on a file: the portable readers and writers walk a CFile through these. The file's
// own exceptions pass through.
#pragma once
#include "fw.h"

#include "RecordStream.h"

class CFileRecordSource : public scene::CRecordSource {
public:
    explicit CFileRecordSource(CFile* pFile) : m_pFile(pFile) {}
    bool ReadBytes(void* p, size_t n) override { return m_pFile->Read(p, (UINT)n) == n; }
    uint64_t BytesLeft() const override
    {
        ULONGLONG nLength = m_pFile->GetLength(), nPosition = m_pFile->GetPosition();
        return nLength > nPosition ? nLength - nPosition : 0;
    }
    bool SkipBytes(uint64_t n) override
    {
        if (n > BytesLeft())
            return false;
        m_pFile->Seek((LONGLONG)n, CFile::current);
        return true;
    }

private:
    CFile* m_pFile;
};

// A record that could not be read: the end of the file when it was cut short, else an error
// with the file's name (a *.pat read alone shows the exception's own text).
[[noreturn]] inline void ThrowRecordError(CFile* pFile, bool bCutShort)
{
    AfxThrowFileException(bCutShort ? CFileException::endOfFile : CFileException::genericException, -1,
                          pFile->GetFilePath());
}

class CFileRecordTarget : public scene::CRecordTarget {
public:
    explicit CFileRecordTarget(CFile* pFile) : m_pFile(pFile) {}
    void WriteBytes(const void* p, size_t n) override { m_pFile->Write(p, (UINT)n); }

private:
    CFile* m_pFile;
};
