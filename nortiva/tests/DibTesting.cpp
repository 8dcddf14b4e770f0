#include "DibTesting.h"

HDIB ToHandle(const dibtest::Bytes& bytes)
{
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes.empty() ? 1 : bytes.size());
    void* p = GlobalLock(h);
    if (!bytes.empty())
        memcpy(p, bytes.data(), bytes.size());
    GlobalUnlock(h);
    return h;
}

dibtest::Bytes FromHandle(HDIB h)
{
    if (h == nullptr)
        return dibtest::Bytes();
    const uint8_t* p = static_cast<const uint8_t*>(GlobalLock(h));
    dibtest::Bytes b(p, p + GlobalSize(h));
    GlobalUnlock(h);
    return b;
}

std::vector<std::string> NortivaTest::Texts()
{
    std::vector<std::string> texts;
    for (const CMessageBoxScript::Box& box : m_boxes.Boxes()) {
        EXPECT_EQ(box.caption, CString("Orvenic Error Message"));
        EXPECT_EQ(box.type, UINT(MB_OK | MB_SETFOREGROUND));
        EXPECT_EQ(box.owner, nullptr);
        texts.push_back((LPCTSTR)box.text);
    }
    return texts;
}

bool NortivaTest::WriteFile(LPCTSTR name, const dibtest::Bytes& bytes) const
{
    return AfxTestWriteFile(File(name), std::string(bytes.begin(), bytes.end()));
}

dibtest::Bytes NortivaTest::ReadFile(LPCTSTR name) const
{
    std::string s = AfxTestReadFile(File(name));
    return dibtest::Bytes(s.begin(), s.end());
}
