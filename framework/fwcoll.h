// Collections: CArray, CList and CMap templates and the named collections built on them.
#pragma once
#include "fwobject.h"
#include "fwstring.h"

#include <utility>
#include <vector>

struct __POSITION {};
typedef __POSITION* POSITION;
#define BEFORE_START_POSITION ((POSITION)-1L)

template <class TYPE, class ARG_TYPE = const TYPE&> class CArray : public CObject {
public:
    CArray() : m_nGrowBy(0) {}
    INT_PTR GetSize() const { return (INT_PTR)m_data.size(); }
    INT_PTR GetCount() const { return (INT_PTR)m_data.size(); }
    BOOL IsEmpty() const { return m_data.empty(); }
    INT_PTR GetUpperBound() const { return (INT_PTR)m_data.size() - 1; }
    void SetSize(INT_PTR nNewSize, INT_PTR nGrowBy = -1)
    {
        if (nGrowBy >= 0)
            m_nGrowBy = nGrowBy;
        if (nNewSize < 0)
            nNewSize = 0;
        m_data.resize((size_t)nNewSize);
    }
    void FreeExtra() { m_data.shrink_to_fit(); }
    void RemoveAll() { m_data.clear(); }
    const TYPE& GetAt(INT_PTR i) const { return m_data[(size_t)i]; }
    TYPE& GetAt(INT_PTR i) { return m_data[(size_t)i]; }
    void SetAt(INT_PTR i, ARG_TYPE e) { m_data[(size_t)i] = e; }
    TYPE& ElementAt(INT_PTR i) { return m_data[(size_t)i]; }
    const TYPE& ElementAt(INT_PTR i) const { return m_data[(size_t)i]; }
    const TYPE* GetData() const { return m_data.empty() ? nullptr : m_data.data(); }
    TYPE* GetData() { return m_data.empty() ? nullptr : m_data.data(); }
    void SetAtGrow(INT_PTR i, ARG_TYPE e)
    {
        if (i >= GetSize())
            m_data.resize((size_t)i + 1);
        m_data[(size_t)i] = e;
    }
    INT_PTR Add(ARG_TYPE e)
    {
        m_data.push_back(e);
        return GetSize() - 1;
    }
    INT_PTR Append(const CArray& src)
    {
        INT_PTR old = GetSize();
        m_data.insert(m_data.end(), src.m_data.begin(), src.m_data.end());
        return old;
    }
    void Copy(const CArray& src)
    {
        if (this != &src)
            m_data = src.m_data;
    }
    const TYPE& operator[](INT_PTR i) const { return m_data[(size_t)i]; }
    TYPE& operator[](INT_PTR i) { return m_data[(size_t)i]; }
    void InsertAt(INT_PTR nIndex, ARG_TYPE e, INT_PTR nCount = 1)
    {
        if (nCount <= 0)
            return;
        if (nIndex >= GetSize())
            m_data.resize((size_t)nIndex);
        TYPE copy(e); // e may refer into the array
        m_data.insert(m_data.begin() + nIndex, (size_t)nCount, copy);
    }
    void InsertAt(INT_PTR nStartIndex, const CArray* pNewArray)
    {
        if (pNewArray == nullptr || pNewArray->IsEmpty())
            return;
        std::vector<TYPE> copy(pNewArray->m_data);
        if (nStartIndex >= GetSize())
            m_data.resize((size_t)nStartIndex);
        m_data.insert(m_data.begin() + nStartIndex, copy.begin(), copy.end());
    }
    void RemoveAt(INT_PTR nIndex, INT_PTR nCount = 1)
    {
        if (nIndex < 0 || nCount <= 0 || nIndex >= GetSize())
            return;
        if (nCount > GetSize() - nIndex)
            nCount = GetSize() - nIndex;
        m_data.erase(m_data.begin() + nIndex, m_data.begin() + nIndex + nCount);
    }

protected:
    std::vector<TYPE> m_data;
    INT_PTR m_nGrowBy;
};

template <class TYPE, class ARG_TYPE = const TYPE&> class CList : public CObject {
    struct CNode {
        CNode* pNext;
        CNode* pPrev;
        TYPE data;
    };

public:
    CList() : m_pHead(nullptr), m_pTail(nullptr), m_nCount(0) {}
    explicit CList(INT_PTR) : CList() {}
    ~CList() override { RemoveAll(); }

    INT_PTR GetCount() const { return m_nCount; }
    INT_PTR GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    TYPE& GetHead() { return m_pHead->data; }
    const TYPE& GetHead() const { return m_pHead->data; }
    TYPE& GetTail() { return m_pTail->data; }
    const TYPE& GetTail() const { return m_pTail->data; }

    TYPE RemoveHead()
    {
        CNode* n = m_pHead;
        TYPE v = n->data;
        Unlink(n);
        return v;
    }
    TYPE RemoveTail()
    {
        CNode* n = m_pTail;
        TYPE v = n->data;
        Unlink(n);
        return v;
    }
    POSITION AddHead(ARG_TYPE e) { return InsertBefore((POSITION)m_pHead, e); }
    POSITION AddTail(ARG_TYPE e) { return InsertAfter((POSITION)m_pTail, e); }
    void AddHead(CList* pNewList)
    {
        for (POSITION p = pNewList->GetTailPosition(); p;)
            AddHead(pNewList->GetPrev(p));
    }
    void AddTail(CList* pNewList)
    {
        for (POSITION p = pNewList->GetHeadPosition(); p;)
            AddTail(pNewList->GetNext(p));
    }
    void RemoveAll()
    {
        CNode* n = m_pHead;
        while (n) {
            CNode* next = n->pNext;
            delete n;
            n = next;
        }
        m_pHead = m_pTail = nullptr;
        m_nCount = 0;
    }

    POSITION GetHeadPosition() const { return (POSITION)m_pHead; }
    POSITION GetTailPosition() const { return (POSITION)m_pTail; }
    TYPE& GetNext(POSITION& rPosition)
    {
        CNode* n = (CNode*)rPosition;
        rPosition = (POSITION)n->pNext;
        return n->data;
    }
    const TYPE& GetNext(POSITION& rPosition) const
    {
        CNode* n = (CNode*)rPosition;
        rPosition = (POSITION)n->pNext;
        return n->data;
    }
    TYPE& GetPrev(POSITION& rPosition)
    {
        CNode* n = (CNode*)rPosition;
        rPosition = (POSITION)n->pPrev;
        return n->data;
    }
    const TYPE& GetPrev(POSITION& rPosition) const
    {
        CNode* n = (CNode*)rPosition;
        rPosition = (POSITION)n->pPrev;
        return n->data;
    }
    TYPE& GetAt(POSITION position) { return ((CNode*)position)->data; }
    const TYPE& GetAt(POSITION position) const { return ((CNode*)position)->data; }
    void SetAt(POSITION pos, ARG_TYPE e) { ((CNode*)pos)->data = e; }
    void RemoveAt(POSITION position) { Unlink((CNode*)position); }

    // A null position inserts at the head (before) or at the tail (after).
    POSITION InsertBefore(POSITION position, ARG_TYPE e)
    {
        CNode* at = position ? (CNode*)position : m_pHead;
        CNode* n = new CNode{at, at ? at->pPrev : nullptr, e};
        if (n->pPrev)
            n->pPrev->pNext = n;
        else
            m_pHead = n;
        if (at)
            at->pPrev = n;
        else
            m_pTail = n;
        ++m_nCount;
        return (POSITION)n;
    }
    POSITION InsertAfter(POSITION position, ARG_TYPE e)
    {
        CNode* at = position ? (CNode*)position : m_pTail;
        CNode* n = new CNode{at ? at->pNext : nullptr, at, e};
        if (n->pNext)
            n->pNext->pPrev = n;
        else
            m_pTail = n;
        if (at)
            at->pNext = n;
        else
            m_pHead = n;
        ++m_nCount;
        return (POSITION)n;
    }
    POSITION Find(ARG_TYPE searchValue, POSITION startAfter = nullptr) const
    {
        CNode* n = startAfter ? ((CNode*)startAfter)->pNext : m_pHead;
        for (; n; n = n->pNext)
            if (n->data == searchValue)
                return (POSITION)n;
        return nullptr;
    }
    POSITION FindIndex(INT_PTR nIndex) const
    {
        if (nIndex < 0 || nIndex >= m_nCount)
            return nullptr;
        CNode* n = m_pHead;
        while (nIndex--)
            n = n->pNext;
        return (POSITION)n;
    }

private:
    void Unlink(CNode* n)
    {
        if (n->pPrev)
            n->pPrev->pNext = n->pNext;
        else
            m_pHead = n->pNext;
        if (n->pNext)
            n->pNext->pPrev = n->pPrev;
        else
            m_pTail = n->pPrev;
        delete n;
        --m_nCount;
    }
    CNode* m_pHead;
    CNode* m_pTail;
    INT_PTR m_nCount;
};

template <class ARG_KEY> inline UINT HashKey(ARG_KEY key) { return (UINT)(((ULONG_PTR)key) >> 4); }
inline UINT HashKey(LPCTSTR key)
{
    UINT nHash = 0;
    while (key && *key)
        nHash = (nHash << 5) + nHash + (unsigned char)*key++;
    return nHash;
}
inline UINT HashKey(const CString& key) { return HashKey((LPCTSTR)key); }
inline UINT HashKey(WORD key) { return key; }
inline UINT HashKey(UINT key) { return key; }
inline UINT HashKey(int key) { return (UINT)key; }
inline UINT HashKey(DWORD key) { return (UINT)key; }

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE> class CMap : public CObject {
    struct CAssoc {
        CAssoc* pNext;
        UINT nHashValue;
        KEY key;
        VALUE value;
    };

public:
    explicit CMap(INT_PTR = 10) : m_nHashTableSize(17), m_nCount(0) {}
    ~CMap() override { RemoveAll(); }

    INT_PTR GetCount() const { return m_nCount; }
    INT_PTR GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    BOOL Lookup(ARG_KEY key, VALUE& rValue) const
    {
        const CAssoc* a = Find(key);
        if (a == nullptr)
            return FALSE;
        rValue = a->value;
        return TRUE;
    }
    VALUE& operator[](ARG_KEY key)
    {
        CAssoc* a = Find(key);
        if (a != nullptr)
            return a->value;
        if (m_table.empty())
            m_table.assign(m_nHashTableSize, nullptr);
        UINT h = HashKey(key);
        a = new CAssoc{m_table[h % m_nHashTableSize], h, KEY(key), VALUE()};
        m_table[h % m_nHashTableSize] = a;
        ++m_nCount;
        return a->value;
    }
    void SetAt(ARG_KEY key, ARG_VALUE newValue) { (*this)[key] = newValue; }
    BOOL RemoveKey(ARG_KEY key)
    {
        if (m_table.empty())
            return FALSE;
        UINT h = HashKey(key);
        CAssoc** pp = &m_table[h % m_nHashTableSize];
        for (CAssoc* a = *pp; a; pp = &a->pNext, a = a->pNext) {
            if (a->key == key) {
                *pp = a->pNext;
                delete a;
                --m_nCount;
                return TRUE;
            }
        }
        return FALSE;
    }
    void RemoveAll()
    {
        for (CAssoc* a : m_table)
            while (a) {
                CAssoc* next = a->pNext;
                delete a;
                a = next;
            }
        m_table.clear();
        m_nCount = 0;
    }
    POSITION GetStartPosition() const { return m_nCount == 0 ? nullptr : BEFORE_START_POSITION; }
    void GetNextAssoc(POSITION& rNextPosition, KEY& rKey, VALUE& rValue) const
    {
        CAssoc* a = (CAssoc*)rNextPosition;
        if (rNextPosition == BEFORE_START_POSITION) {
            a = nullptr;
            for (size_t b = 0; b < m_table.size() && a == nullptr; ++b)
                a = m_table[b];
        }
        rKey = a->key;
        rValue = a->value;
        CAssoc* next = a->pNext;
        for (size_t b = (a->nHashValue % m_nHashTableSize) + 1; next == nullptr && b < m_table.size(); ++b)
            next = m_table[b];
        rNextPosition = (POSITION)next;
    }
    UINT GetHashTableSize() const { return m_nHashTableSize; }
    void InitHashTable(UINT hashSize, BOOL = TRUE)
    {
        if (m_nCount == 0 && hashSize > 0)
            m_nHashTableSize = hashSize;
    }

private:
    CAssoc* Find(ARG_KEY key) const
    {
        if (m_table.empty())
            return nullptr;
        UINT h = HashKey(key);
        for (CAssoc* a = m_table[h % m_nHashTableSize]; a; a = a->pNext)
            if (a->key == key)
                return a;
        return nullptr;
    }
    std::vector<CAssoc*> m_table;
    UINT m_nHashTableSize;
    INT_PTR m_nCount;
};

class CPtrArray : public CArray<void*, void*> {};
class CObArray : public CArray<CObject*, CObject*> {};
class CByteArray : public CArray<BYTE, BYTE> {};
class CWordArray : public CArray<WORD, WORD> {};
class CDWordArray : public CArray<DWORD, DWORD> {};
class CUIntArray : public CArray<UINT, UINT> {};
class CStringArray : public CArray<CString, const CString&> {};

class CPtrList : public CList<void*, void*> {};
class CObList : public CList<CObject*, CObject*> {};
class CStringList : public CList<CString, const CString&> {};

class CMapStringToPtr : public CMap<CString, LPCTSTR, void*, void*> {};
class CMapStringToOb : public CMap<CString, LPCTSTR, CObject*, CObject*> {};
class CMapStringToString : public CMap<CString, LPCTSTR, CString, LPCTSTR> {};
class CMapPtrToPtr : public CMap<void*, void*, void*, void*> {};
class CMapPtrToWord : public CMap<void*, void*, WORD, WORD> {};
class CMapWordToPtr : public CMap<WORD, WORD, void*, void*> {};
class CMapWordToOb : public CMap<WORD, WORD, CObject*, CObject*> {};

// Typed views of the pointer collections.
template <class BASE_CLASS, class TYPE> class CTypedPtrArray : public BASE_CLASS {
public:
    TYPE GetAt(INT_PTR i) const { return (TYPE)BASE_CLASS::GetAt(i); }
    TYPE& ElementAt(INT_PTR i) { return (TYPE&)BASE_CLASS::ElementAt(i); }
    void SetAt(INT_PTR i, TYPE p) { BASE_CLASS::SetAt(i, p); }
    void SetAtGrow(INT_PTR i, TYPE p) { BASE_CLASS::SetAtGrow(i, p); }
    INT_PTR Add(TYPE p) { return BASE_CLASS::Add(p); }
    void InsertAt(INT_PTR i, TYPE p, INT_PTR n = 1) { BASE_CLASS::InsertAt(i, p, n); }
    TYPE operator[](INT_PTR i) const { return (TYPE)BASE_CLASS::GetAt(i); }
    TYPE& operator[](INT_PTR i) { return (TYPE&)BASE_CLASS::ElementAt(i); }
};

template <class BASE_CLASS, class TYPE> class CTypedPtrList : public BASE_CLASS {
public:
    TYPE& GetHead() { return (TYPE&)BASE_CLASS::GetHead(); }
    TYPE GetHead() const { return (TYPE)BASE_CLASS::GetHead(); }
    TYPE& GetTail() { return (TYPE&)BASE_CLASS::GetTail(); }
    TYPE GetTail() const { return (TYPE)BASE_CLASS::GetTail(); }
    TYPE RemoveHead() { return (TYPE)BASE_CLASS::RemoveHead(); }
    TYPE RemoveTail() { return (TYPE)BASE_CLASS::RemoveTail(); }
    POSITION AddHead(TYPE p) { return BASE_CLASS::AddHead(p); }
    POSITION AddTail(TYPE p) { return BASE_CLASS::AddTail(p); }
    TYPE& GetNext(POSITION& pos) { return (TYPE&)BASE_CLASS::GetNext(pos); }
    TYPE GetNext(POSITION& pos) const { return (TYPE)BASE_CLASS::GetNext(pos); }
    TYPE& GetPrev(POSITION& pos) { return (TYPE&)BASE_CLASS::GetPrev(pos); }
    TYPE GetPrev(POSITION& pos) const { return (TYPE)BASE_CLASS::GetPrev(pos); }
    TYPE& GetAt(POSITION pos) { return (TYPE&)BASE_CLASS::GetAt(pos); }
    TYPE GetAt(POSITION pos) const { return (TYPE)BASE_CLASS::GetAt(pos); }
    void SetAt(POSITION pos, TYPE p) { BASE_CLASS::SetAt(pos, p); }
};
