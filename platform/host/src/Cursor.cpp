#include "hst/Cursor.h"

namespace hst {

namespace {
Point s_position;
}

Point Cursor::Position() {
  return s_position;
}

void Cursor::SetPosition(const Point& p) {
  s_position = p;
}

}  // namespace hst
