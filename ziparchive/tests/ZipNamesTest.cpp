#include "core/ZipNames.h"

#include <gtest/gtest.h>

namespace {

// A GBK character whose trail byte is a backslash.
const char kTrail5C[] = "\xD7\x5C";

struct SplitCase {
    const char* path;
    const char* drive;
    const char* dir;
    const char* name;
    const char* ext;
};

const SplitCase kSplits[] = {
    {"c:\\x\\P1\\a.dat", "c:", "\\x\\P1\\", "a", ".dat"},
    {"a.tar.gz", "", "", "a.tar", ".gz"},
    {"c:\\x.y\\name", "c:", "\\x.y\\", "name", ""},
    {"\\\\srv\\share\\f.txt", "", "\\\\srv\\share\\", "f", ".txt"},
    {"c:/x/a.b", "c:", "/x/", "a", ".b"},
    {"c:", "c:", "", "", ""},
    {"c:\\x\\\xD7\x5C.dat", "c:", "\\x\\", "\xD7\x5C", ".dat"},
};

TEST(ZipNames, SplitsPathsLikeTheRuntimeLibrary)
{
    for (const SplitCase& c : kSplits) {
        ZipPathParts p = ZipSplitPath(c.path);
        EXPECT_EQ(p.strDrive, c.drive) << c.path;
        EXPECT_EQ(p.strDir, c.dir) << c.path;
        EXPECT_EQ(p.strName, c.name) << c.path;
        EXPECT_EQ(p.strExt, c.ext) << c.path;
    }
}

TEST(ZipNames, PathWithoutDriveDropsDriveAndLeadingSeparators)
{
    const std::pair<const char*, const char*> cases[] = {
        {"c:\\x\\P1\\a.dat", "x\\P1\\a.dat"}, {"c:\\tavotemp\\sub", "tavotemp\\sub"},
        {"\\\\srv\\s\\f", "srv\\s\\f"},       {"c:\\", ""},
        {"rel\\f", "rel\\f"},                 {"c:\\\xD7\x5C\\f", "\xD7\x5C\\f"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZipPathWithoutDrive(c.first), c.second) << c.first;
}

TEST(ZipNames, ReplacingSeparatorsLeavesTrailBytesAlone)
{
    std::string name = std::string("a\\") + kTrail5C + "\\b";
    EXPECT_EQ(ZipReplaceChar(name, '\\', '/'), std::string("a/") + kTrail5C + "/b");
    EXPECT_EQ(ZipReplaceChar(ZipReplaceChar(name, '\\', '/'), '/', '\\'), name);
}

struct NameCase {
    const char* why;
    const char* name;
    bool safe;
};

const NameCase kNames[] = {
    {"plain file", "a.txt", true},
    {"file in a folder", "P1\\a.dat", true},
    {"folder entry of another tool", "dir/", true},
    {"dots inside a name", "a..b", true},
    {"name starting with a dot", ".hidden", true},
    {"trail byte that looks like a separator", "\xD7\x5C\\x", true},
    {"doubled separator", "a\\\\b", true},
    {"empty", "", false},
    {"absolute with backslash", "\\a", false},
    {"absolute with slash", "/a", false},
    {"network path", "\\\\srv\\s\\a", false},
    {"drive and root", "c:\\a", false},
    {"drive-relative", "c:a", false},
    {"colon of a stream name", "a:b", false},
    {"parent alone", "..", false},
    {"parent first", "..\\a", false},
    {"parents in the middle", "a\\..\\..\\b", false},
    {"parent with slashes", "a/../b", false},
    {"current folder", ".", false},
    {"current folder first", ".\\a", false},
    {"current folder in the middle", "a\\.\\b", false},
    {"three dots", "...", false},
    {"dots and blanks read as parent", "a\\.. \\b", false},
    {"parent at the end", "a\\..", false},
};

TEST(ZipNames, SafeRelativeNamesFollowTheTraversalRule)
{
    for (const NameCase& c : kNames)
        EXPECT_EQ(ZipIsSafeRelativeName(c.name), c.safe) << c.why;
}

struct InsideCase {
    const char* why;
    const char* path;
    const char* folder;
    bool inside;
};

const InsideCase kInside[] = {
    {"child", "c:\\t\\a", "c:\\t", true},
    {"folder with separator", "c:\\t\\a", "c:\\t\\", true},
    {"other letter case", "C:\\T\\a", "c:\\t", true},
    {"drive root", "c:\\a", "c:\\", true},
    {"sibling sharing a prefix", "c:\\tx\\a", "c:\\t", false},
    {"the folder itself", "c:\\t", "c:\\t", false},
    {"the folder with separator", "c:\\t\\", "c:\\t", false},
    {"other drive", "d:\\t\\a", "c:\\t", false},
    {"device path", "\\\\.\\CON", "c:\\t", false},
    {"prefix ends inside a character", "c:\\\xD7\x5C\\a", "c:\\\xD7", false},
};

TEST(ZipNames, InsideMeansUnderTheFolderAtASeparator)
{
    for (const InsideCase& c : kInside)
        EXPECT_EQ(ZipPathIsInside(c.path, c.folder), c.inside) << c.why;
}

} // namespace
