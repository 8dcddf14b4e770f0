// The layer record on a file: the design file's form and the *.lay form with its picture.
#include "Layer.h"

#include "ButtonAdornment.h"
#include "FabricGrid.h"
#include "LayerRecord.h"
#include "OutlinePart.h"
#include "RecordFile.h"
#include "SceneFrame.h"
#include "TopstitchLine.h"
#include "TextureRecord.h"

#include <memory>

namespace {

const char kPictureError[] = "error";

void WriteFlag(CFile* pFile, int32_t n)
{
    CFileRecordTarget target(pFile);
    scene::WriteCount(target, n);
}

// What a layer record holds, gathered while it is read; the layer takes it once the whole
// record was sound. Each object read joins the frame's list of its kind.
class CLayerReading : public scene::CLayerRecordSink {
public:
    explicit CLayerReading(CFile* pFile) : m_pFile(pFile), m_bVisible(1), m_bNamed(false) {}

    void OnPicture(const uint8_t (&)[scene::kLayerPictureHeaderSize], uint32_t) override {}
    void OnVisible(int32_t bVisible) override { m_bVisible = bVisible; }
    void OnCount(scene::LayerObjectKind, int32_t) override {}
    bool ReadObject(scene::LayerObjectKind kind, scene::CRecordSource&) override
    {
        switch (kind) {
        case scene::layerOutlines:
            m_outlines.push_back(Keep(ReadNew<COutlinePart>(), &CSceneFrame::AddOutline));
            break;
        case scene::layerGrids:
            m_grids.push_back(KeepGrid(ReadNew<CFabricGrid>()));
            break;
        case scene::layerTopstitches:
            m_lines.push_back(Keep(ReadNew<CTopstitchLine>(), &CSceneFrame::AddTopstitchLine));
            break;
        default:
            m_buttons.push_back(Keep(ReadNew<CButtonAdornment>(), &CSceneFrame::AddAdornment));
            break;
        }
        return true;
    }
    void OnName(const std::string& name) override
    {
        m_strName = name.c_str();
        m_bNamed = true;
    }

    CFile* m_pFile;
    int32_t m_bVisible;
    bool m_bNamed;
    CString m_strName;
    std::vector<COutlinePart*> m_outlines;
    std::vector<CFabricGrid*> m_grids;
    std::vector<CTopstitchLine*> m_lines;
    std::vector<CButtonAdornment*> m_buttons;

private:
    // A damaged record raises before the object joins the frame's list; the points it shared
    // are the frame's to take back.
    template <class T> std::unique_ptr<T> ReadNew()
    {
        std::unique_ptr<T> object(new T);
        object->Read(m_pFile);
        return object;
    }
    template <class T> T* Keep(std::unique_ptr<T> object, void (CSceneFrame::*add)(T*))
    {
        T* p = object.get();
        (SceneFrame().*add)(p);
        object.release();
        return p;
    }
    // A grid bound to an outline of the layer is listed by the layer too, and so written
    // twice: the second record is that grid, not a free grid of its own drawn over it.
    CFabricGrid* KeepGrid(std::unique_ptr<CFabricGrid> grid)
    {
        for (COutlinePart* pOutline : m_outlines) {
            CFabricGrid* pBound = pOutline->GetGrid();
            if (pBound != nullptr && pBound->IsEqual(*grid)) {
                grid->ReleaseNet(); // its points are the bound grid's
                return pBound;
            }
        }
        return Keep(std::move(grid), &CSceneFrame::AddGrid);
    }
};

} // namespace

void CLayer::WritePicture(CFile* pFile)
{
    if (m_hPicture == nullptr) {
        WriteFlag(pFile, 0);
        return;
    }
    const BYTE* p = static_cast<const BYTE*>(::GlobalLock(m_hPicture));
    if (p == nullptr) {
        WriteFlag(pFile, 0);
        ::GlobalFree(m_hPicture);
        m_hPicture = nullptr;
        AfxMessageBox(kPictureError, MB_OK);
        return;
    }
    const SIZE_T nSize = ::GlobalSize(m_hPicture);
    uint32_t nRowBytes = 0;
    if (nSize < scene::kLayerPictureHeaderSize ||
        scene::CheckTexturePicture(p, scene::kLayerPictureHeaderSize, nSize - scene::kLayerPictureHeaderSize,
                                   &nRowBytes) != scene::texturePictureOk) {
        // A picture the record cannot hold is dropped, and the record stays readable.
        ::GlobalUnlock(m_hPicture);
        ::GlobalFree(m_hPicture);
        m_hPicture = nullptr;
        WriteFlag(pFile, 0);
        return;
    }
    try {
        WriteFlag(pFile, 1);
        pFile->Write(p, (UINT)(scene::kLayerPictureHeaderSize + nRowBytes));
    } catch (...) {
        ::GlobalUnlock(m_hPicture);
        throw;
    }
    ::GlobalUnlock(m_hPicture);
}

void CLayer::ReadPicture(CFile* pFile)
{
    CFileRecordSource source(pFile);
    bool bHasPicture = false;
    uint8_t header[scene::kLayerPictureHeaderSize];
    uint32_t nRowBytes = 0;
    scene::RecordResult result = scene::ReadLayerPictureHead(source, &bHasPicture, header, &nRowBytes);
    if (result == scene::recordOk && bHasPicture && !source.SkipBytes(nRowBytes))
        result = scene::recordCutShort;
    if (result != scene::recordOk)
        ThrowRecordError(pFile, result == scene::recordCutShort);
    // A layer read from a file keeps no preview.
    SetPicture(nullptr);
}

void CLayer::Write(CFile* pFile, BOOL bWithPicture)
{
    if (bWithPicture)
        WritePicture(pFile);
    CFileRecordTarget target(pFile);
    const int32_t counts[scene::layerObjectKinds] = {(int32_t)m_outlines.size(), (int32_t)m_grids.size(),
                                                     (int32_t)m_topstitches.size(), (int32_t)m_buttons.size()};
    scene::WriteLayerRecord(
        target, false, nullptr, m_bVisible, counts,
        [&](scene::LayerObjectKind kind, int i) {
            switch (kind) {
            case scene::layerOutlines:
                m_outlines[i]->Write(pFile);
                break;
            case scene::layerGrids:
                m_grids[i]->Write(pFile);
                break;
            case scene::layerTopstitches:
                m_topstitches[i]->Write(pFile);
                break;
            default:
                m_buttons[i]->Write(pFile);
                break;
            }
        },
        (LPCTSTR)m_strName);
}

void CLayer::Read(CFile* pFile, BOOL bWithPicture)
{
    if (bWithPicture)
        ReadPicture(pFile);
    CFileRecordSource source(pFile);
    CLayerReading reading(pFile);
    scene::RecordResult result = scene::ReadLayerRecord(source, reading, false);
    if (result != scene::recordOk)
        ThrowRecordError(pFile, result == scene::recordCutShort);
    m_bVisible = reading.m_bVisible;
    m_outlines.swap(reading.m_outlines);
    m_grids.swap(reading.m_grids);
    m_topstitches.swap(reading.m_lines);
    m_buttons.swap(reading.m_buttons);
    if (reading.m_bNamed)
        m_strName = reading.m_strName;
    UpdateThumbnail();
}
