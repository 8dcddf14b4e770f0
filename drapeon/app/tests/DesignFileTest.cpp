// The design file as a whole: the layout of a full file and of a snapshot, golden bytes of a
// new design, a table of damaged files, and every cut and flipped bit of a design with layers;
// the sizes of the two pictures under the scene.
#include "core/DesignFile.h"
#include "core/PictureQuads.h"

#include "ButtonRecord.h"
#include "LayerRecord.h"
#include "RecordCounts.h"
#include "TextureRecord.h"
#include "TopstitchRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

typedef std::vector<uint8_t> Bytes;

void Append(Bytes& to, const Bytes& b) { to.insert(to.end(), b.begin(), b.end()); }

void Put32(Bytes& b, size_t offset, uint32_t v)
{
    for (int i = 0; i < 4; i++)
        b[offset + i] = uint8_t(v >> (8 * i));
}

Bytes TextureBytes(bool bPicture)
{
    scene::TextureSettings s = {1, 1, 1, 0, 0, 10, 0, 0, 0xFFFFFF, 0xF0D6BB, 0, 0, 0};
    uint8_t head[scene::kTextureHeadSize];
    scene::EncodeTextureHead(bPicture, s, head);
    Bytes b(head, head + sizeof head);
    if (bPicture) {
        // 2 x 1 pixels: one row of 8 bytes.
        Bytes header(40, 0);
        Put32(header, 0, 40);
        Put32(header, 4, 2);
        Put32(header, 8, 1);
        header[12] = 1;
        header[14] = 24;
        Append(b, header);
        Append(b, Bytes(8, 0x7F));
    }
    return b;
}

Bytes PreviewHeader(int32_t w, int32_t h)
{
    Bytes header(40, 0);
    Put32(header, 0, 40);
    Put32(header, 4, (uint32_t)w);
    Put32(header, 8, (uint32_t)h);
    header[12] = 1;
    header[14] = 24;
    return header;
}

Bytes LayerBytes(const std::string& name)
{
    CControlPoint a(0, 0, 0), b(12, 5, 0);
    a.UpdateHandles();
    b.UpdateHandles();
    scene::CMemoryTarget target;
    int32_t counts[scene::layerObjectKinds] = {0, 0, 1, 1};
    scene::WriteLayerRecord(
        target, false, nullptr, 1, counts,
        [&](scene::LayerObjectKind kind, int) {
            if (kind == scene::layerTopstitches)
                scene::WriteTopstitchRecord(target, {&a, &b}, scene::TopstitchTail{0xFF, 0, 1, 1, {{1, 16}}});
            else
                scene::WriteButtonRecord(target, scene::ButtonFields{1.5f, -2, 3, 0xFF0000, 0.25f, "扣"});
        },
        name);
    return target.m_bytes;
}

struct Design {
    bool bPreview = true;
    scene::DesignBody body = {"", "", 0, 1, 1.0f, CControlPoint(), CControlPoint(), 0};
    int nLayers = 2;

    Bytes Encode(bool bFull) const
    {
        scene::CMemoryTarget target;
        Bytes preview = PreviewHeader(3, 2), rows(2 * 12, 0x40);
        if (bFull) {
            target.WriteBytes(scene::kDesignMagic, scene::kDesignMagicSize);
            scene::WriteDesignPreview(target, bPreview ? preview.data() : nullptr, rows.data(), rows.size());
        }
        scene::WriteDesignBody(target, body);
        if (bFull) {
            Bytes model = TextureBytes(true), back = TextureBytes(false);
            target.WriteBytes(model.data(), model.size());
            target.WriteBytes(back.data(), back.size());
        }
        scene::SceneFields f = {{1, 1, 1, 1}, {-1, 1, 1, 1, -1, -1, 1, -1}, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, {0, 0, 0, 0},
                                0xC5D4E9, 0, nLayers};
        uint8_t fields[scene::kSceneFieldsSize];
        scene::EncodeSceneFields(f, fields);
        target.WriteBytes(fields, sizeof fields);
        for (int i = 0; i < nLayers; i++) {
            Bytes layer = LayerBytes("层" + std::to_string(i));
            target.WriteBytes(layer.data(), layer.size());
        }
        return target.m_bytes;
    }
};

scene::DesignResult Measure(const Bytes& b, bool bFull, scene::DesignLayout* pLayout = nullptr)
{
    scene::DesignLayout layout = {};
    scene::DesignResult r = scene::MeasureDesign(b.data(), b.size(), bFull, layout);
    if (pLayout != nullptr)
        *pLayout = layout;
    return r;
}

TEST(DesignFile, ANewDesignHasTheseBytes)
{
    Design d;
    d.bPreview = false;
    d.nLayers = 0;
    Bytes b = d.Encode(true);
    // The magic, no preview, two empty paths, the switches and scale 1.
    Bytes head(b.begin(), b.begin() + 42);
    Bytes expected(scene::kDesignMagic, scene::kDesignMagic + 16);
    Bytes rest = {0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0x80, 0x3F};
    Append(expected, rest);
    EXPECT_EQ(head, expected);
    scene::DesignLayout l;
    ASSERT_EQ(Measure(b, true, &l), scene::designOk);
    EXPECT_FALSE(l.bHasPreview);
    EXPECT_EQ(l.nBodyOffset, 20u);
    EXPECT_EQ(l.nModelTextureOffset, 20u + 10 + 12 + 2 * 96 + 4);
    EXPECT_EQ(l.nBackgroundTextureOffset, l.nModelTextureOffset + 56 + 40 + 8);
    EXPECT_EQ(l.nSceneOffset, l.nBackgroundTextureOffset + 56);
    EXPECT_EQ(l.nBytes, b.size());
    EXPECT_EQ(l.scene.background, 0xC5D4E9u);
}

TEST(DesignFile, TheLayoutOfAFullFileAndOfASnapshot)
{
    Design d;
    d.body.modelPath = "c:\\model.bmp";
    d.body.scale = 2.5f;
    d.body.zoomCentre = CControlPoint(4, -3, 0);
    Bytes full = d.Encode(true);
    scene::DesignLayout l;
    ASSERT_EQ(Measure(full, true, &l), scene::designOk);
    EXPECT_TRUE(l.bHasPreview);
    EXPECT_EQ(l.nPreviewOffset, 20u);
    EXPECT_EQ(l.nPreviewRowBytes, 24u);
    EXPECT_EQ(l.nBodyOffset, 20u + 40 + 24);
    EXPECT_EQ(l.body.modelPath, "c:\\model.bmp");
    EXPECT_FLOAT_EQ(l.body.scale, 2.5f);
    EXPECT_FLOAT_EQ(l.body.zoomCentre.m_fX, 4);
    EXPECT_EQ(l.scene.layerCount, 2);
    EXPECT_EQ(l.nBytes, full.size());

    Bytes snapshot = d.Encode(false);
    ASSERT_EQ(Measure(snapshot, false, &l), scene::designOk);
    EXPECT_EQ(l.nBodyOffset, 0u);
    EXPECT_EQ(l.nSceneOffset, 4u + 13 + 4 + 1 + 12 + 2 * 96 + 4);
    // A snapshot is no design file, and a design file no snapshot.
    EXPECT_EQ(Measure(snapshot, true), scene::designBadMagic);
    EXPECT_NE(Measure(full, false), scene::designOk);
}

TEST(DesignFile, DamagedFilesAreRefusedByTheirFault)
{
    const Bytes good = Design().Encode(true);
    scene::DesignLayout l;
    ASSERT_EQ(Measure(good, true, &l), scene::designOk);
    auto patched = [&](size_t offset, uint32_t v) {
        Bytes b = good;
        Put32(b, offset, v);
        return b;
    };
    Bytes zeroNot = good;
    zeroNot[15] = 'x';
    Bytes noBytes;
    float nan = std::nanf("");
    uint32_t nanBits, infBits;
    float inf = INFINITY;
    memcpy(&nanBits, &nan, 4);
    memcpy(&infBits, &inf, 4);
    const size_t scale = l.nBodyOffset + 5 + 5 + 8;
    const struct {
        const char* name;
        Bytes bytes;
        scene::DesignResult result;
    } cases[] = {
        {"empty file", noBytes, scene::designBadMagic},
        {"sixteenth byte not zero", zeroNot, scene::designBadMagic},
        {"preview of 32 bits", [&] { Bytes b = good; b[20 + 14] = 32; return b; }(), scene::designBadPreview},
        {"preview larger than the file", patched(20 + 8, 100000), scene::designBadPreview},
        {"preview header of another size", patched(20, 108), scene::designBadPreview},
        {"model path longer than the file", patched(l.nBodyOffset, 0x7FFFFFFF), scene::designBadBody},
        {"scale zero", patched(scale, 0), scene::designBadBody},
        {"scale negative", patched(scale, 0xBF800000), scene::designBadBody},
        {"scale not a number", patched(scale, nanBits), scene::designBadBody},
        {"scale infinite", patched(scale, infBits), scene::designBadBody},
        {"model texture picture of 8 bits", [&] { Bytes b = good; b[l.nModelTextureOffset + 56 + 14] = 8; return b; }(),
         scene::designBadTexture},
        {"negative layer count", patched(l.nSceneOffset + 84, 0xFFFFFFFF), scene::designBadScene},
        {"more layers than the file holds", patched(l.nSceneOffset + 84, 3), scene::designBadLayer},
        {"scene fields cut short", Bytes(good.begin(), good.begin() + l.nSceneOffset + 80), scene::designBadScene},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Measure(c.bytes, true), c.result) << c.name;
}

TEST(DesignFile, EveryCutIsRefused)
{
    for (bool bFull : {true, false}) {
        const Bytes good = Design().Encode(bFull);
        for (size_t n = 0; n < good.size(); n++) {
            Bytes cut(good.begin(), good.begin() + n);
            EXPECT_NE(Measure(cut, bFull), scene::designOk) << n;
        }
    }
}

TEST(DesignFile, FlippedBitsNeverReadPastTheFile)
{
    const Bytes good = Design().Encode(true);
    int nOk = 0, nRefused = 0;
    for (size_t bit = 0; bit < good.size() * 8; bit += 3) {
        Bytes b = good;
        b[bit / 8] ^= uint8_t(1 << (bit % 8));
        scene::DesignLayout l = {};
        if (Measure(b, true, &l) == scene::designOk) {
            nOk++;
            EXPECT_LE(l.nBytes, b.size());
        } else {
            nRefused++;
        }
    }
    EXPECT_GT(nOk, 0);
    EXPECT_GT(nRefused, 0);
}

} // namespace

namespace {

TEST(PictureQuads, TheModelPhotographFitsWithin180Units)
{
    const struct {
        int tw, th, w, h;
        float width, height;
    } cases[] = {
        {400, 300, 800, 500, 240, 180}, // 253.3 x 190 in a wide view
        {300, 400, 800, 500, 135, 180}, // 142.5 x 190
        {400, 100, 500, 800, 180, 45},  // 190 wide in a tall view
        {100, 100, 500, 800, 180, 180},
        {0, 100, 500, 800, 0, 0},       // no picture
    };
    for (const auto& c : cases) {
        float w = -1, h = -1;
        scene::ModelPictureSize(c.tw, c.th, c.w, c.h, &w, &h);
        EXPECT_NEAR(w, c.width, 1e-3) << c.tw << "x" << c.th;
        EXPECT_NEAR(h, c.height, 1e-3) << c.tw << "x" << c.th;
    }
}

TEST(PictureQuads, TheBackgroundSpansTheView)
{
    float w = 0, h = 0;
    scene::BackgroundPictureSize(400, 300, 800, 400, &w, &h);
    EXPECT_FLOAT_EQ(w, 400);
    EXPECT_FLOAT_EQ(h, 150);
    scene::BackgroundPictureSize(400, 300, 400, 800, &w, &h);
    EXPECT_FLOAT_EQ(w, 200);
}

} // namespace
