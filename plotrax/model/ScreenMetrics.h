// The screen figures the unit scaler fits with, from a device context.
#pragma once
#include "fw.h"
#include "UnitScaler.h"

ScreenMetrics ScreenMetricsOf(HDC hdc);
