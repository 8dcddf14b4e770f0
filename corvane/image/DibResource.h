// Resource numbers the packed bitmap helpers look up in the program's own string table; only
// #defines, so resource scripts include it.
#pragma once

// The text of DibToDdb's box when the system makes no bitmap; "Error" when the program's
// table has none.
#define IDS_DIB_NO_BITMAP 0x6F00
