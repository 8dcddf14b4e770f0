// JPEG files over memory on the libjpeg interface: decoding into a 24-bit colour or 8-bit grey
// bitmap, encoding any uncompressed bitmap. libjpeg's errors end a call through setjmp and
// longjmp, so no C++ frame lies between them. Portable: no Windows headers.
#pragma once
#include "Dib.h"

namespace dib {

// The comment marker of every file the library writes: 48 characters and the zero byte.
extern const char kJpegComment[49];

class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    // The percentage done, each time it changes.
    virtual void Percent(int percent) = 0;
};

class OutputSink {
public:
    virtual ~OutputSink() = default;
    // False when the bytes could not be kept.
    virtual bool Write(const uint8_t* data, size_t size) = 0;
};

// Reads a file image. Null after its messages: libjpeg's own text, then the reader's.
uint8_t* ReadJpeg(const uint8_t* data, size_t size, BlockAllocator& alloc, MessageSink& sink, ProgressSink* progress);

// Encodes a checked, uncompressed bitmap, top row first; quality is libjpeg's 1 .. 100 and grey
// writes one component. False after its messages.
bool WriteJpeg(const Layout& l, const uint8_t* block, int quality, bool grey, OutputSink& out, MessageSink& sink,
               ProgressSink* progress);

} // namespace dib
