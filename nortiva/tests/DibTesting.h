// Helpers of the library's tests under Wine: blocks to handles and back, and a fixture that
// answers every box and gives a fresh folder.
#pragma once
#include "DibFixtures.h"
#include "Nortiva.h"
#include "testing/fwtesting.h"

#include <gtest/gtest.h>

// A global block holding these bytes; the test frees it with CDibHandle.
HDIB ToHandle(const dibtest::Bytes& bytes);
dibtest::Bytes FromHandle(HDIB h);

// Frees the block it holds at the end of the scope.
class CDibHandle {
public:
    explicit CDibHandle(HDIB h = nullptr) : m_h(h) {}
    explicit CDibHandle(const dibtest::Bytes& bytes) : m_h(ToHandle(bytes)) {}
    ~CDibHandle()
    {
        if (m_h != nullptr)
            GlobalFree(m_h);
    }
    CDibHandle(const CDibHandle&) = delete;
    CDibHandle& operator=(const CDibHandle&) = delete;
    operator HDIB() const { return m_h; }
    dibtest::Bytes Bytes() const { return FromHandle(m_h); }

private:
    HDIB m_h;
};

class NortivaTest : public ::testing::Test {
protected:
    // The texts of the boxes shown so far; each must carry the library's title and style.
    std::vector<std::string> Texts();
    void Clear() { m_boxes.Clear(); }
    CString File(LPCTSTR name) const { return m_folder / name; }
    bool WriteFile(LPCTSTR name, const dibtest::Bytes& bytes) const;
    dibtest::Bytes ReadFile(LPCTSTR name) const;

    CMessageBoxScript m_boxes;
    CTempFolder m_folder;
};
