// The layer record, nested in the scene block of a design file and alone in a *.lay file:
// in a *.lay file first a picture block (a has-picture flag and, when it is set, a 40-byte
// BITMAPINFOHEADER of a 24-bit picture and its bottom-up rows without a colour table); then the
// visible flag; the outline, grid, topstitch line and button counts, each followed by the
// records of its objects (OutlineRecord.h, GridRecord.h, TopstitchRecord.h, ButtonRecord.h);
// last the name as a length (text length + 1) and its bytes with the NUL. Little-endian; the
// name is GBK text. Portable.
//
// Every count lies within 0 .. kMaxLayerObjects and its smallest records within the bytes
// left before anything is made for it; a nested record that its reader refuses makes the
// layer record damaged.
#pragma once
#include "RecordCounts.h"
#include "RecordStream.h"

#include <functional>
#include <string>

// The objects of one kind that a layer holds at most.
const int kMaxLayerObjects = 100000;

namespace scene {

enum LayerObjectKind { layerOutlines, layerGrids, layerTopstitches, layerButtons, layerObjectKinds };

constexpr size_t kLayerPictureHeaderSize = 40;

// The picture block's head: has-picture and, when set, the header checked as a texture
// picture's against the bytes left; the source is then at the rows.
RecordResult ReadLayerPictureHead(CRecordSource& source, bool* pHasPicture,
                                  uint8_t (&header)[kLayerPictureHeaderSize], uint32_t* pRowBytes);

class CLayerRecordSink {
public:
    // The picture block's header; the reader steps over the rows.
    virtual void OnPicture(const uint8_t (&header)[kLayerPictureHeaderSize], uint32_t nRowBytes) = 0;
    virtual void OnVisible(int32_t bVisible) = 0;
    virtual void OnCount(LayerObjectKind kind, int32_t nCount) = 0;
    // Reads one nested record of the kind from the source; false for a damaged one.
    virtual bool ReadObject(LayerObjectKind kind, CRecordSource& source) = 0;
    // Only when the record stores a name (a length above 0).
    virtual void OnName(const std::string& name) = 0;

protected:
    ~CLayerRecordSink() = default;
};

RecordResult ReadLayerRecord(CRecordSource& source, CLayerRecordSink& sink, bool bWithPicture);

// The picture block is written only with bWithPicture: has-picture 1 and the header and rows
// when pHeader is given, else 0. Each object writes its own record when asked for it.
struct LayerPictureBytes {
    const uint8_t* pHeader; // kLayerPictureHeaderSize bytes
    const uint8_t* pRows;
    size_t nRowBytes;
};
void WriteLayerRecord(CRecordTarget& target, bool bWithPicture, const LayerPictureBytes* pPicture, int32_t bVisible,
                      const int32_t (&counts)[layerObjectKinds],
                      const std::function<void(LayerObjectKind, int)>& writeObject, const std::string& name);

// A whole record in memory, with its nested records measured.
struct LayerRecordLayout {
    bool bHasPicture;
    uint32_t nPictureRowBytes;
    int32_t bVisible;
    int32_t counts[layerObjectKinds];
    bool bNamed;
    std::string name;
    size_t nRecordBytes;
};
bool MeasureLayerRecord(const uint8_t* pBytes, size_t nBytes, bool bWithPicture, LayerRecordLayout& layout,
                        RecordResult* pResult = nullptr);

} // namespace scene
