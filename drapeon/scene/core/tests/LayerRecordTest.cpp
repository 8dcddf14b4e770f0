// The layer record (golden bytes of an empty layer, names, the count limits, the picture block
// of *.lay files, nested records, every cut and flipped bits), the button record, and the fit
// of a layer's thumbnail.
#include "ButtonRecord.h"
#include "GridRecord.h"
#include "LayerRecord.h"
#include "LayerThumbnail.h"
#include "OutlineRecord.h"
#include "TopstitchRecord.h"

#include "RecordTesting.h"

#include <gtest/gtest.h>

namespace {

using namespace recordtest;
using scene::RecordResult;

const int32_t kNoObjects[scene::layerObjectKinds] = {0, 0, 0, 0};

// A layer record whose objects are given as their record bytes, kind by kind.
struct Layer {
    int32_t bVisible = 1;
    std::vector<Bytes> objects[scene::layerObjectKinds];
    std::string name = "new part";
    Bytes pictureHeader, pictureRows; // with a picture when the header is set

    Bytes Encode(bool bWithPicture) const
    {
        scene::CMemoryTarget target;
        int32_t counts[scene::layerObjectKinds];
        for (int k = 0; k < scene::layerObjectKinds; k++)
            counts[k] = (int32_t)objects[k].size();
        scene::LayerPictureBytes picture = {pictureHeader.data(), pictureRows.data(), pictureRows.size()};
        scene::WriteLayerRecord(
            target, bWithPicture, pictureHeader.empty() ? nullptr : &picture, bVisible, counts,
            [&](scene::LayerObjectKind kind, int i) { target.WriteBytes(objects[kind][i].data(), objects[kind][i].size()); },
            name);
        return target.m_bytes;
    }
};

Bytes OutlineBytes(int nPoints)
{
    std::vector<CControlPoint> points;
    for (int k = 0; k < nPoints; k++)
        points.push_back(At(10.0f * k, 0));
    CPointRow ring;
    for (CControlPoint& p : points)
        ring.push_back(&p);
    scene::CMemoryTarget target;
    scene::WriteOutlineRecord(target, scene::OutlineHead{1, 1, 0, 0}, ring, nullptr, 1, [&](int) {
        Bytes f = FabricBytes(1);
        target.WriteBytes(f.data(), f.size());
    });
    return target.m_bytes;
}

Bytes GridBytes()
{
    CControlPoint a = At(0, 0), b = At(10, 0);
    CPointNet net = {{&a, &b}};
    scene::CMemoryTarget target;
    scene::WriteGridRecord(target, scene::GridHead{1, 0, 8, 0, 0, -1, 8}, net, CPointRow(), 0, nullptr);
    return target.m_bytes;
}

Bytes LineBytes()
{
    CControlPoint a = At(0, 0), b = At(12, 0);
    scene::CMemoryTarget target;
    scene::WriteTopstitchRecord(target, {&a, &b}, scene::TopstitchTail{0, 0, 1, 1, {{1, 1}}});
    return target.m_bytes;
}

Bytes ButtonBytes(const std::string& name)
{
    scene::CMemoryTarget target;
    scene::WriteButtonRecord(target, scene::ButtonFields{1.5f, -2, 3, 0xFF0000, 0.25f, name});
    return target.m_bytes;
}

// A 24-bit picture header of w x h and its rows.
Bytes PictureHeader(int32_t nWidth, int32_t nHeight, uint16_t nBits = 24)
{
    Bytes h(40, 0);
    Put32(h, 0, 40);
    Put32(h, 4, nWidth);
    Put32(h, 8, nHeight);
    h[12] = 1;
    h[14] = uint8_t(nBits);
    return h;
}

Layer Full()
{
    Layer l;
    l.objects[scene::layerOutlines] = {OutlineBytes(3), OutlineBytes(0)};
    l.objects[scene::layerGrids] = {GridBytes()};
    l.objects[scene::layerTopstitches] = {LineBytes()};
    l.objects[scene::layerButtons] = {ButtonBytes("扣子"), ButtonBytes("")};
    l.name = "用户层 2";
    return l;
}

bool Measure(const Bytes& b, bool bWithPicture, scene::LayerRecordLayout& layout, RecordResult* pResult = nullptr)
{
    return scene::MeasureLayerRecord(b.data(), b.size(), bWithPicture, layout, pResult);
}

TEST(LayerRecord, AnEmptyLayer)
{
    const Bytes bytes = Layer().Encode(false);
    EXPECT_EQ(bytes, HexBytes("01000000 00000000 00000000 00000000 00000000 09000000 6E657720 70617274 00"));
    scene::LayerRecordLayout layout;
    ASSERT_TRUE(Measure(bytes, false, layout));
    EXPECT_EQ(layout.nRecordBytes, bytes.size());
    EXPECT_EQ(layout.bVisible, 1);
    EXPECT_TRUE(layout.bNamed);
    EXPECT_EQ(layout.name, "new part"); // not with a NUL of its own
    // Written again from what was read, the name is as long as before.
    Layer again;
    again.name = layout.name;
    EXPECT_EQ(again.Encode(false), bytes);
    // In a *.lay file without a picture: has-picture 0 first.
    Bytes file = HexBytes("00000000");
    Append(file, bytes);
    EXPECT_EQ(Layer().Encode(true), file);
}

TEST(LayerRecord, EveryObjectAndTheNameComeBack)
{
    const Bytes bytes = Full().Encode(false);
    scene::LayerRecordLayout layout;
    ASSERT_TRUE(Measure(bytes, false, layout));
    EXPECT_EQ(layout.nRecordBytes, bytes.size());
    EXPECT_EQ(layout.counts[scene::layerOutlines], 2);
    EXPECT_EQ(layout.counts[scene::layerGrids], 1);
    EXPECT_EQ(layout.counts[scene::layerTopstitches], 1);
    EXPECT_EQ(layout.counts[scene::layerButtons], 2);
    EXPECT_EQ(layout.name, "用户层 2");
    // A name length of 0 or less leaves the name as it was.
    for (int32_t n : {0, -7}) {
        Bytes b = Layer().Encode(false);
        b.resize(b.size() - 9);
        Put32(b, b.size() - 4, n);
        ASSERT_TRUE(Measure(b, false, layout)) << n;
        EXPECT_FALSE(layout.bNamed);
    }
    // Stored bytes after the first NUL are no part of the name.
    Bytes b = Layer().Encode(false);
    b[b.size() - 6] = 0; // the blank of "new part"
    ASSERT_TRUE(Measure(b, false, layout));
    EXPECT_EQ(layout.name, "new");
}

TEST(LayerRecord, CountsWithinTheLimitAndTheBytesLeft)
{
    // 100000 of the smallest outline records are a layer; one more is refused.
    auto withOutlines = [](int32_t n, size_t nRecords) {
        Bytes b = HexBytes("01000000 00000000");
        Put32(b, 4, n);
        b.resize(b.size() + nRecords * scene::kMinOutlineRecordSize, 0);
        Append(b, HexBytes("00000000 00000000 00000000 01000000 00"));
        return b;
    };
    scene::LayerRecordLayout layout;
    RecordResult result;
    ASSERT_TRUE(Measure(withOutlines(kMaxLayerObjects, kMaxLayerObjects), false, layout, &result));
    EXPECT_EQ(layout.counts[scene::layerOutlines], kMaxLayerObjects);
    EXPECT_FALSE(Measure(withOutlines(kMaxLayerObjects + 1, kMaxLayerObjects + 1), false, layout, &result));
    EXPECT_EQ(result, scene::recordTooLarge);
    EXPECT_FALSE(Measure(withOutlines(-1, 0), false, layout, &result));
    EXPECT_EQ(result, scene::recordNegativeCount);

    const Bytes good = Full().Encode(false);
    const size_t kOutlines = 4, kGrids = kOutlines + 4 + OutlineBytes(3).size() + OutlineBytes(0).size();
    const size_t kLines = kGrids + 4 + GridBytes().size(), kButtons = kLines + 4 + LineBytes().size();
    const int32_t nNameBytes = (int32_t)Full().name.size() + 1;
    const size_t kName = good.size() - nNameBytes - 4;
    const struct Case {
        const char* name;
        size_t offset;
        int32_t value;
        RecordResult result;
    } cases[] = {
        {"outlines beyond the bytes", kOutlines, 60000, scene::recordBeyondRecord},
        {"negative grid count", kGrids, -1, scene::recordNegativeCount},
        {"grid count past the limit", kGrids, kMaxLayerObjects + 1, scene::recordTooLarge},
        {"grids beyond the bytes", kGrids, 50000, scene::recordBeyondRecord},
        {"negative line count", kLines, -3, scene::recordNegativeCount},
        {"lines beyond the bytes", kLines, 90000, scene::recordBeyondRecord},
        {"huge button count", kButtons, 0x7FFFFFFF, scene::recordTooLarge},
        {"buttons beyond the bytes", kButtons, 40000, scene::recordBeyondRecord},
        {"more outlines than there are", kOutlines, 3, scene::recordBadNested},
        {"a damaged outline", kOutlines + 4 + 16, -1, scene::recordBadNested},
        {"a name longer than the record", kName, nNameBytes + 1, scene::recordBeyondRecord},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes b = good;
        Put32(b, c.offset, c.value);
        EXPECT_FALSE(Measure(b, false, layout, &result));
        EXPECT_EQ(result, c.result);
    }
}

TEST(LayerRecord, ThePictureBlockOfALayerFile)
{
    Layer l;
    l.pictureHeader = PictureHeader(3, 2);
    l.pictureRows = Bytes(2 * 12, 0x7F); // rows of 9 bytes padded to 12
    const Bytes bytes = l.Encode(true);
    Bytes head = HexBytes("01000000");
    Append(head, l.pictureHeader);
    ASSERT_GE(bytes.size(), head.size());
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + head.size()), head);
    scene::LayerRecordLayout layout;
    ASSERT_TRUE(Measure(bytes, true, layout));
    EXPECT_TRUE(layout.bHasPicture);
    EXPECT_EQ(layout.nPictureRowBytes, 24u);
    EXPECT_EQ(layout.nRecordBytes, bytes.size());
    EXPECT_EQ(layout.name, "new part");
    // The design file's form has no picture block.
    EXPECT_EQ(l.Encode(false), Layer().Encode(false));

    const struct Case {
        const char* name;
        Bytes header;
        RecordResult result;
    } cases[] = {
        {"a core header", [] { Bytes h = PictureHeader(3, 2); Put32(h, 0, 12); return h; }(), scene::recordBadValue},
        {"8 bits", PictureHeader(3, 2, 8), scene::recordBadValue},
        {"no width", PictureHeader(0, 2), scene::recordBadValue},
        {"a negative height", PictureHeader(3, -2), scene::recordBadValue},
        {"compressed", [] { Bytes h = PictureHeader(3, 2); Put32(h, 16, 1); return h; }(), scene::recordBadValue},
        {"more rows than bytes", PictureHeader(3, 2000), scene::recordBeyondRecord},
        {"a side past the limit", PictureHeader(100000, 1), scene::recordBadValue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes b = bytes;
        std::copy(c.header.begin(), c.header.end(), b.begin() + 4);
        RecordResult result;
        EXPECT_FALSE(Measure(b, true, layout, &result));
        EXPECT_EQ(result, c.result);
    }
}

TEST(LayerRecord, EveryCutAndFlippedBitStaysInTheRecord)
{
    Layer l = Full();
    l.pictureHeader = PictureHeader(2, 2);
    l.pictureRows = Bytes(2 * 8, 0x11);
    const Bytes good = l.Encode(true);
    for (size_t n = 0; n < good.size(); n++) {
        Bytes cut(good.begin(), good.begin() + n);
        scene::LayerRecordLayout layout;
        RecordResult result;
        ASSERT_FALSE(Measure(cut, true, layout, &result)) << n;
        EXPECT_NE(result, scene::recordOk) << n;
    }
    int nRead = 0, nRefused = 0;
    for (size_t bit = 0; bit < good.size() * 8; bit += 3) {
        Bytes b = good;
        b[bit / 8] ^= uint8_t(1 << (bit % 8));
        scene::LayerRecordLayout layout;
        if (Measure(b, true, layout)) {
            nRead++;
            EXPECT_LE(layout.nRecordBytes, b.size());
        } else {
            nRefused++;
        }
    }
    EXPECT_GT(nRead, 0);
    EXPECT_GT(nRefused, 0);
}

TEST(ButtonRecord, GoldenBytesNamesAndDamage)
{
    EXPECT_EQ(ButtonBytes(""), HexBytes("0000C03F 000000C0 00004040 0000FF00 0000803E 01000000 00"));
    const Bytes named = ButtonBytes("btn");
    EXPECT_EQ(Bytes(named.end() - 8, named.end()), HexBytes("04000000 62746E00"));

    auto read = [](const Bytes& b, scene::ButtonFields* pFields) {
        scene::CMemorySource source(b.data(), b.size());
        return scene::ReadButtonRecord(source, pFields);
    };
    scene::ButtonFields f;
    ASSERT_EQ(read(named, &f), scene::recordOk);
    EXPECT_EQ(f.centreX, 1.5f);
    EXPECT_EQ(f.centreY, -2.0f);
    EXPECT_EQ(f.radius, 3.0f);
    EXPECT_EQ(f.colour, 0xFF0000u);
    EXPECT_EQ(f.clear, 0.25f);
    EXPECT_EQ(f.name, "btn");
    ASSERT_EQ(read(ButtonBytes(""), &f), scene::recordOk);
    EXPECT_EQ(f.name, "");
    Bytes noName = ButtonBytes("");
    noName.resize(noName.size() - 1);
    Put32(noName, 20, -1);
    ASSERT_EQ(read(noName, &f), scene::recordOk);
    EXPECT_EQ(f.name, "");

    Bytes tooLong = named;
    Put32(tooLong, 20, 5);
    f.name = "kept";
    EXPECT_EQ(read(tooLong, &f), scene::recordBeyondRecord);
    EXPECT_EQ(f.name, "kept");
    Bytes notANumber = named;
    Put32(notANumber, 8, 0x7FC00000);
    EXPECT_EQ(read(notANumber, &f), scene::recordBadValue);
    for (size_t n = 0; n < named.size(); n++)
        EXPECT_NE(read(Bytes(named.begin(), named.begin() + n), &f), scene::recordOk) << n;
}

TEST(LayerThumbnail, TheBoundsAreScaledAndCentred)
{
    const struct Case {
        const char* name;
        int left, top, right, bottom;
        float scale;
        int x0, y0;
    } cases[] = {
        {"wide", 100, 50, 240, 120, 2, 0, 17},
        {"tall", 0, 0, 35, 140, 2, 26, 0},
        {"square, smaller than the thumbnail", 10, 10, 45, 45, 0.5f, 0, 0},
        {"collapsed to one point", 30, 40, 30, 40, 1, 35, 35},
        {"a level line", 0, 5, 70, 5, 1, 0, 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ThumbnailFit fit = FitThumbnail(c.left, c.top, c.right, c.bottom);
        EXPECT_EQ(fit.fScale, c.scale);
        EXPECT_EQ(fit.x0, c.x0);
        EXPECT_EQ(fit.y0, c.y0);
        int x = -1, y = -1;
        ThumbnailPoint(fit, c.left, c.top, c.right, c.bottom, &x, &y);
        EXPECT_LE(x, kThumbnailSide);
        EXPECT_LE(y, kThumbnailSide);
    }
}

} // namespace
