// The line property dialog: the pattern spread over the slots and coded back into pairs, the
// slots toggled by clicks, the width held to 1 .. 10, the preview.
#include "ColourIds.h"
#include "ColourTesting.h"
#include "LinePropertyDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

std::vector<int> Slots(const CLinePropertyDialog& d) { return std::vector<int>(d.m_aSlots, d.m_aSlots + 16); }

TEST(LinePattern, PairsFillTheSlotsAndRunsBecomePairs)
{
    struct Case {
        const char* name;
        std::vector<StitchPair> pairs;
        std::vector<int> slots;
        std::vector<StitchPair> built;
    } const kCases[] = {
        {"five pairs (1, 1) leave eleven slots at 1", {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}},
         std::vector<int>(16, 1), {{1, 16}}},
        {"dashes of four and gaps of four", {{1, 4}, {0, 4}, {1, 4}, {0, 4}},
         {1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0}, {{1, 4}, {0, 4}, {1, 4}, {0, 4}}},
        {"repeats beyond sixteen stop at the last slot", {{0, 10}, {1, 10}},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1}, {{0, 10}, {1, 6}}},
        {"two gaps of one", {{1, 1}, {0, 1}, {1, 1}, {0, 1}, {1, 1}},
         {1, 0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {{1, 1}, {0, 1}, {1, 1}, {0, 1}, {1, 12}}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        CLinePropertyDialog d;
        d.SetPattern(c.pairs.data(), (int)c.pairs.size(), 2.5f);
        EXPECT_EQ(Slots(d), c.slots);
        StitchPair out[5];
        int nCount = -1;
        float fWidth = 0;
        d.GetPattern(out, &nCount, &fWidth);
        ASSERT_EQ(nCount, (int)c.built.size());
        for (int i = 0; i < nCount; i++) {
            EXPECT_EQ(out[i].nStyle, c.built[i].nStyle) << i;
            EXPECT_EQ(out[i].nRepeat, c.built[i].nRepeat) << i;
        }
        for (int i = nCount; i < 5; i++)
            EXPECT_EQ(out[i].nRepeat, 0) << i;
        EXPECT_EQ(fWidth, 2.5f);
    }

    // Sixteen alternating slots: sixteen runs, of which five count.
    CLinePropertyDialog d;
    for (int k = 0; k < 16; k++)
        d.m_aSlots[k] = k % 2 == 0 ? 1 : 0;
    StitchPair out[5];
    int nCount = 0;
    float fWidth = 0;
    d.GetPattern(out, &nCount, &fWidth);
    EXPECT_EQ(nCount, 5);
    const StitchPair kFirstFive[] = {{1, 1}, {0, 1}, {1, 1}, {0, 1}, {1, 1}};
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(out[i].nStyle, kFirstFive[i].nStyle) << i;
        EXPECT_EQ(out[i].nRepeat, kFirstFive[i].nRepeat) << i;
    }
}

class LineProperty : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_owner.Make(200, 100)); }
    void TearDown() override { AfxSetDialogTestHook(nullptr); }
    INT_PTR Run(CLinePropertyDialog& d, std::function<void(CLinePropertyDialog*)> fn)
    {
        AfxSetDialogTestHook([fn](CDialog* pDlg) {
            CLinePropertyDialog* p = dynamic_cast<CLinePropertyDialog*>(pDlg);
            ASSERT_NE(p, nullptr);
            p->ShowWindow(SW_SHOW);
            p->UpdateWindow();
            fn(p);
        });
        return d.DoModal();
    }
    static COLORREF SlotPixel(CLinePropertyDialog* p, int k)
    {
        CWnd* pSlot = p->GetDlgItem(IDC_STITCH_SLOT_FIRST + k);
        CRect rc;
        pSlot->GetClientRect(&rc);
        return PanelPixel(pSlot, rc.Width() / 2, rc.Height() / 2);
    }
    CColourHost m_owner;
};

TEST_F(LineProperty, FivePairsOfOneShowSixteenDarkSlotsAndGiveOneRunOfSixteen)
{
    CLinePropertyDialog d(&m_owner);
    const StitchPair kPairs[5] = {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}};
    d.SetPattern(kPairs, 5, 1.0f);
    EXPECT_EQ(Run(d, [](CLinePropertyDialog* p) {
                  CString strCaption;
                  p->GetWindowText(strCaption);
                  EXPECT_EQ(strCaption, "LINEPROPERTY");
                  for (int k = 0; k < 16; k++)
                      EXPECT_EQ(SlotPixel(p, k), RGB(0, 0, 0)) << k;
                  EXPECT_EQ(ItemText(p, IDC_LINE_WIDTH), "1");
                  p->SendMessage(WM_COMMAND, IDOK);
              }),
              IDOK);
    StitchPair out[5];
    int nCount = 0;
    float fWidth = 0;
    d.GetPattern(out, &nCount, &fWidth);
    ASSERT_EQ(nCount, 1);
    EXPECT_EQ(out[0].nStyle, 1);
    EXPECT_EQ(out[0].nRepeat, 16);
    EXPECT_EQ(fWidth, 1.0f);
}

TEST_F(LineProperty, ASlotTogglesOnEachClickAndThePreviewFollows)
{
    CLinePropertyDialog d(&m_owner);
    const StitchPair kPairs[2] = {{0, 1}, {1, 15}};
    d.SetPattern(kPairs, 2, 4.0f);
    EXPECT_EQ(Run(d, [](CLinePropertyDialog* p) {
                  EXPECT_NE(SlotPixel(p, 0), RGB(0, 0, 0)) << "a light slot starts without a fill";
                  p->SendDlgItemMessage(IDC_STITCH_SLOT_FIRST, BM_CLICK);
                  EXPECT_EQ(p->m_aSlots[0], 1) << "a slot that starts light turns dark";
                  EXPECT_EQ(SlotPixel(p, 0), RGB(0, 0, 0));
                  p->SendDlgItemMessage(IDC_STITCH_SLOT_FIRST + 3, BM_CLICK);
                  EXPECT_EQ(p->m_aSlots[3], 0);
                  EXPECT_EQ(SlotPixel(p, 3), kPanelColour);
                  p->SendDlgItemMessage(IDC_STITCH_SLOT_FIRST + 3, BM_CLICK);
                  EXPECT_EQ(p->m_aSlots[3], 1);
                  p->SendDlgItemMessage(IDC_STITCH_SLOT_FIRST + 8, BM_CLICK);
                  EXPECT_EQ(p->m_nCount, 3);
                  // The preview: a dash over the first half, a gap of one sixteenth, a dash.
                  const CRect rc = p->ItemRect(IDC_LINE_PREVIEW);
                  const int y = rc.top + rc.Height() / 2;
                  auto at = [&rc](int nSixteenths2) { return rc.left + rc.Width() * nSixteenths2 / 32; };
                  // The controls around it leave the preview alone.
                  EXPECT_EQ(ShownPixel(p, at(8), y), RGB(100, 100, 200));
                  EXPECT_NE(ShownPixel(p, at(17), y), RGB(100, 100, 200));
                  EXPECT_EQ(ShownPixel(p, at(24), y + 1), RGB(100, 100, 200)) << "four pixels wide";
                  p->SendMessage(WM_COMMAND, IDCANCEL);
              }),
              IDCANCEL);
}

TEST_F(LineProperty, TheWidthIsHeldToOneToTen)
{
    CMessageBoxScript boxes;
    CLinePropertyDialog d(&m_owner);
    EXPECT_EQ(Run(d, [](CLinePropertyDialog* p) {
                  Type(p, IDC_LINE_WIDTH, "12");
                  EXPECT_EQ(ItemText(p, IDC_LINE_WIDTH), "10");
                  Type(p, IDC_LINE_WIDTH, "0.5");
                  EXPECT_EQ(ItemText(p, IDC_LINE_WIDTH), "1");
                  Type(p, IDC_LINE_WIDTH, "3.5");
                  EXPECT_EQ(p->m_fWidth, 3.5f);
                  p->SendMessage(WM_COMMAND, IDOK);
              }),
              IDOK);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Please enter a number between 0 and 10.");
    EXPECT_EQ(d.m_fWidth, 3.5f);
}

} // namespace
