// Error codes of the archive library. The format layer raises library codes through its
// storage; the storage maps them to the exception codes a handler sees.
#pragma once

// Exception codes (CZipException::m_iCause). Code 0 is never raised.
enum {
    ZIP_GENERIC = 1,
    ZIP_STREAM_END = 2,
    ZIP_NEED_DICT = 3,
    ZIP_ERRNO = 4,
    ZIP_STREAM_ERROR = 5,
    ZIP_DATA_ERROR = 6,
    ZIP_MEM_ERROR = 7,
    ZIP_BUF_ERROR = 8,
    ZIP_VERSION_ERROR = 9,
    ZIP_BAD_ARCHIVE = 10,
    ZIP_BAD_CRC = 11,
    ZIP_NO_CALLBACK = 12,
    ZIP_ABORTED = 13,
    ZIP_NOT_REMOVABLE = 14,
    ZIP_TOO_MANY_VOLUMES = 15,
    ZIP_NAME_TOO_LONG = 16
};

// The library's own codes, passed to ThrowError next to zlib's results.
enum {
    ZIP_LIB_BAD_ARCHIVE = -101,
    ZIP_LIB_BAD_CRC = -102,
    ZIP_LIB_NO_CALLBACK = -103,
    ZIP_LIB_ABORTED = -104,
    ZIP_LIB_NOT_REMOVABLE = -105,
    ZIP_LIB_TOO_MANY_VOLUMES = -106,
    ZIP_LIB_NAME_TOO_LONG = -107
};

// Turns a zlib result or a library code into an exception code.
inline int MapZipErrorCode(int value)
{
    switch (value) {
    case 1: return ZIP_STREAM_END;
    case 2: return ZIP_NEED_DICT;
    case -1: return ZIP_ERRNO;
    case -2: return ZIP_STREAM_ERROR;
    case -3: return ZIP_DATA_ERROR;
    case -4: return ZIP_MEM_ERROR;
    case -5: return ZIP_BUF_ERROR;
    case -6: return ZIP_VERSION_ERROR;
    case ZIP_LIB_BAD_ARCHIVE: return ZIP_BAD_ARCHIVE;
    case ZIP_LIB_BAD_CRC: return ZIP_BAD_CRC;
    case ZIP_LIB_NO_CALLBACK: return ZIP_NO_CALLBACK;
    case ZIP_LIB_ABORTED: return ZIP_ABORTED;
    case ZIP_LIB_NOT_REMOVABLE: return ZIP_NOT_REMOVABLE;
    case ZIP_LIB_TOO_MANY_VOLUMES: return ZIP_TOO_MANY_VOLUMES;
    case ZIP_LIB_NAME_TOO_LONG: return ZIP_NAME_TOO_LONG;
    default: return ZIP_GENERIC;
    }
}
