#include "tavix/zere/Values.h"

// The colour template's operations live in this library.
template struct tavix::base::Color4<unsigned char>;
