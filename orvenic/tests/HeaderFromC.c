/* The public header is C as well: its records and size checks compile in a C program. */
#include "Orvenic.h"

int OrvenicHeaderRecordSizes(void) { return (int)(sizeof(cEventRecord) + sizeof(cViewpointRecord) + sizeof(cSceneViewRecord)); }
