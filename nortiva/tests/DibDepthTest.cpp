#include "DibTesting.h"
