// CSArray: a growable array kept in a doubly linked list of fixed-size blocks, so appending
// never moves an element, with a cursor on the block of the last lookup so that a walk by
// increasing index costs one block step per block.
// Portable: no Windows headers.
#pragma once
#include <cassert>
#include <cstdint>
#include <new>

template <class T>
struct CSArrayBlock {
    CSArrayBlock* prev;
    T* items;
    uint16_t count; // elements in use, always the leading ones
    CSArrayBlock* next;
};

template <class T>
class CSArray {
public:
    typedef CSArrayBlock<T> Block;

    explicit CSArray(int nBlockSize)
        : cursorBase(-1), count(0), blockSize((uint16_t)nBlockSize), freeSlots(0), wastePercent(10),
          cursorBlock(nullptr), firstBlock(nullptr), lastBlock(nullptr)
    {
    }
    CSArray(const CSArray&) = delete;
    CSArray& operator=(const CSArray&) = delete;

    virtual ~CSArray() { FreeBlocks(); }

    // True when the free slots beyond one block's worth exceed wastePercent of the elements.
    virtual bool NeedsCompaction() const
    {
        return freeSlots >= blockSize && (uint32_t)wastePercent * count < (freeSlots - blockSize) * 100u;
    }

    // Appends a copy; the new index, or -1 (array unchanged) when no block can be had.
    int Add(const T& value)
    {
        if (blockSize == 0)
            return -1;
        if (firstBlock == nullptr) {
            Block* p = AllocBlock();
            if (p == nullptr)
                return -1;
            p->items[0] = value;
            p->count = 1;
            firstBlock = lastBlock = cursorBlock = p;
            cursorBase = 0;
            count = 1;
            freeSlots = blockSize - 1u;
            return 0;
        }
        if (lastBlock->count == blockSize) {
            Block* p = AllocBlock();
            if (p == nullptr)
                return -1;
            p->prev = lastBlock;
            lastBlock->next = p;
            lastBlock = p;
            freeSlots += blockSize;
        }
        lastBlock->items[lastBlock->count++] = value;
        ++count;
        --freeSlots;
        cursorBlock = lastBlock;
        cursorBase = (int32_t)(count - lastBlock->count);
        return (int)(count - 1);
    }

    // Add, refusing the value 0 and a value equal to the last element.
    int AddUnique(const T& value)
    {
        if (value == T())
            return -1;
        if (lastBlock != nullptr && lastBlock->items[lastBlock->count - 1] == value)
            return -1;
        return Add(value);
    }

    T GetAt(uint32_t index) const
    {
        assert(index < count);
        if (index >= count)
            return T();
        const Block* p = FindBlock(index);
        return p->items[index - (uint32_t)cursorBase];
    }

    // Address inside its block, valid until the array changes; null for a bad index.
    T* ElementAt(uint32_t index)
    {
        assert(index < count);
        if (index >= count)
            return nullptr;
        Block* p = FindBlock(index);
        return &p->items[index - (uint32_t)cursorBase];
    }

    uint32_t GetSize() const { return count; }

    bool SetAt(uint32_t index, const T& value)
    {
        if (index >= count)
            return false;
        Block* p = FindBlock(index);
        p->items[index - (uint32_t)cursorBase] = value;
        return true;
    }

    // Grows to n default elements; never shrinks.
    bool SetSize(uint32_t n)
    {
        if (count >= n || blockSize == 0)
            return false;
        if (lastBlock != nullptr && lastBlock->count < blockSize) {
            uint32_t nFree = blockSize - lastBlock->count;
            uint32_t nTake = n - count < nFree ? n - count : nFree;
            // Slots emptied by RemoveAt still hold old values.
            for (uint32_t i = 0; i < nTake; ++i)
                lastBlock->items[lastBlock->count + i] = T();
            lastBlock->count = (uint16_t)(lastBlock->count + nTake);
            count += nTake;
            freeSlots -= nTake;
        }
        while (count < n) {
            Block* p = AllocBlock();
            if (p == nullptr)
                return false;
            uint32_t nTake = n - count < blockSize ? n - count : blockSize;
            p->count = (uint16_t)nTake;
            if (firstBlock == nullptr) {
                firstBlock = lastBlock = cursorBlock = p;
                cursorBase = 0;
            } else {
                p->prev = lastBlock;
                lastBlock->next = p;
                lastBlock = p;
            }
            count += nTake;
            freeSlots += blockSize - nTake;
        }
        return true;
    }

    // Replaces the contents by a copy of source; the number of elements copied.
    uint32_t Copy(const CSArray& source)
    {
        if (&source == this)
            return count;
        RemoveAll();
        SetSize(source.count);
        for (uint32_t i = 0; i < count; ++i)
            SetAt(i, source.GetAt(i));
        return count;
    }

    bool RemoveAt(uint32_t index)
    {
        if (index >= count)
            return false;
        Block* p = FindBlock(index);
        --count;
        if (p->count == 1) {
            if (p->prev != nullptr)
                p->prev->next = p->next;
            else
                firstBlock = p->next;
            if (p->next != nullptr)
                p->next->prev = p->prev;
            else
                lastBlock = p->prev;
            cursorBlock = firstBlock;
            cursorBase = firstBlock != nullptr ? 0 : -1;
            FreeBlock(p);
            freeSlots -= blockSize - 1u;
            return true;
        }
        for (uint32_t i = index - (uint32_t)cursorBase; i + 1 < p->count; ++i)
            p->items[i] = p->items[i + 1];
        --p->count;
        ++freeSlots;
        if (NeedsCompaction())
            Compact();
        return true;
    }

    bool RemoveAll()
    {
        if (firstBlock == nullptr)
            return true;
        FreeBlocks();
        firstBlock = lastBlock = cursorBlock = nullptr;
        cursorBase = -1;
        count = 0;
        freeSlots = 0;
        return true;
    }

    // Read access to the block list and bookkeeping.
    const Block* GetFirstBlock() const { return firstBlock; }
    uint32_t GetFreeSlots() const { return freeSlots; }
    int32_t GetCursorBase() const { return cursorBase; }
    const Block* GetCursorBlock() const { return cursorBlock; }

protected:
    virtual void FreeBlocks()
    {
        Block* p = firstBlock;
        while (p != nullptr) {
            Block* pNext = p->next;
            FreeBlock(p);
            p = pNext;
        }
    }

    Block* AllocBlock() const
    {
        Block* p = new (std::nothrow) Block;
        if (p == nullptr)
            return nullptr;
        p->items = new (std::nothrow) T[blockSize]();
        if (p->items == nullptr) {
            delete p;
            return nullptr;
        }
        p->prev = p->next = nullptr;
        p->count = 0;
        return p;
    }

    static void FreeBlock(Block* p)
    {
        delete[] p->items;
        delete p;
    }

    // Block holding index (< count); the cursor moves there. Starts from whichever of the first
    // block, the cursor and the last block is nearest.
    Block* FindBlock(uint32_t index) const
    {
        uint32_t b = (uint32_t)cursorBase;
        Block* p = cursorBlock;
        uint32_t base = b;
        if (index < b) {
            if (b > 2 * index) {
                p = firstBlock;
                base = 0;
            }
        } else if (index < b + cursorBlock->count) {
            return p;
        } else if (index - b > count - index) {
            p = lastBlock;
            base = count - lastBlock->count;
        }
        while (index >= base + p->count) {
            base += p->count;
            p = p->next;
        }
        while (base > index) {
            p = p->prev;
            base -= p->count;
        }
        cursorBase = (int32_t)base;
        cursorBlock = p;
        return p;
    }

    // First block from `from` on that is not full, stopping at `limit` (null: the last block);
    // null when the walk ends at the last block or at the limit.
    Block* FindNextNonFull(Block* from, Block* limit) const
    {
        if (limit == nullptr)
            limit = lastBlock;
        for (Block* p = from; p != nullptr; p = p->next) {
            if (p == limit || p == lastBlock)
                return nullptr;
            if (p->count < blockSize)
                return p;
        }
        return nullptr;
    }

    // Packs the elements, keeping their order, so that every block but the last is full.
    void Compact()
    {
        if (firstBlock == lastBlock)
            return;
        Block* dst = FindNextNonFull(firstBlock, lastBlock);
        while (dst != nullptr) {
            Block* src = dst->next;
            while (dst->count < blockSize && src != nullptr) {
                uint32_t nFree = blockSize - dst->count;
                if (src->count <= nFree) {
                    for (uint32_t i = 0; i < src->count; ++i)
                        dst->items[dst->count + i] = src->items[i];
                    dst->count = (uint16_t)(dst->count + src->count);
                    Block* pNext = src->next;
                    src->prev->next = pNext;
                    if (pNext != nullptr)
                        pNext->prev = src->prev;
                    else
                        lastBlock = src->prev;
                    FreeBlock(src);
                    src = pNext;
                } else {
                    for (uint32_t i = 0; i < nFree; ++i)
                        dst->items[dst->count + i] = src->items[i];
                    dst->count = (uint16_t)blockSize;
                    for (uint32_t i = nFree; i < src->count; ++i)
                        src->items[i - nFree] = src->items[i];
                    src->count = (uint16_t)(src->count - nFree);
                }
            }
            Block* t = FindNextNonFull(dst, src);
            dst = t != nullptr ? t : FindNextNonFull(dst, lastBlock);
        }
        cursorBlock = firstBlock;
        cursorBase = 0;
        freeSlots = lastBlock != nullptr ? blockSize - lastBlock->count : 0u;
    }

    mutable int32_t cursorBase;
    uint32_t count;
    uint16_t blockSize;
    uint32_t freeSlots;
    uint8_t wastePercent;
    mutable Block* cursorBlock;
    Block* firstBlock;
    Block* lastBlock;
};
