// Test helpers: a copy of the generated style database with the start-up record pointed at it.
#pragma once
#include "TestTree.h"
#include "app/MorvaneState.h"

#include <string>
#include <vector>

void SetTestDriverFile(int nDriverFile);

// The fixture tree of that name, copied; the start-up record names its folders and the
// current style 连衣裙 of type 女装, as the start-up steps would find them.
class CDatabaseTree : public CTestTree {
public:
    explicit CDatabaseTree(LPCTSTR lpszFixture = "database");
    ~CDatabaseTree();
    // A path below the pattern folder.
    CString Pattern(LPCTSTR lpszRelative) const;
};

// What the size program's stand-in (garment\size.exe beside the data root) was started with,
// once it has written it.
std::string StandInCommand(const CDatabaseTree& tree);

// Every entry below the folder, sorted: "<path>=<bytes>" for a file, "<path>\" for a folder
// and "<path>@" for a link, which is not followed. Paths are relative to the folder.
std::vector<CString> FolderListing(LPCTSTR lpszFolder);
