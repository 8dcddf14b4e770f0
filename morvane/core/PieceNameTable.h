// D\rule<k>.d, the piece-name table of pattern type k of a style: 30-byte records without a
// header. A reader takes the file's length divided by 30 whole records; the list ends at the
// first record whose name is empty.
//
// Record: piece name (12 bytes, at most 11 and a NUL, upper-case), status text (8 bytes,
// NUL-padded), two 32-bit and one 16-bit little-endian integers.
//
// Portable: no Windows headers.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr size_t kPieceRecordBytes = 30;
constexpr size_t kPieceNameBytes = 12;
constexpr size_t kPieceStatusBytes = 8;
// The style check writes the table as 200 records.
constexpr int kPieceTableRecords = 200;

struct PieceNameRecord {
    std::string strName;
    std::string strStatus;
    int32_t nFirst = 0;
    int32_t nSecond = 0;
    int16_t nThird = 0;
};

class CPieceNameTable {
public:
    // nRecords empty records.
    explicit CPieceNameTable(int nRecords = 0);
    // Whole records of the file; bytes past the last whole record are kept as they are.
    static CPieceNameTable FromBytes(const void* pData, size_t nSize);
    std::string Bytes() const;

    int RecordCount() const { return (int)(m_bytes.size() / kPieceRecordBytes); }
    PieceNameRecord Record(int nIndex) const;
    void PutRecord(int nIndex, const PieceNameRecord& record);
    // The names up to the first empty one.
    std::vector<std::string> Names() const;

    // Puts the name, as a new entry (status "1", integers 0), into the first empty record,
    // or a record added at the end when there is none; false when it is empty or already listed.
    bool AddName(const std::string& strName);

    // Upper-cased ASCII letters (double-byte characters untouched), cut at 11 bytes on a
    // character boundary.
    static std::string StoredName(const std::string& strName);

private:
    unsigned char* At(int nIndex) { return m_bytes.data() + (size_t)nIndex * kPieceRecordBytes; }
    const unsigned char* At(int nIndex) const { return m_bytes.data() + (size_t)nIndex * kPieceRecordBytes; }

    std::vector<unsigned char> m_bytes; // whole records only
    std::string m_strTail;              // a partial record at the end of the file
};
