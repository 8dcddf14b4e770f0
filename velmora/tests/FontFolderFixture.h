// The layout fonts written to a temporary folder: English.shx and the big font Big.shx, the
// folder named by a path that ends in a backslash, as the exports take it.
#pragma once
#include "ShxFixtures.h"
#include "testing/fwtesting.h"

#include <gtest/gtest.h>

class FontFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxTestWriteFile(m_temp / "English.shx", shxtest::LayoutBaseFont()));
        ASSERT_TRUE(AfxTestWriteFile(m_temp / "Big.shx", shxtest::LayoutBigFont()));
        m_strFolder = m_temp.Path() + "\\";
    }
    CTempFolder m_temp;
    CString m_strFolder;
};
