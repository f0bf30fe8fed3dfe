// A library loaded at run time that looks controls up by handle in the host runtime it shares.
#include <cstring>
#include <string>

#include "hst/Control.h"

extern "C" int hst_probe_name(int handle, char* out, int size) {
  boost::shared_ptr<hst::Control> c = hst::Control::FromHandle(handle);
  if (!c || size <= 0)
    return 0;
  const std::string& name = c->Name();
  std::strncpy(out, name.c_str(), static_cast<std::size_t>(size) - 1);
  out[size - 1] = 0;
  return 1;
}
