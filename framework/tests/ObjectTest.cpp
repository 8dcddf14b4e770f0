#include "fw.h"
#include "testing/fwtesting.h"

#include <gtest/gtest.h>

class CShape : public CObject {
    DECLARE_DYNCREATE(CShape)
public:
    int m_nSides = 0;
};
IMPLEMENT_DYNCREATE(CShape, CObject)

class CSquare : public CShape {
    DECLARE_DYNCREATE(CSquare)
public:
    CSquare() { m_nSides = 4; }
};
IMPLEMENT_DYNCREATE(CSquare, CShape)

TEST(CObject, RuntimeClassAndDynamicCreation)
{
    const CRuntimeClass* rc = CRuntimeClass::FromName("CSquare");
    ASSERT_EQ(rc, RUNTIME_CLASS(CSquare));
    CObject* o = rc->CreateObject();
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(o->IsKindOf(RUNTIME_CLASS(CShape)));
    EXPECT_TRUE(o->IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(o->IsKindOf(RUNTIME_CLASS(CFile)));
    CShape* s = DYNAMIC_DOWNCAST(CShape, o);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->m_nSides, 4);
    EXPECT_EQ(DYNAMIC_DOWNCAST(CFile, o), nullptr);
    delete o;
}

static int g_nDeleted;
class CCountedException : public CException {
public:
    ~CCountedException() override { ++g_nDeleted; }
};

TEST(CException, CatchMacrosDeleteUnlessThrownOn)
{
    g_nDeleted = 0;
    bool caught = false;
    TRY
    {
        throw new CCountedException;
    }
    CATCH(CException, e)
    {
        caught = true;
    }
    END_CATCH
    EXPECT_TRUE(caught);
    EXPECT_EQ(g_nDeleted, 1);

    try {
        TRY
        {
            throw new CCountedException;
        }
        CATCH(CException, e)
        {
            THROW_LAST();
        }
        END_CATCH
    } catch (CException* e) {
        EXPECT_EQ(g_nDeleted, 1); // still alive after the rethrow
        e->Delete();
    }
    EXPECT_EQ(g_nDeleted, 2);
}

TEST(CException, ReportErrorShowsTheMessage)
{
    CMessageBoxScript boxes;
    CFileException e(CFileException::diskFull, -1, "C:\\x.zip");
    e.ReportError();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, CString("Disk full while accessing C:\\x.zip."));
    CMemoryException m;
    m.ReportError();
    EXPECT_EQ(boxes.Boxes()[1].text, CString("Out of memory."));
}
