// The format layer and the entry streams over a memory storage: writing, reading back,
// hostile archives and mutated ones.
#include "ZipFixtures.h"
#include "core/ZipDirectory.h"
#include "core/ZipErrors.h"
#include "core/ZipStreamState.h"

#include <gtest/gtest.h>

namespace {

struct Written {
    std::string name;
    std::string data;
    uint32_t attr = 0x20;
};

// Writes entries the way the archive object does, at level 2.
std::string WriteArchive(const std::vector<Written>& entries, const std::string& start = std::string())
{
    CZipMemoryStorage s(start);
    CZipDirectory d;
    d.m_pStorage = &s;
    d.Init();
    if (!start.empty())
        d.Read();
    for (const Written& w : entries) {
        CZipEntryHeader h;
        h.m_strFileName = w.name;
        h.m_uExternalAttr = w.attr;
        EXPECT_TRUE(h.Prepare(2, false));
        if (h.IsFolder())
            h.m_uMethod = 0;
        d.AddEntry(h);
        d.m_pCurrent->WriteLocal(s);
        CZipStreamState st;
        st.BeginWrite(*d.m_pCurrent, 2, s);
        // Several pieces, so the stream buffer is filled and written more than once.
        for (size_t at = 0; at < w.data.size(); at += 7000)
            st.Write(w.data.data() + at, (uint32_t)std::min<size_t>(7000, w.data.size() - at), *d.m_pCurrent, s);
        st.EndWrite(*d.m_pCurrent, s);
        d.CloseNewEntry();
    }
    d.Write();
    return s.Image();
}

struct ReadBack {
    std::string name;
    std::string data;
    uint32_t attr;
};

// Reads every entry the way the archive object does; reads stop after nStopAfter bytes of
// each entry when it is set.
std::vector<ReadBack> ReadArchive(const std::string& image, uint32_t nStopAfter = 0xFFFFFFFF)
{
    CZipMemoryStorage s(image);
    CZipDirectory d;
    d.m_pStorage = &s;
    d.Init();
    d.Read();
    std::vector<ReadBack> out;
    for (int i = 0; i < d.GetCount(); ++i) {
        d.OpenEntry(i);
        const CZipEntryHeader& h = *d.m_pCurrent;
        CZipStreamState st;
        st.BeginRead(h, s);
        ReadBack r{h.m_strFileName, std::string(), h.m_uExternalAttr};
        char piece[5000];
        while (r.data.size() < nStopAfter) {
            uint32_t n = st.Read(piece, sizeof(piece), s);
            if (n == 0)
                break;
            r.data.append(piece, n);
        }
        EXPECT_LE(r.data.size(), h.m_uUncomprSize) << "more than the stated size was delivered";
        st.EndRead(h, s);
        d.CloseEntry();
        out.push_back(r);
    }
    return out;
}

int FailureCode(const std::string& image)
{
    try {
        ReadArchive(image);
    } catch (const ZipTestFailure& f) {
        return f.nCode;
    }
    return 0;
}

TEST(ZipCoreWrite, EmptyArchiveIsTheBareEndRecord)
{
    EXPECT_EQ(WriteArchive({}), std::string("PK\x05\x06", 4) + std::string(18, '\0'));
    EXPECT_TRUE(ReadArchive(WriteArchive({})).empty());
}

TEST(ZipCoreWrite, StoredFolderAndEmptyFileBytes)
{
    std::string image = WriteArchive({{"dir", "", 0x10}, {"e", ""}});
    // Folder: stored, flags of level 2, CRC and sizes 0, no trailing slash.
    const std::string folderLocal("PK\x03\x04\x14\x00\x04\x00\x00\x00\x00\x00\x00\x00"
                                  "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x03\x00\x00\x00"
                                  "dir",
                                  33);
    ASSERT_GE(image.size(), 33u);
    EXPECT_EQ(image.substr(0, 33), folderLocal);
    // Empty file: deflated, the 2 bytes of a finished empty stream, CRC 0.
    EXPECT_EQ(ZipTestGet16(image, 33 + 8), 8);
    EXPECT_EQ(ZipTestGet32(image, 33 + 14), 0u);
    EXPECT_EQ(ZipTestGet32(image, 33 + 18), 2u);
    EXPECT_EQ(ZipTestGet32(image, 33 + 22), 0u);
    EXPECT_EQ(image.substr(33 + 31, 2), std::string("\x03\x00", 2));
    // Single-file archives carry no descriptors: bit 3 clear everywhere.
    EXPECT_EQ(ZipTestGet16(image, 6) & 8, 0);
    EXPECT_EQ(ZipTestGet16(image, 33 + 6) & 8, 0);
}

TEST(ZipCoreWrite, RoundTripOfFilesFoldersAndGbkNames)
{
    std::vector<Written> entries = {
        {"P1\\a.txt", ZipTestText(100000, 1)},
        {"\xC4\xD0\xD7\xB0\\\xD7\x5C.bmp", ZipTestBitmap(120, 80, 2)},
        {"empty.dat", ""},
        {"P1\\sub", "", 0x10},
        {"stored-like noise", ZipTestBitmap(7, 3, 3)},
    };
    std::vector<ReadBack> back = ReadArchive(WriteArchive(entries));
    ASSERT_EQ(back.size(), entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(back[i].name, entries[i].name);
        EXPECT_EQ(back[i].data, entries[i].data) << entries[i].name;
        EXPECT_EQ(back[i].attr, entries[i].attr);
    }
}

TEST(ZipCoreWrite, AddingToAnArchiveReplacesItsDirectory)
{
    std::string first = WriteArchive({{"a", "one"}});
    std::string both = WriteArchive({{"b", "two"}}, first);
    std::vector<ReadBack> back = ReadArchive(both);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].data, "one");
    EXPECT_EQ(back[1].data, "two");
    // The old directory is gone: exactly one end record.
    EXPECT_EQ(both.find("PK\x05\x06"), both.rfind("PK\x05\x06"));
}

// Entries given whole are deflated in one piece: they read back through zlib as any other.
TEST(ZipCoreWrite, WholeEntriesReadBackThroughZlib)
{
    const std::vector<Written> entries = {
        {"text", ZipTestText(200000, 3)}, {"bitmap", ZipTestBitmap(200, 150, 4)}, {"one", "x"}, {"stored", "plain bytes"}};
    CZipMemoryStorage s;
    CZipDirectory d;
    d.m_pStorage = &s;
    d.Init();
    CZipStreamState st;
    for (const Written& w : entries) {
        CZipEntryHeader h;
        h.m_strFileName = w.name;
        ASSERT_TRUE(h.Prepare(2, false));
        if (w.name == "stored")
            h.m_uMethod = 0;
        d.AddEntry(h);
        d.m_pCurrent->WriteLocal(s);
        ASSERT_TRUE(st.PrepareWhole((uint32_t)w.data.size(), 2));
        st.BeginWhole(*d.m_pCurrent);
        st.WriteWhole(w.data.data(), (uint32_t)w.data.size(), *d.m_pCurrent, s);
        st.EndWrite(*d.m_pCurrent, s);
        EXPECT_EQ(d.m_pCurrent->m_uCrc32, ZipTestCrc(w.data));
        d.CloseNewEntry();
    }
    d.Write();
    std::vector<ReadBack> back = ReadArchive(s.Image());
    ASSERT_EQ(back.size(), entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(back[i].name, entries[i].name);
        EXPECT_TRUE(back[i].data == entries[i].data) << entries[i].name;
    }
    EXPECT_FALSE(st.PrepareWhole(10, 10)) << "levels are zlib's";
    EXPECT_TRUE(st.PrepareWhole(10, -1));
}

// After an add to an archive behind a program stub: a half-written entry is dropped and its
// bytes cut off, whether it goes by itself or a failure takes it, and the directory of the
// complete entries follows them.
TEST(ZipCoreWrite, HalfWrittenEntryIsCutOffAndTheCompleteOnesStay)
{
    const std::string stub = "MZ" + std::string(100, '\x90');
    const std::string start = stub + WriteArchive({{"a", "one"}, {"b", ZipTestText(5000, 1)}});
    const std::string complete = WriteArchive({{"c", ZipTestText(20000, 2)}}, start);
    for (bool failure : {false, true}) {
        CZipMemoryStorage s(start);
        CZipDirectory d;
        d.m_pStorage = &s;
        d.Init();
        d.Read();
        EXPECT_FALSE(d.DiscardNewEntry()) << "no entry is being written";
        for (const char* name : {"c", "half"}) {
            CZipEntryHeader h;
            h.m_strFileName = name;
            ASSERT_TRUE(h.Prepare(2, false));
            d.AddEntry(h);
            d.m_pCurrent->WriteLocal(s);
            CZipStreamState st;
            st.BeginWrite(*d.m_pCurrent, 2, s);
            std::string data = ZipTestText(20000, 2);
            st.Write(data.data(), (uint32_t)data.size(), *d.m_pCurrent, s);
            if (std::string(name) == "c") {
                st.EndWrite(*d.m_pCurrent, s);
                d.CloseNewEntry();
            }
        }
        if (failure) {
            ASSERT_TRUE(d.WriteAfterFailure());
        } else {
            ASSERT_TRUE(d.DiscardNewEntry());
            d.Write();
        }
        EXPECT_EQ(s.Image(), complete) << (failure ? "after a failure" : "dropped");
    }
    // An archive made afresh has no old directory to save.
    CZipMemoryStorage s;
    CZipDirectory d;
    d.m_pStorage = &s;
    d.Init();
    EXPECT_FALSE(d.WriteAfterFailure());
    EXPECT_TRUE(s.Image().empty());
}

TEST(ZipCoreRead, ProgramStubBeforeTheArchiveShiftsEveryOffset)
{
    const std::string stub = "MZ" + std::string(510, '\x90');
    std::string image = stub + WriteArchive({{"a.txt", "alpha"}, {"b.txt", ZipTestText(3000, 4)}});
    std::vector<ReadBack> back = ReadArchive(image);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].data, "alpha");

    // An entry added to it is stored relative to the archive's start.
    std::string grown = WriteArchive({{"c.txt", "gamma"}}, image);
    EXPECT_EQ(grown.substr(0, stub.size()), stub);
    std::vector<ReadBack> all = ReadArchive(grown);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[2].data, "gamma");
}

TEST(ZipCoreRead, EndRecordAcrossTheSearchChunkBorderIsFound)
{
    // The record starts 32770 bytes before the end: its signature straddles the first chunk.
    std::string archive = WriteArchive({{"a", "x"}});
    for (uint32_t commentLength : {32770u - 22u - 2u, 32770u - 22u, 32770u - 22u + 1u, 65535u}) {
        std::string withComment = archive;
        ZipTestPut16(withComment, withComment.size() - 2, (uint16_t)commentLength);
        withComment += std::string(commentLength, 'c');
        std::vector<ReadBack> back = ReadArchive(withComment);
        ASSERT_EQ(back.size(), 1u) << commentLength;
        EXPECT_EQ(back[0].data, "x");
    }
}

TEST(ZipCoreRead, EntryLeftUnreadStillChecksItsCrcAndDescriptor)
{
    // Another writer's entry with a descriptor after its data, read only in part.
    ZipTestEntry e = ZipTestFile("a.txt", ZipTestText(20000, 5));
    e.uFlag = 8;
    e.strDescriptor = std::string("PK\x07\x08", 4) + std::string(12, '\0');
    ZipTestPut32(e.strDescriptor, 4, e.uCrc);
    ZipTestPut32(e.strDescriptor, 8, e.uComprSize);
    ZipTestPut32(e.strDescriptor, 12, e.uUncomprSize);
    ZipTestEntry plain = ZipTestFile("b.txt", "after");
    std::string image = ZipTestBuild({e, plain}).strBytes;
    std::vector<ReadBack> back = ReadArchive(image, 100);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].data, "after");

    // The same entry with a wrong CRC fails even when it was not read to its end.
    ZipTestEntry bad = e;
    bad.uCrc ^= 1;
    ZipTestPut32(bad.strDescriptor, 4, bad.uCrc);
    try {
        ReadArchive(ZipTestBuild({bad}).strBytes, 100);
        ADD_FAILURE() << "no CRC error";
    } catch (const ZipTestFailure& f) {
        EXPECT_EQ(f.nCode, ZIP_BAD_CRC);
    }

    // A descriptor without its signature is found too.
    ZipTestEntry bare = e;
    bare.strDescriptor = e.strDescriptor.substr(4);
    EXPECT_EQ(ReadArchive(ZipTestBuild({bare, plain}).strBytes, 100).size(), 2u);
}

struct HostileCase {
    const char* fault;
    int code;
    std::string (*make)();
};

ZipTestArchive Valid() { return ZipTestBuild({ZipTestFile("a.txt", ZipTestText(5000, 9)), ZipTestFile("b", "bee", 0)}); }

std::string Patch32(size_t (*where)(const ZipTestArchive&), uint32_t value)
{
    ZipTestArchive a = Valid();
    ZipTestPut32(a.strBytes, where(a), value);
    return a.strBytes;
}

std::string Patch16(size_t (*where)(const ZipTestArchive&), uint16_t value)
{
    ZipTestArchive a = Valid();
    ZipTestPut16(a.strBytes, where(a), value);
    return a.strBytes;
}

std::string OneEntry(ZipTestEntry e) { return ZipTestBuild({e}).strBytes; }

const HostileCase kHostile[] = {
    {"empty file", ZIP_BAD_ARCHIVE, [] { return std::string(); }},
    {"no end record", ZIP_BAD_ARCHIVE, [] { std::string s = Valid().strBytes; return s.substr(0, s.size() - 22); }},
    {"end record cut short", ZIP_BAD_ARCHIVE, [] { std::string s = Valid().strBytes; return s.substr(0, s.size() - 5); }},
    {"end record before the end of the directory", ZIP_BAD_ARCHIVE,
     [] { return Patch32([](const ZipTestArchive& a) -> size_t { return a.uEndOffset + 16; }, 0x7FFFFFF0); }},
    {"directory size without entries", ZIP_BAD_ARCHIVE, [] {
         ZipTestArchive a = ZipTestBuild({});
         ZipTestPut32(a.strBytes, a.uEndOffset + 12, 46);
         return a.strBytes;
     }},
    {"entries without directory size", ZIP_BAD_ARCHIVE,
     [] { return Patch32([](const ZipTestArchive& a) -> size_t { return a.uEndOffset + 12; }, 0); }},
    {"more entries than the directory holds", ZIP_BAD_ARCHIVE,
     [] { return Patch16([](const ZipTestArchive& a) -> size_t { return a.uEndOffset + 10; }, 60000); }},
    {"central header with a wrong signature", ZIP_BAD_ARCHIVE,
     [] { return Patch32([](const ZipTestArchive& a) -> size_t { return a.uCentralOffset; }, 0x12345678); }},
    {"central name runs past the file", ZIP_BAD_ARCHIVE,
     [] { return Patch16([](const ZipTestArchive& a) -> size_t { return a.uCentralOffset + 28; }, 0xFFFF); }},
    {"central extra field runs past the file", ZIP_BAD_ARCHIVE,
     [] { return Patch16([](const ZipTestArchive& a) -> size_t { return a.uCentralOffset + 30; }, 0xFFF0); }},
    {"local header offset past the file", ZIP_BAD_ARCHIVE,
     [] { return Patch32([](const ZipTestArchive& a) -> size_t { return a.uCentralOffset + 42; }, 0x00FFFFFF); }},
    {"local header with a wrong signature", ZIP_BAD_ARCHIVE,
     [] { return Patch32([](const ZipTestArchive&) -> size_t { return 0; }, 0x04034B51); }},
    {"local method differs from the central one", ZIP_BAD_ARCHIVE,
     [] { return Patch16([](const ZipTestArchive&) -> size_t { return 8; }, 0); }},
    {"local name length differs", ZIP_BAD_ARCHIVE,
     [] { return Patch16([](const ZipTestArchive&) -> size_t { return 26; }, 4); }},
    {"local CRC differs", ZIP_BAD_ARCHIVE, [] { return Patch32([](const ZipTestArchive&) -> size_t { return 14; }, 1); }},
    {"local extra field runs past the file", ZIP_BAD_ARCHIVE, [] {
         ZipTestArchive a = Valid();
         ZipTestPut16(a.strBytes, a.localOffsets[1] + 28, 0xFFFF);
         return a.strBytes;
     }},
    {"unknown compression method", ZIP_BAD_ARCHIVE, [] {
         ZipTestEntry e = ZipTestFile("a", "abc", 0);
         e.uMethod = 12;
         return OneEntry(e);
     }},
    {"entry on another disk of a single file", ZIP_BAD_ARCHIVE, [] {
         ZipTestEntry e = ZipTestFile("a", "abc");
         e.uDisk = 3;
         return OneEntry(e);
     }},
    {"deflate data cut short", ZIP_BUF_ERROR, [] {
         ZipTestEntry e = ZipTestFile("a", ZipTestText(20000, 3));
         e.strStored.resize(e.strStored.size() / 2);
         e.uComprSize = (uint32_t)e.strStored.size();
         return OneEntry(e);
     }},
    {"damaged deflate data", ZIP_DATA_ERROR, [] {
         ZipTestEntry e = ZipTestFile("a", "abc");
         e.strStored = std::string("\xFF\xFF\xFF\xFF\xFF\xFF", 6);
         e.uComprSize = 6;
         return OneEntry(e);
     }},
    {"CRC mismatch", ZIP_BAD_CRC, [] {
         ZipTestEntry e = ZipTestFile("a", ZipTestText(3000, 1));
         e.uCrc ^= 0x80000000;
         return OneEntry(e);
     }},
    {"small zip bomb: data expand past the stated size", ZIP_BAD_ARCHIVE, [] {
         ZipTestEntry e = ZipTestFile("bomb", std::string(10 * 1024 * 1024, '\0'));
         e.uUncomprSize = 1000;
         e.uCrc = ZipTestCrc(std::string(1000, '\0'));
         return OneEntry(e);
     }},
    {"deflate data end before the stated size", ZIP_BAD_ARCHIVE, [] {
         ZipTestEntry e = ZipTestFile("a", "short");
         e.uUncomprSize = 1000000;
         return OneEntry(e);
     }},
    {"stored data shorter than stated", ZIP_BAD_ARCHIVE, [] {
         ZipTestEntry e = ZipTestFile("a", "abc", 0);
         e.uUncomprSize = 100;
         return OneEntry(e);
     }},
    {"descriptor disagrees with the directory", ZIP_BAD_ARCHIVE, [] {
         ZipTestEntry e = ZipTestFile("a", "abc");
         e.uFlag = 8;
         e.strDescriptor = std::string("PK\x07\x08", 4) + std::string(12, '\0');
         return OneEntry(e);
     }},
};

TEST(ZipCoreHostile, EachHostileArchiveGivesItsError)
{
    for (const HostileCase& c : kHostile)
        EXPECT_EQ(FailureCode(c.make()), c.code) << c.fault;
}

// Deterministic damage: every truncation and single-bit flips must end in an error or a
// clean read, never in a crash, a hang or an overrun (the native run has AddressSanitizer).
TEST(ZipCoreHostile, TruncatedAndBitFlippedArchivesNeverCrash)
{
    std::string valid = WriteArchive(
        {{"P1\\a.txt", ZipTestText(3000, 2)}, {"dir", "", 0x10}, {"b", "bee"}, {"\xC4\xD0.bmp", ZipTestBitmap(9, 4, 1)}});
    ASSERT_EQ(ReadArchive(valid).size(), 4u);
    size_t failures = 0;
    for (size_t cut = 0; cut < valid.size(); ++cut)
        failures += FailureCode(valid.substr(0, cut)) != 0;
    EXPECT_EQ(failures, valid.size()) << "every truncation loses the end record or data";
    for (size_t at = 0; at < valid.size(); ++at)
        for (int bit : {0, 3, 7}) {
            std::string flipped = valid;
            flipped[at] = (char)(flipped[at] ^ (1 << bit));
            FailureCode(flipped);
        }
}

} // namespace
