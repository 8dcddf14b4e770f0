#include "ZipTreeFixtures.h"
#include "ZipFixtures.h"
#include "testing/fwtesting.h"

void ZipTestAddTree(CZipArchiver& zip, const CString& folder)
{
    CString root = folder;
    root.TrimRight("\\");
    CStringArray subFolders;
    CFileFind find;
    BOOL more = find.FindFile(root + "\\*");
    while (more) {
        more = find.FindNextFile();
        if (find.IsDots())
            continue;
        if (find.IsDirectory())
            subFolders.Add(find.GetFilePath());
        else
            zip.AddNewFile(find.GetFilePath(), 2, 65535);
    }
    find.Close();
    for (INT_PTR i = 0; i < subFolders.GetSize(); ++i) {
        zip.AddNewFile(subFolders[i], 2, 65535);
        ZipTestAddTree(zip, subFolders[i]);
    }
}

void ZipTestExtractAll(CZipArchiver& zip, const CString& target, int nSkip)
{
    for (int i = 0; i < zip.GetCount(); ++i) {
        CZipEntryHeader header;
        zip.GetFileInfo(header, (WORD)i);
        CString name(header.m_strFileName.c_str());
        if (name.GetLength() > nSkip)
            zip.ExtractFile(name.Mid(nSkip), (WORD)i, target, 65535);
    }
}

namespace {
void Collect(const CString& root, const CString& relative, std::map<std::string, std::string>& out)
{
    CFileFind find;
    BOOL more = find.FindFile(root + relative + "\\*");
    while (more) {
        more = find.FindNextFile();
        if (find.IsDots())
            continue;
        CString name = relative + "\\" + find.GetFileName();
        if (find.IsDirectory()) {
            out[(LPCTSTR)(name + "\\")] = "<folder>";
            Collect(root, name, out);
        } else {
            out[(LPCTSTR)name] = AfxTestReadFile(root + name);
        }
    }
}
} // namespace

std::map<std::string, std::string> ZipTestReadTree(const CString& root)
{
    std::map<std::string, std::string> tree;
    Collect(root, "", tree);
    return tree;
}

bool ZipTestSameTree(const CString& a, const CString& b, CString& difference)
{
    std::map<std::string, std::string> left = ZipTestReadTree(a), right = ZipTestReadTree(b);
    for (const auto& l : left) {
        auto r = right.find(l.first);
        if (r == right.end() || r->second != l.second) {
            difference = l.first.c_str();
            return false;
        }
    }
    for (const auto& r : right)
        if (left.find(r.first) == left.end()) {
            difference = r.first.c_str();
            return false;
        }
    return true;
}

void ZipTestMakeTree(const CString& folder, int nFiles, size_t nBytes)
{
    AfxCreateFolderPath(folder);
    const char* const kinds[] = {"front", "back", "sleeve", "\xC4\xD0\xD7\xB0"};
    size_t each = nBytes / (size_t)(nFiles > 0 ? nFiles : 1);
    for (int i = 0; i < nFiles; ++i) {
        CString sub = folder + "\\" + kinds[i % 4];
        AfxCreateFolder(sub);
        CString path;
        if (i % 2 == 0) {
            path.Format("%s\\piece%03d.txt", (LPCTSTR)sub, i);
            AfxTestWriteFile(path, ZipTestText(each * 6 / 10, (unsigned)i));
        } else {
            int side = 1;
            while ((size_t)side * side * 3 < each * 14 / 10)
                ++side;
            path.Format("%s\\style%03d.bmp", (LPCTSTR)sub, i);
            AfxTestWriteFile(path, ZipTestBitmap(side, side, (unsigned)i));
        }
    }
}
