#pragma once

// Every part-information class of the other category: flow, program structure, timers, touch
// panel, user-memory copy and CPU memory.

#include "tavix/apl/other/ClearEmergencyEnableInfo.h"
#include "tavix/apl/other/ClearEmergencyInfo.h"
#include "tavix/apl/other/EmergencyStopStateGetInfo.h"
#include "tavix/apl/other/EmergencyStopStateInfo.h"
#include "tavix/apl/other/EndInfo.h"
#include "tavix/apl/other/FlowOperationInfo.h"
#include "tavix/apl/other/FlowStateInfo.h"
#include "tavix/apl/other/GetTimerValueInfo.h"
#include "tavix/apl/other/ReadCPUMemoryInfo.h"
#include "tavix/apl/other/StartInfo.h"
#include "tavix/apl/other/SubroutineInfo.h"
#include "tavix/apl/other/TPDataCGetInfo.h"
#include "tavix/apl/other/TPDataCWriteInfo.h"
#include "tavix/apl/other/TPDataGetInfo.h"
#include "tavix/apl/other/TPDataStateInfo.h"
#include "tavix/apl/other/TPDataWriteInfo.h"
#include "tavix/apl/other/TimerDwellInfo.h"
#include "tavix/apl/other/TimerInfo.h"
#include "tavix/apl/other/TimerOperationInfo.h"
#include "tavix/apl/other/UMCopyInfo.h"
#include "tavix/apl/other/WriteCPUMemoryInfo.h"
