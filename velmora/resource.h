// Resource ids of the library, shared by its code and its resource script.
#pragma once

#define IDS_VELMORA_SOCKETS_FAILED 101
