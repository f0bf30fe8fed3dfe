#pragma once

// Every part-information class of the analogue-output category.

#include "tavix/apl/da/DAValueGetInfo.h"
#include "tavix/apl/da/DAValueInfo.h"
#include "tavix/apl/da/SlopeOutputInfo.h"
#include "tavix/apl/da/SlopeStopInfo.h"
#include "tavix/apl/da/SpecifiedOutputInfo.h"
