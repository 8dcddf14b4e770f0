// size.set, the user's lists of size names: records of 822 bytes without a file header.
// Record i (from 0) starts at byte 822 x i and holds list number i + 1: a 16-bit
// little-endian index, 40 size names in slots of 20 bytes (at most 19 bytes and a NUL), then
// 20 reserved bytes of zero.
//
// Portable: no Windows headers.
#pragma once
#include <cstddef>
#include <string>

constexpr size_t kSizeListRecordBytes = 822;
constexpr int kSizeListNames = 40;
constexpr size_t kSizeNameSlot = 20;
constexpr size_t kSizeNameMax = kSizeNameSlot - 1;
// A file the program makes holds this many records; the Set Sizes dialog offers one less.
constexpr int kSizeListRecords = 254;
constexpr int kSizeListsOffered = kSizeListRecords - 1;

class CSizeListRecord {
public:
    CSizeListRecord() { Clear(); }
    void Clear();

    int Index() const;
    void SetIndex(int nIndex);
    // Name k, from 0.
    std::string Name(int nName) const;
    // Cut to 19 bytes on a character boundary; the rest of the slot becomes zero.
    void SetName(int nName, const std::string& strName);

    // Takes a whole record; fewer bytes (a short file) leave the record cleared, so that no
    // names of another list remain.
    void FromBytes(const void* pData, size_t nSize);
    const unsigned char* Data() const { return m_bytes; }
    std::string Bytes() const;

    // Where record nIndex starts in the file.
    static size_t Offset(int nIndex) { return kSizeListRecordBytes * (size_t)nIndex; }

private:
    unsigned char m_bytes[kSizeListRecordBytes];
};

// A new size.set: 254 records, record j with index j and 40 empty names.
std::string NewSizeSetBytes();
