// The control point record on files: what is written, what is read back, and the damaged
// records the reader refuses.
#include "SceneTesting.h"

#include "ControlPoint.h"

#include "testing/fwtesting.h"

#include <cstring>

namespace {

class PointFile : public ::testing::Test {
protected:
    CTempFolder m_dir;
};

TEST_F(PointFile, WritesTheRecordAndReadsItBack)
{
    CControlPoint p;
    p.m_fX = 3;
    p.m_fY = -4;
    p.m_nType = 2;
    p.m_fAngle2 = 4.0f;
    p.m_fS = 0.5f;
    CString path = m_dir / "points.bin";
    {
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        p.Write(&file);
        p.Write(&file);
    }
    std::string bytes = AfxTestReadFile(path);
    ASSERT_EQ(bytes.size(), 192u);
    uint8_t record[96];
    p.EncodeRecord(record);
    EXPECT_EQ(bytes.substr(96), std::string((const char*)record, 96));

    CFile file(path, CFile::modeRead);
    CControlPoint a, b;
    a.Read(&file);
    b.Read(&file);
    EXPECT_EQ(a.m_fX, 3.0f);
    EXPECT_EQ(a.m_nType, 2);
    EXPECT_EQ(a.m_fAngle2, 4.0f - 3.1415925f);
    EXPECT_TRUE(a.Equals(b));
    // The file ends here: a third point is a damaged record.
    CControlPoint c;
    c.m_fX = 9;
    EXPECT_THROW(c.Read(&file), CFileException*);
    EXPECT_EQ(c.m_fX, 9.0f);
}

TEST_F(PointFile, DamagedRecordsRaiseAFileException)
{
    CControlPoint p;
    uint8_t record[96];
    p.EncodeRecord(record);
    const uint32_t nan = 0x7FC00000;
    std::string notANumber((const char*)record, 96);
    memcpy(&notANumber[4], &nan, 4);
    for (const std::string& bytes : {std::string((const char*)record, 95), notANumber, std::string()}) {
        CString path = m_dir / "bad.bin";
        ASSERT_TRUE(AfxTestWriteFile(path, bytes));
        CFile file(path, CFile::modeRead);
        CControlPoint q;
        q.m_fY = 7;
        try {
            q.Read(&file);
            ADD_FAILURE() << "read " << bytes.size() << " bytes";
        } catch (CFileException* e) {
            EXPECT_EQ(e->m_strFileName, path);
            e->Delete();
        }
        EXPECT_EQ(q.m_fY, 7.0f);
    }
}

} // namespace
