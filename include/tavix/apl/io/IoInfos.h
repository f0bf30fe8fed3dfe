#pragma once

// Every record of the digital input/output family.

#include "tavix/apl/io/BitOutputInfo.h"
#include "tavix/apl/io/BrinkOutputInfo.h"
#include "tavix/apl/io/BrinkStatusInfo.h"
#include "tavix/apl/io/InputBitInfo.h"
#include "tavix/apl/io/InputportGetInfo.h"
#include "tavix/apl/io/OutputBitInfo.h"
#include "tavix/apl/io/OutputportGetInfo.h"
#include "tavix/apl/io/PortOutputInfo.h"
