#pragma once

// Every serial-channel part-information class.

#include "tavix/apl/sci/CheckDataLenInfo.h"
#include "tavix/apl/sci/CheckErrorInfo.h"
#include "tavix/apl/sci/DataClearInfo.h"
#include "tavix/apl/sci/ErrorClearInfo.h"
#include "tavix/apl/sci/GetDataInfo.h"
#include "tavix/apl/sci/GetDataLenInfo.h"
#include "tavix/apl/sci/GetErrorInfo.h"
#include "tavix/apl/sci/SendCompInfo.h"
#include "tavix/apl/sci/SendInfo.h"
