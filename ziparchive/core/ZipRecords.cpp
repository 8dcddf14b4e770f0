#include "ZipRecords.h"

long ZipFindLastEndSignature(const uint8_t* data, size_t length)
{
    if (length < 4)
        return -1;
    for (size_t i = length - 4 + 1; i-- > 0;)
        if (data[i] == 0x50 && ZipGet32(data + i) == ZIP_END_SIGNATURE)
            return (long)i;
    return -1;
}
