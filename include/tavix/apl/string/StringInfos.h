#pragma once

// Every string part-information class, with the string bases.

#include "tavix/apl/string/AppendInfo.h"
#include "tavix/apl/string/AtoIInfo.h"
#include "tavix/apl/string/CheckStringInfo.h"
#include "tavix/apl/string/CopyInfo.h"
#include "tavix/apl/string/CutInfo.h"
#include "tavix/apl/string/FindStringInfo.h"
#include "tavix/apl/string/GetStringLengthInfo.h"
#include "tavix/apl/string/ItoAInfo.h"
#include "tavix/apl/string/OperationInfo.h"
#include "tavix/apl/string/SetInfo.h"
#include "tavix/apl/string/Type0Info.h"
#include "tavix/apl/string/TypeJudgeInfo.h"
