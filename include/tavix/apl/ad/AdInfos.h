#pragma once

// Every part-information class of the analogue-input category.

#include "tavix/apl/ad/ADValueGetInfo.h"
#include "tavix/apl/ad/ADValueInfo.h"
#include "tavix/apl/ad/PresetInfo.h"
