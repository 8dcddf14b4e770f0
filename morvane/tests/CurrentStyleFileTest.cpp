// gar.sys as Morvane writes it and every program's start-up reads it back.
#include "core/CurrentStyleFile.h"
#include "core/LoginFiles.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CurrentStyleFile, WhatFitsReadsBackAsWrittenAndOneByteMoreDoesNot)
{
    const std::string k15Chinese = "一二三四五六七八九十百千万亿兆"; // 30 bytes in GBK
    ASSERT_EQ(k15Chinese.size(), 30u);
    const struct {
        const char* name;
        std::string styleName, styleType;
        bool fits;
    } cases[] = {
        {"15 Chinese characters each", k15Chinese, k15Chinese, true},
        {"a name of 31 bytes", k15Chinese + "A", "Jacket", false},
        {"a type of 16 Chinese characters", "Coat", k15Chinese + "一", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CurrentStyleTextsFit(c.styleName, c.styleType), c.fits) << c.name;
        std::string bytes = CurrentStyleFileBytes(c.styleName, c.styleType);
        login::CurrentStyle read = login::ReadCurrentStyle(bytes.data(), bytes.size());
        EXPECT_EQ(read.name == c.styleName && read.type == c.styleType, c.fits) << c.name;
    }
}

} // namespace
