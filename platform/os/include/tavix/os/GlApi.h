#pragma once

// The OpenGL and GLU API (fixed-function GL 1.x included) for code that draws.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/glu.h>
