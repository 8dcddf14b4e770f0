// The design file (*.s3d) as a whole: the view body (magic, preview, picture paths, background
// switches, zoom, the two picture textures) and the scene block with its layer records. An
// undo snapshot is the same without the magic, the preview and the two textures. Portable: the
// whole file is measured from memory before anything of the design is touched, so a damaged
// file is refused before the open or the undo has changed anything.
#pragma once
#include "ControlPoint.h"
#include "RecordStream.h"
#include "core/SceneBlock.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace scene {

constexpr size_t kDesignMagicSize = 16;
// The 15 characters and their terminating zero.
extern const char kDesignMagic[kDesignMagicSize];
bool IsDesignMagic(const uint8_t* p, size_t n);

// Rows 5 to 12 of the file: what the view keeps of itself besides the pictures.
struct DesignBody {
    std::string modelPath;
    std::string backgroundPath;
    int32_t zoomBackground;
    int32_t colourBackground;
    float scale;
    CControlPoint zoomCentre;
    CControlPoint pan;
    int32_t screenTolerance;
};
void WriteDesignBody(CRecordTarget& target, const DesignBody& body);
// The preview block: flag 1, the 40-byte header and the rows; or flag 0 without a picture.
void WriteDesignPreview(CRecordTarget& target, const uint8_t* pHeader, const uint8_t* pRows, size_t nRowBytes);

enum DesignResult {
    designOk,
    designBadMagic,      // not a design file of this program
    designBadPreview,    // the preview is cut short or not a sound 24-bit picture
    designBadBody,       // a path longer than the file, or a scale that is not finite and positive
    designBadTexture,    // a picture texture record its reader refuses
    designBadScene,      // the scene fields cut short or a negative layer count
    designBadLayer       // a layer record its reader refuses, or fewer layers than counted
};

// Where the parts of a measured file lie, as offsets from its start.
struct DesignLayout {
    bool bHasPreview;
    size_t nPreviewOffset; // the header, when there is a preview
    uint32_t nPreviewRowBytes;
    size_t nBodyOffset;
    DesignBody body;
    size_t nModelTextureOffset; // full files only
    size_t nBackgroundTextureOffset;
    size_t nSceneOffset;
    SceneFields scene;
    size_t nBytes; // up to the end of the last layer record
};

DesignResult MeasureDesign(const uint8_t* pBytes, size_t nBytes, bool bFull, DesignLayout& layout);
// The body alone (rows 1 to 14): the layout up to nSceneOffset; the scene is not looked at.
DesignResult MeasureDesignBody(const uint8_t* pBytes, size_t nBytes, bool bFull, DesignLayout& layout);

} // namespace scene
