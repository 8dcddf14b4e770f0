// The open archive's central directory: read when an archive is opened, written once
// when it is closed; positions the storage on an entry's data and finishes new entries.
#pragma once
#include "ZipBuffer.h"
#include "ZipEntryHeader.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CZipStorage;

class CZipDirectory {
public:
    CZipDirectory();

    void Init();
    void Read();
    void Clear();
    bool IsValidIndex(int nIndex) const { return (uint16_t)nIndex < m_headers.size(); }
    void OpenEntry(int nIndex);
    void CloseEntry();
    void AddEntry(const CZipEntryHeader& header);
    void CloseNewEntry();
    void Write();
    // Drops the new entry being written: its header leaves the directory and its bytes the
    // archive, which ends again where the entries before it end. False, with nothing changed,
    // when its bytes began on an earlier volume.
    bool DiscardNewEntry();
    // After a failure in an archive whose old directory the first new entry cut off: drops a
    // new entry left half written and writes the directory of the complete entries after
    // them, so that none of them is lost. False, writing nothing, in any other archive.
    bool WriteAfterFailure();

    int GetCount() const { return (int)m_headers.size(); }
    CZipEntryHeader& GetHeader(int nIndex) { return *m_headers[(uint16_t)nIndex]; }
    const CZipEntryHeader& GetHeader(int nIndex) const { return *m_headers[(uint16_t)nIndex]; }

    // Turns the image of a spanned archive that stayed on its first volume into a plain one:
    // drops the spanning signature and every data descriptor, patches the local headers and
    // the offsets. False, with nothing changed, when the image does not hold the entries.
    static bool RemoveDescriptorsInPlace(uint8_t* pData, uint32_t uLength,
                                         std::vector<std::unique_ptr<CZipEntryHeader>>& headers,
                                         uint32_t& uNewLength);

    // End record fields.
    uint32_t m_uEndSignature;
    uint16_t m_uThisDisk;
    uint16_t m_uDirStartDisk;
    uint16_t m_uEntriesOnDisk;
    uint16_t m_uEntriesTotal;
    uint32_t m_uDirSize;
    uint32_t m_uDirOffset;
    uint16_t m_uCommentSize;

    CZipEntryHeader* m_pCurrent;
    CZipStorage* m_pStorage;
    uint32_t m_uEndPosition;
    // A prefix before the archive in a single file (a program stub); stored offsets start after it.
    uint32_t m_uBytesBefore;
    uint32_t m_uSearchChunk;
    bool m_bOnDisk;
    std::vector<std::unique_ptr<CZipEntryHeader>> m_headers;
    CZipBuffer m_localExtra;
    bool m_bDescriptorExpected;
    std::string m_strComment;
    bool m_bCut;          // a new entry took the place of the directory read from the file
    bool m_bWritingNew;   // the last header is a new entry not yet closed
    int m_nEntriesEndDisk;
    uint64_t m_uEntriesEnd; // where the complete entries end on that volume

private:
    uint32_t FindEndRecord();
    void ParseEndRecord(const uint8_t* p);
    bool RemoveDataDescriptors(bool bInBuffer);
    void WriteHeaders();
    void WriteEndRecord();
    [[noreturn]] void ThrowBadArchive();
};
