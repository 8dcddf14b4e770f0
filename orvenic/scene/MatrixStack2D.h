// The saved world transforms of a scene's 2D tree (Windows NT family only): a linked stack that
// the push and pop nodes use during paint passes and that lives as long as the scene.
#pragma once
#include <windows.h>

class cMatrixStack2D {
public:
    cMatrixStack2D() = default;
    ~cMatrixStack2D();
    cMatrixStack2D(const cMatrixStack2D&) = delete;
    cMatrixStack2D& operator=(const cMatrixStack2D&) = delete;

    void push(const XFORM& transform);
    // The top transform, taken off; false on an empty stack.
    bool pop(XFORM& transform);
    int count() const { return m_nCount; }
    // Every entry taken off.
    void clear();

private:
    struct Entry {
        Entry* pBelow;
        XFORM transform;
    };
    Entry* m_pTop = nullptr;
    int m_nCount = 0;
};
