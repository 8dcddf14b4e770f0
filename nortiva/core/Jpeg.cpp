#include "Jpeg.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>
#include <jerror.h>

namespace dib {

const char kJpegComment[49] = "Nortiva bitmap library - JPEG, quality as asked.";
static_assert(sizeof kJpegComment == 49, "48 characters and the zero byte");

namespace {

const char kReadLibraryError[] = "JPG: Error in JPEG-Library!";
const char kReadNoMemory[] = "JPG: Not enough memory for DIB!";
const char kWriteLibraryError[] = "JPG: Error in JPEG-Bibliothek!";
const char kWriteNoMemory[] = "JPG: No memory could be allocated for compression!";

struct ErrorManager {
    jpeg_error_mgr pub;
    jmp_buf jump;
    MessageSink* sink;
};

struct ProgressManager {
    jpeg_progress_mgr pub;
    ProgressSink* sink;
    int last;
};

void OnOutputMessage(j_common_ptr c)
{
    char text[JMSG_LENGTH_MAX];
    (*c->err->format_message)(c, text);
    reinterpret_cast<ErrorManager*>(c->err)->sink->Message(text);
}

void OnErrorExit(j_common_ptr c)
{
    (*c->err->output_message)(c);
    std::longjmp(reinterpret_cast<ErrorManager*>(c->err)->jump, 1);
}

void OnEmitMessage(j_common_ptr c, int level)
{
    jpeg_error_mgr* e = c->err;
    if (level < 0) {
        if (e->num_warnings == 0 || e->trace_level >= 3)
            (*e->output_message)(c);
        ++e->num_warnings;
    } else if (e->trace_level >= level) {
        (*e->output_message)(c);
    }
}

void OnProgress(j_common_ptr c)
{
    ProgressManager* p = reinterpret_cast<ProgressManager*>(c->progress);
    long long whole = (long long)p->pub.pass_limit * p->pub.total_passes;
    if (whole <= 0)
        return;
    int percent = int(((long long)p->pub.completed_passes + p->pub.pass_counter) * 100 / whole);
    if (percent != p->last) {
        p->last = percent;
        p->sink->Percent(percent);
    }
}

void InitErrors(ErrorManager& err, MessageSink& sink)
{
    jpeg_std_error(&err.pub);
    err.pub.error_exit = OnErrorExit;
    err.pub.output_message = OnOutputMessage;
    err.pub.emit_message = OnEmitMessage;
    err.sink = &sink;
}

void InitProgress(ProgressManager& p, ProgressSink* sink)
{
    p.pub.progress_monitor = OnProgress;
    p.pub.pass_counter = p.pub.pass_limit = 0;
    p.pub.completed_passes = p.pub.total_passes = 0;
    p.sink = sink;
    p.last = -1;
}

int NextByte(j_decompress_ptr c)
{
    jpeg_source_mgr* src = c->src;
    if (src->bytes_in_buffer == 0 && !(*src->fill_input_buffer)(c))
        ERREXIT(c, JERR_CANT_SUSPEND);
    --src->bytes_in_buffer;
    return *src->next_input_byte++;
}

// Comments are read and dropped; only a length that cannot hold itself is an error.
boolean OnComment(j_decompress_ptr c)
{
    int length = NextByte(c) << 8;
    length += NextByte(c);
    if (length < 2)
        ERREXIT(c, JERR_BAD_LENGTH);
    for (int i = 2; i < length; ++i)
        NextByte(c);
    return TRUE;
}

int32_t Density(unsigned unit, unsigned value)
{
    if (unit == 1)
        return int32_t(value * 10000 / 254);
    if (unit == 2)
        return int32_t(value * 100);
    return 0;
}

// Everything the decoder touches after setjmp lives here, outside the jumping frame's locals.
struct ReadState {
    jpeg_decompress_struct cinfo;
    ErrorManager err;
    ProgressManager progress;
    uint8_t* block;
};

// 0 on success, or the message to show after libjpeg's own.
const char* Decode(ReadState& s, const uint8_t* data, size_t size, BlockAllocator& alloc)
{
    jpeg_decompress_struct& c = s.cinfo;
    if (setjmp(s.err.jump))
        return kReadLibraryError;
    jpeg_create_decompress(&c);
    jpeg_set_marker_processor(&c, JPEG_COM, OnComment);
    if (s.progress.sink != nullptr)
        c.progress = &s.progress.pub;
    jpeg_mem_src(&c, data, (unsigned long)size);
    jpeg_read_header(&c, TRUE);
    int32_t xPels = 0, yPels = 0;
    if (c.saw_JFIF_marker) {
        xPels = Density(c.density_unit, c.X_density);
        yPels = Density(c.density_unit, c.Y_density);
    }
    bool grey = c.jpeg_color_space == JCS_GRAYSCALE;
    c.out_color_space = grey ? JCS_GRAYSCALE : JCS_EXT_BGR;
    c.quantize_colors = FALSE;
    c.dct_method = JDCT_FLOAT;
    jpeg_start_decompress(&c);
    if (c.output_components != (grey ? 1 : 3))
        ERREXIT(&c, JERR_CONVERSION_NOTIMPL);
    InfoHeader h = MakeHeader(int32_t(c.output_width), int32_t(c.output_height), grey ? 8 : 24, kRgb, grey ? 256 : 0,
                              0, xPels, yPels);
    Layout l;
    uint64_t bytes;
    if (InspectHeader(h, l) != Check::Ok || !AddSize(l.bitsOffset, l.imageBytes, bytes) ||
        bytes > kMaxFileBlockBytes || (s.block = alloc.Allocate(bytes)) == nullptr)
        return kReadNoMemory;
    WriteHeader(s.block, h);
    if (grey) {
        Rgb* table = reinterpret_cast<Rgb*>(s.block + kInfoHeaderSize);
        for (int i = 0; i < 256; ++i)
            table[i] = Rgb{uint8_t(i), uint8_t(i), uint8_t(i), 0};
    }
    while (c.output_scanline < c.output_height) {
        JSAMPROW row = s.block + l.bitsOffset + l.stride * (l.height - 1 - c.output_scanline);
        jpeg_read_scanlines(&c, &row, 1);
    }
    jpeg_finish_decompress(&c);
    return nullptr;
}

struct Destination {
    jpeg_destination_mgr pub;
    OutputSink* out;
    JOCTET buffer[65536];
};

void OnInitDestination(j_compress_ptr c)
{
    Destination* d = reinterpret_cast<Destination*>(c->dest);
    d->pub.next_output_byte = d->buffer;
    d->pub.free_in_buffer = sizeof d->buffer;
}

boolean OnEmptyBuffer(j_compress_ptr c)
{
    Destination* d = reinterpret_cast<Destination*>(c->dest);
    if (!d->out->Write(d->buffer, sizeof d->buffer))
        ERREXIT(c, JERR_FILE_WRITE);
    OnInitDestination(c);
    return TRUE;
}

void OnTermDestination(j_compress_ptr c)
{
    Destination* d = reinterpret_cast<Destination*>(c->dest);
    size_t n = sizeof d->buffer - d->pub.free_in_buffer;
    if (n != 0 && !d->out->Write(d->buffer, n))
        ERREXIT(c, JERR_FILE_WRITE);
}

// One stored row as blue, green, red bytes, or as grey bytes.
class RowConverter {
public:
    RowConverter(const Layout& l, const uint8_t* block, bool grey) : m_l(l), m_reader(l.masks), m_grey(grey)
    {
        Palette(l, block, m_table);
    }
    void Convert(const uint8_t* in, uint8_t* out) const
    {
        uint32_t bc = m_l.header.biBitCount;
        for (uint32_t i = 0; i < m_l.width; ++i) {
            uint8_t b = 0, g = 0, r = 0;
            switch (bc) {
            case 1:
            case 4:
            case 8: {
                uint32_t index = bc == 8 ? in[i] : bc == 4 ? ((in[i / 2] >> ((i & 1) ? 0 : 4)) & 0x0F) : ((in[i / 8] >> (7 - i % 8)) & 1);
                b = m_table[index].blue;
                g = m_table[index].green;
                r = m_table[index].red;
                break;
            }
            case 16:
                m_reader.Read(Get16(in + 2 * i), r, g, b);
                break;
            case 24:
                b = in[3 * i];
                g = in[3 * i + 1];
                r = in[3 * i + 2];
                break;
            case 32:
                m_reader.Read(Get32(in + 4 * i), r, g, b);
                break;
            }
            if (m_grey) {
                out[i] = Grey(r, g, b);
            } else {
                out[3 * i] = b;
                out[3 * i + 1] = g;
                out[3 * i + 2] = r;
            }
        }
    }

private:
    const Layout& m_l;
    Rgb m_table[256];
    ChannelReader m_reader;
    bool m_grey;
};

struct WriteState {
    jpeg_compress_struct cinfo;
    ErrorManager err;
    ProgressManager progress;
    Destination dest;
    uint8_t* row;
};

const char* Encode(WriteState& s, const Layout& l, const uint8_t* block, int quality, bool grey)
{
    jpeg_compress_struct& c = s.cinfo;
    if (setjmp(s.err.jump))
        return kWriteLibraryError;
    jpeg_create_compress(&c);
    if (s.progress.sink != nullptr)
        c.progress = &s.progress.pub;
    c.dest = &s.dest.pub;
    s.dest.pub.init_destination = OnInitDestination;
    s.dest.pub.empty_output_buffer = OnEmptyBuffer;
    s.dest.pub.term_destination = OnTermDestination;
    c.image_width = l.width;
    c.image_height = l.height;
    c.input_components = grey ? 1 : 3;
    c.in_color_space = grey ? JCS_GRAYSCALE : JCS_EXT_BGR;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, quality, TRUE);
    c.dct_method = JDCT_FLOAT;
    jpeg_start_compress(&c, TRUE);
    jpeg_write_marker(&c, JPEG_COM, reinterpret_cast<const JOCTET*>(kJpegComment), sizeof kJpegComment);
    if ((s.row = static_cast<uint8_t*>(std::malloc(3 * size_t(l.width) + 30))) == nullptr)
        return kWriteNoMemory;
    // 24-bit colour rows already are what the encoder takes.
    bool direct = !grey && l.header.biBitCount == 24;
    RowConverter convert(l, block, grey);
    while (c.next_scanline < c.image_height) {
        const uint8_t* stored = Row(l, block, l.height - 1 - c.next_scanline);
        JSAMPROW row = s.row;
        if (direct)
            row = const_cast<JSAMPROW>(stored);
        else
            convert.Convert(stored, s.row);
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    return nullptr;
}

} // namespace

uint8_t* ReadJpeg(const uint8_t* data, size_t size, BlockAllocator& alloc, MessageSink& sink, ProgressSink* progress)
{
    ReadState* s = new ReadState{};
    InitErrors(s->err, sink);
    s->cinfo.err = &s->err.pub;
    InitProgress(s->progress, progress);
    const char* failure = Decode(*s, data, size, alloc);
    jpeg_destroy_decompress(&s->cinfo);
    uint8_t* block = failure ? nullptr : s->block;
    delete s;
    if (failure)
        sink.Message(failure);
    return block;
}

bool WriteJpeg(const Layout& l, const uint8_t* block, int quality, bool grey, OutputSink& out, MessageSink& sink,
               ProgressSink* progress)
{
    WriteState* s = new WriteState{};
    InitErrors(s->err, sink);
    s->cinfo.err = &s->err.pub;
    InitProgress(s->progress, progress);
    s->dest.out = &out;
    const char* failure = Encode(*s, l, block, quality, grey);
    jpeg_destroy_compress(&s->cinfo);
    std::free(s->row);
    delete s;
    if (failure)
        sink.Message(failure);
    return failure == nullptr;
}

} // namespace dib
