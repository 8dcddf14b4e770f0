#include "GridHost.h"
