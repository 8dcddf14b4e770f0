// The class library: include this one header.
#pragma once
#include "fwdefs.h"
#include "fwstring.h"
#include "fwtext.h"
#include "fwmodule.h"
#include "fwobject.h"
#include "fwexcept.h"
#include "fwtypes.h"
#include "fwcoll.h"
#include "fwtime.h"
#include "fwfile.h"
#include "fwprofile.h"
#include "fwservices.h"
