#include "Vertex.h"
#include "sarray.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

std::vector<int> BlockCounts(const CSArray<int>& a)
{
    std::vector<int> counts;
    for (const CSArrayBlock<int>* p = a.GetFirstBlock(); p != nullptr; p = p->next)
        counts.push_back(p->count);
    return counts;
}

std::vector<int> Elements(const CSArray<int>& a)
{
    std::vector<int> v;
    for (uint32_t i = 0; i < a.GetSize(); ++i)
        v.push_back(a.GetAt(i));
    return v;
}

// The block list's invariants: links both ways, no empty block, counts and free slots add up,
// the cursor's base is the count before its block.
void ExpectConsistent(const CSArray<int>& a, int blockSize)
{
    uint32_t total = 0, blocks = 0;
    bool cursorSeen = a.GetCursorBlock() == nullptr;
    const CSArrayBlock<int>* prev = nullptr;
    for (const CSArrayBlock<int>* p = a.GetFirstBlock(); p != nullptr; p = p->next) {
        ASSERT_EQ(p->prev, prev);
        ASSERT_GT(p->count, 0);
        ASSERT_LE(p->count, blockSize);
        if (p == a.GetCursorBlock()) {
            EXPECT_EQ((uint32_t)a.GetCursorBase(), total);
            cursorSeen = true;
        }
        total += p->count;
        ++blocks;
        prev = p;
    }
    EXPECT_TRUE(cursorSeen);
    EXPECT_EQ(total, a.GetSize());
    EXPECT_EQ(a.GetFreeSlots(), blocks * blockSize - total);
    if (blocks == 0) {
        EXPECT_EQ(a.GetCursorBase(), -1);
    }
}

CSArray<int>* Filled(int blockSize, int n)
{
    CSArray<int>* a = new CSArray<int>(blockSize);
    for (int i = 0; i < n; ++i)
        a->Add(i);
    return a;
}

TEST(SArray, AddFillsBlocksInOrder)
{
    CSArray<int> a(5);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(a.Add(100 + i), i);
    EXPECT_EQ(BlockCounts(a), (std::vector<int>{5, 5, 2}));
    EXPECT_EQ(a.GetFreeSlots(), 3u);
    for (uint32_t i = 0; i < 12; ++i)
        EXPECT_EQ(a.GetAt(i), 100 + (int)i);
    ExpectConsistent(a, 5);
}

TEST(SArray, BlockSizeZeroRefusesEverything)
{
    CSArray<int> a(0);
    EXPECT_EQ(a.Add(1), -1);
    EXPECT_EQ(a.AddUnique(1), -1);
    // Growing would divide by the block size.
    EXPECT_FALSE(a.SetSize(3));
    EXPECT_EQ(a.GetFirstBlock(), nullptr);
    EXPECT_EQ(a.GetSize(), 0u);
}

struct UniqueCase {
    const char* name;
    std::vector<int> before;
    int value;
    int expected;
};

void PrintTo(const UniqueCase& c, std::ostream* os) { *os << c.name; }

class SArrayAddUnique : public ::testing::TestWithParam<UniqueCase> {};

TEST_P(SArrayAddUnique, RefusesZeroAndARepeatOfTheLastElement)
{
    const UniqueCase& c = GetParam();
    CSArray<int> a(5);
    for (int v : c.before)
        a.Add(v);
    EXPECT_EQ(a.AddUnique(c.value), c.expected) << c.name;
    EXPECT_EQ(a.GetSize(), c.before.size() + (c.expected >= 0 ? 1 : 0));
}

const UniqueCase kUniqueCases[] = {
    {"zero on an empty array", {}, 0, -1},
    {"zero on a filled array", {1, 2}, 0, -1},
    {"first value", {}, 7, 0},
    {"repeat of the last element", {0, 1, 2, 3}, 3, -1},
    {"repeat of the last element in a later block", {0, 1, 2, 3, 4, 5, 6}, 6, -1},
    // The last block's first element is not the last element: a boundary after a blank
    // character must not be refused or accepted by accident of block position.
    {"first element of the last block is not the last", {0, 1, 2, 3, 4, 5, 6}, 5, 7},
    {"repeat of an earlier element", {0, 1, 2}, 1, 3},
};

INSTANTIATE_TEST_SUITE_P(Cases, SArrayAddUnique, ::testing::ValuesIn(kUniqueCases));

TEST(SArray, SetAtChecksTheIndex)
{
    CSArray<int> a(5);
    EXPECT_FALSE(a.SetAt(0, 1));
    a.Add(1);
    a.Add(2);
    EXPECT_FALSE(a.SetAt(2, 9));
    EXPECT_TRUE(a.SetAt(1, 9));
    EXPECT_EQ(Elements(a), (std::vector<int>{1, 9}));
}

TEST(SArray, SetSizeGrowsWithDefaultElementsAndNeverShrinks)
{
    CSArray<Vertex> a(5);
    a.Add(Vertex(1, 2, 3));
    EXPECT_FALSE(a.SetSize(1));
    EXPECT_FALSE(a.SetSize(0));
    EXPECT_TRUE(a.SetSize(13));
    EXPECT_EQ(a.GetSize(), 13u);
    EXPECT_EQ(a.GetFreeSlots(), 2u);
    EXPECT_EQ(a.GetAt(0).z, 3.0);
    for (uint32_t i = 1; i < 13; ++i)
        EXPECT_EQ(a.GetAt(i).x, 0.0);
}

TEST(SArray, SetSizeClearsSlotsFreedByRemoval)
{
    std::unique_ptr<CSArray<int>> a(Filled(5, 4));
    a->RemoveAt(3);
    ASSERT_TRUE(a->SetSize(4));
    EXPECT_EQ(a->GetAt(3), 0);
}

TEST(SArray, CopyRebuildsTheBlocks)
{
    std::unique_ptr<CSArray<int>> src(Filled(5, 7));
    CSArray<int> dst(5);
    dst.Add(42);
    EXPECT_EQ(dst.Copy(*src), 7u);
    EXPECT_EQ(BlockCounts(dst), (std::vector<int>{5, 2}));
    EXPECT_EQ(Elements(dst), Elements(*src));
    ExpectConsistent(dst, 5);

    CSArray<int> empty(5);
    EXPECT_EQ(dst.Copy(empty), 0u);
    EXPECT_EQ(dst.GetFirstBlock(), nullptr);
}

TEST(SArray, CopyOfItselfKeepsTheElements)
{
    std::unique_ptr<CSArray<int>> a(Filled(5, 7));
    EXPECT_EQ(a->Copy(*a), 7u);
    EXPECT_EQ(Elements(*a), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
}

TEST(SArray, RemovingTheOnlyElementOfAMiddleBlockFreesIt)
{
    std::unique_ptr<CSArray<int>> a(Filled(5, 15));
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(a->RemoveAt(5));
    ASSERT_EQ(BlockCounts(*a), (std::vector<int>{5, 1, 5}));
    ASSERT_TRUE(a->RemoveAt(5));
    EXPECT_EQ(BlockCounts(*a), (std::vector<int>{5, 5}));
    EXPECT_EQ(a->GetCursorBlock(), a->GetFirstBlock());
    EXPECT_EQ(Elements(*a), (std::vector<int>{0, 1, 2, 3, 4, 10, 11, 12, 13, 14}));
    ExpectConsistent(*a, 5);
    EXPECT_FALSE(a->RemoveAt(10));
}

TEST(SArray, CompactsOnceTheWasteExceedsATenth)
{
    std::unique_ptr<CSArray<int>> a(Filled(5, 20));
    for (uint32_t index : {0u, 4u, 8u, 12u})
        a->RemoveAt(index);
    EXPECT_EQ(BlockCounts(*a), (std::vector<int>{4, 4, 4, 4}));
    a->RemoveAt(0);
    a->RemoveAt(0);
    EXPECT_EQ(BlockCounts(*a), (std::vector<int>{2, 4, 4, 4}));
    EXPECT_EQ(a->GetFreeSlots(), 6u);
    a->RemoveAt(0);
    EXPECT_EQ(a->GetCursorBlock(), a->GetFirstBlock());
    EXPECT_EQ(BlockCounts(*a), (std::vector<int>{5, 5, 3}));
    EXPECT_EQ(Elements(*a), (std::vector<int>{4, 6, 7, 8, 9, 11, 12, 13, 14, 16, 17, 18, 19}));
    EXPECT_EQ(a->GetFreeSlots(), 2u);
    ExpectConsistent(*a, 5);
}

// Adds, removals and growth in a fixed pseudo-random order, checked against a plain vector.
TEST(SArray, MatchesAVectorThroughMixedOperations)
{
    for (int blockSize : {1, 2, 5, 7}) {
        CSArray<int> a(blockSize);
        std::vector<int> model;
        uint32_t seed = 12345u + (uint32_t)blockSize;
        for (int step = 0; step < 3000; ++step) {
            seed = seed * 1103515245u + 12345u;
            uint32_t r = seed >> 8;
            if (r % 3 != 0 || model.empty()) {
                int v = (int)(r % 1000) + 1;
                a.Add(v);
                model.push_back(v);
            } else if (r % 7 == 0) {
                uint32_t n = (uint32_t)model.size() + r % 4 + 1;
                ASSERT_TRUE(a.SetSize(n));
                model.resize(n, 0);
            } else {
                uint32_t index = (r / 3) % (uint32_t)model.size();
                ASSERT_TRUE(a.RemoveAt(index));
                model.erase(model.begin() + index);
            }
            if (step % 50 == 0) {
                ExpectConsistent(a, blockSize);
                // Random reads move the cursor every way.
                for (uint32_t k = 0; k < model.size(); k += 3)
                    ASSERT_EQ(a.GetAt((uint32_t)model.size() - 1 - k), model[model.size() - 1 - k]);
            }
        }
        EXPECT_EQ(Elements(a), model) << "block size " << blockSize;
        ExpectConsistent(a, blockSize);
    }
}

TEST(SArray, RemoveAllOnAnEmptyArray)
{
    CSArray<int> a(5);
    EXPECT_TRUE(a.RemoveAll());
    EXPECT_EQ(a.GetCursorBase(), -1);
    a.Add(1);
    EXPECT_TRUE(a.RemoveAll());
    EXPECT_EQ(a.GetCursorBase(), -1);
    EXPECT_EQ(a.GetFreeSlots(), 0u);
    EXPECT_EQ(a.Add(2), 0);
}

TEST(SArray, BadIndexReadsGiveDefaultsInReleaseBuilds)
{
#ifdef NDEBUG
    CSArray<int> a(5);
    EXPECT_EQ(a.GetAt(0), 0);
    EXPECT_EQ(a.ElementAt(3), nullptr);
#else
    GTEST_SKIP() << "debug builds stop at the assertion";
#endif
}

// A walk by increasing index must step from block to block, not search from an end each time.
TEST(SArray, SequentialReadIsLinear)
{
    const uint32_t n = 400000;
    CSArray<int> a(5);
    for (uint32_t i = 0; i < n; ++i)
        a.Add((int)i);
    auto t0 = std::chrono::steady_clock::now();
    long long sum = 0;
    for (uint32_t i = 0; i < n; ++i)
        sum += a.GetAt(i);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    EXPECT_EQ(sum, (long long)n * (n - 1) / 2);
    EXPECT_LT(seconds, 3.0);
}

TEST(Vertex, AddsAndSubtractsAllThreeCoordinates)
{
    Vertex v(1, 2, 3);
    v += Vertex(10, 20, 30);
    EXPECT_EQ(v.x, 11);
    EXPECT_EQ(v.z, 33);
    v -= Vertex(1, 2, 3);
    EXPECT_EQ(v.y, 20);
    Vertex w = v - Vertex(10, 20, 30) + Vertex(0, 0, 1);
    EXPECT_EQ(w.x, 0);
    EXPECT_EQ(w.z, 1);
    EXPECT_EQ(Vertex().y, 0);
}

} // namespace
