// GIF87a and GIF89a files decoded over memory into one palette bitmap of the logical screen:
// every image block at its place, later frames over earlier ones, extensions skipped.
// Portable: no Windows headers.
#pragma once
#include "Dib.h"

namespace dib {

constexpr uint32_t kLzwTableSize = 4096;

// Decodes a whole file image. Messages go to the sink as the reader meets them; after a damaged
// image the bitmap decoded so far is returned. Null only when no bitmap could be made.
uint8_t* ReadGif(const uint8_t* data, size_t size, BlockAllocator& alloc, MessageSink& sink);

} // namespace dib
