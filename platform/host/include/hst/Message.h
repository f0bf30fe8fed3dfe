#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tavix/os/Message.h"

namespace hst {

// The data of a WM_COPYDATA message: the COPYDATASTRUCT's dwData and its bytes (cbData of them).
struct CopyData {
  std::uintptr_t dwData = 0;
  std::vector<unsigned char> Data;
  int cbData() const { return static_cast<int>(Data.size()); }
  // The bytes read as UTF-16 up to the first zero unit (or their end); an odd last byte is ignored.
  std::u16string Utf16Text() const;
  // A copy-data block holding text as UTF-16 with its terminating zero.
  static CopyData FromUtf16(const std::u16string& text, std::uintptr_t dw_data = 0);
};

// A window message. WM_COPYDATA carries its block in CopyData (never a pointer in LParam); a message
// from another process names its sender by title (Sender) and has WParam 0, as no handle of another
// process means anything here.
struct Message {
  int HWnd = 0;
  unsigned int Msg = 0;
  tavix::os::WPARAM WParam = 0;
  tavix::os::LPARAM LParam = 0;
  std::intptr_t Result = 0;
  bool HasCopyData = false;
  hst::CopyData CopyData;
  std::string Sender;
};

}  // namespace hst
