// Resource ids of the grid printing tests (only #defines: the resource script includes it).
#pragma once
#define IDR_GRIDPRINT 150
