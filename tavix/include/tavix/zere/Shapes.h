#pragma once

// Every shape of the drawing library and the canvas that draws them.

#include "tavix/zere/Canvas.h"
#include "tavix/zere/Grid.h"
#include "tavix/zere/Line.h"
#include "tavix/zere/Outline.h"
#include "tavix/zere/Panel.h"
#include "tavix/zere/Polyline.h"
#include "tavix/zere/Rectangle.h"
#include "tavix/zere/Rhombus.h"
#include "tavix/zere/Shape.h"
#include "tavix/zere/TextBox.h"
#include "tavix/zere/Values.h"
#include "tavix/zere/Zere.h"
