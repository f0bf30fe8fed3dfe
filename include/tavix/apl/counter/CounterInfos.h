#pragma once

// Every part-information class of the counter category.

#include "tavix/apl/counter/CounterValueGetInfo.h"
#include "tavix/apl/counter/CounterValueInfo.h"
#include "tavix/apl/counter/ValueWriteInfo.h"
