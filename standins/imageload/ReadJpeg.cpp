// JPEG files through libjpeg: baseline and progressive, grey, YCbCr and RGB, CMYK and YCCK
// (stored inverted, as files with an APP14 marker hold them). A file that ends before its
// last scan is refused rather than shown with grey rows.
#include "ImageCanvas.h"

#include <csetjmp>
#include <cstdio>

#include <jerror.h>
#include <jpeglib.h>

namespace {
// Progressive files may hold any number of scans; past this one the file is taken for
// an attempt to keep the reader busy.
const int kMaxScans = 1000;

struct CJpegErrors {
    jpeg_error_mgr m_mgr; // first, so the library's pointer is ours
    jmp_buf m_jump;
    bool m_bTruncated;
};

void OnError(j_common_ptr cinfo) { longjmp(reinterpret_cast<CJpegErrors*>(cinfo->err)->m_jump, 1); }

void OnMessage(j_common_ptr cinfo, int nLevel)
{
    CJpegErrors* pErrors = reinterpret_cast<CJpegErrors*>(cinfo->err);
    if (nLevel < 0 && pErrors->m_mgr.msg_code == JWRN_JPEG_EOF)
        pErrors->m_bTruncated = true;
}

void OnOutput(j_common_ptr) {}

void OnProgress(j_common_ptr cinfo)
{
    if (reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > kMaxScans)
        ERREXIT(cinfo, JERR_NOT_COMPILED);
}

inline uint8_t Ink(uint8_t c, uint8_t k) { return (uint8_t)((c * k + 127) / 255); }

// Everything libjpeg touches lives in this one frame, which holds nothing with a
// destructor: a longjmp out of the library skips no clean-up but jpeg_destroy's.
ImageResult Decode(const uint8_t* p, size_t n, CImageSize* pSize, CImageCanvas* pCanvas)
{
    jpeg_decompress_struct cinfo;
    CJpegErrors errors;
    jpeg_progress_mgr progress;
    cinfo.err = jpeg_std_error(&errors.m_mgr);
    errors.m_mgr.error_exit = OnError;
    errors.m_mgr.emit_message = OnMessage;
    errors.m_mgr.output_message = OnOutput;
    errors.m_bTruncated = false;
    volatile ImageResult result = imageCorrupt;
    if (setjmp(errors.m_jump)) {
        jpeg_destroy_decompress(&cinfo);
        return errors.m_bTruncated ? imageTruncated : result;
    }
    jpeg_create_decompress(&cinfo);
    progress.progress_monitor = OnProgress;
    cinfo.progress = &progress;
    jpeg_mem_src(&cinfo, p, (unsigned long)n);
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&cinfo);
        return imageTruncated;
    }
    result = ImgCheckSize(cinfo.image_width, cinfo.image_height, pSize);
    if (result != imageOk || pCanvas == nullptr) {
        jpeg_destroy_decompress(&cinfo);
        return result;
    }
    result = imageCorrupt;
    bool bInk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    bool bGrey = cinfo.jpeg_color_space == JCS_GRAYSCALE;
    cinfo.out_color_space = bInk ? JCS_CMYK : bGrey ? JCS_GRAYSCALE : JCS_EXT_BGR;
    jpeg_start_decompress(&cinfo);
    if ((int64_t)cinfo.output_width != pCanvas->m_nWidth || (int64_t)cinfo.output_height != pCanvas->m_nHeight)
        ERREXIT(&cinfo, JERR_EMPTY_IMAGE);
    JSAMPARRAY pTemp = nullptr;
    if (bInk || bGrey)
        pTemp = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                           cinfo.output_width * cinfo.output_components, 1);
    const bool bInverted = cinfo.saw_Adobe_marker;
    while (cinfo.output_scanline < cinfo.output_height) {
        uint8_t* pRow = pCanvas->Row((int32_t)cinfo.output_scanline);
        if (pTemp == nullptr) {
            JSAMPROW rows[1] = {pRow};
            jpeg_read_scanlines(&cinfo, rows, 1);
            continue;
        }
        jpeg_read_scanlines(&cinfo, pTemp, 1);
        const uint8_t* s = pTemp[0];
        for (JDIMENSION x = 0; x < cinfo.output_width; x++, pRow += 3) {
            if (bGrey) {
                CImageCanvas::Put(pRow, s[x], s[x], s[x]);
                continue;
            }
            const uint8_t* q = s + 4 * x;
            uint8_t c = q[0], m = q[1], y = q[2], k = q[3];
            if (!bInverted) {
                c = 255 - c;
                m = 255 - m;
                y = 255 - y;
                k = 255 - k;
            }
            CImageCanvas::Put(pRow, Ink(c, k), Ink(m, k), Ink(y, k));
        }
    }
    if (errors.m_bTruncated) {
        jpeg_destroy_decompress(&cinfo);
        return imageTruncated;
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return errors.m_bTruncated ? imageTruncated : imageOk;
}
} // namespace

ImageResult ReadJpeg(const uint8_t* p, size_t n, CImageSize* pSize, CImageCanvas* pCanvas)
{
    if (n < 3)
        return imageTruncated;
    if (p[0] != 0xFF || p[1] != 0xD8 || p[2] != 0xFF)
        return imageBadSignature;
    return Decode(p, n, pSize, pCanvas);
}
