#include "tavix/apl/CodePage.h"

#include <errno.h>
#include <iconv.h>

#include <cstring>

#include "tavix/os/Text.h"

namespace tavix {
namespace apl {

namespace {

const char kReplacementUtf8[] = "\xEF\xBF\xBD";  // U+FFFD

// The text up to its first zero character.
std::size_t TextLength(const std::string& text) {
  return std::strlen(text.c_str());
}

// Length of the valid UTF-8 sequence at data[0], or 0 when it is invalid; *skip is the length of its
// maximal invalid prefix then (at least 1), so that one substitute stands for it.
std::size_t Utf8SequenceLength(const unsigned char* data, std::size_t left, std::size_t* skip) {
  const unsigned char lead = data[0];
  *skip = 1;
  if (lead < 0x80)
    return 1;
  std::size_t length;
  unsigned char low = 0x80, high = 0xBF;  // range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0)
      low = 0xA0;
    else if (lead == 0xED)
      high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0)
      low = 0x90;
    else if (lead == 0xF4)
      high = 0x8F;
  } else {
    return 0;
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (i >= left)
      return 0;
    const unsigned char c = data[i];
    if (i == 1 ? (c < low || c > high) : (c < 0x80 || c > 0xBF))
      return 0;
    *skip = i + 1;
  }
  return length;
}

// Copies the valid UTF-8 sequences of text[0, size) and puts substitute in place of each invalid one.
std::string CopyValidUtf8(const char* text, std::size_t size, const char* substitute) {
  std::string out;
  out.reserve(size);
  const unsigned char* data = reinterpret_cast<const unsigned char*>(text);
  std::size_t i = 0;
  while (i < size) {
    // Runs of ASCII are copied at once.
    std::size_t run = i;
    while (run < size && data[run] < 0x80)
      ++run;
    if (run > i) {
      out.append(text + i, run - i);
      i = run;
      continue;
    }
    std::size_t skip = 1;
    const std::size_t length = Utf8SequenceLength(data + i, size - i, &skip);
    if (length == 0) {
      out.append(substitute);
      i += skip;
    } else {
      out.append(text + i, length);
      i += length;
    }
  }
  return out;
}

bool IsUtf8(const std::string& code_page) {
  return code_page == "UTF-8" || code_page == "utf-8" || code_page == "UTF8" || code_page == "utf8";
}

// One conversion descriptor per direction and thread, opened on first use and kept (reset before each
// conversion), so that no call opens one.
class Descriptor {
 public:
  Descriptor() = default;
  ~Descriptor() { Close(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  // The descriptor from from to to, or null when iconv has no such conversion.
  iconv_t Get(const std::string& from, const std::string& to) {
    if (m_open && m_from == from && m_to == to)
      return m_cd;
    Close();
    m_from = from;
    m_to = to;
    m_cd = iconv_open(to.c_str(), from.c_str());
    m_open = m_cd != reinterpret_cast<iconv_t>(-1);
    return m_open ? m_cd : nullptr;
  }

 private:
  void Close() {
    if (m_open)
      iconv_close(m_cd);
    m_open = false;
  }

  bool m_open = false;
  iconv_t m_cd = nullptr;
  std::string m_from;
  std::string m_to;
};

// Converts text[0, size) with cd. An input sequence that iconv refuses is replaced by substitute and
// skipped by skip_invalid (the length of what stands for one character).
template <class Skip>
std::string Run(iconv_t cd, const char* text, std::size_t size, const char* substitute, Skip skip_invalid) {
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  std::string out;
  out.reserve(size * 2);
  char buffer[1024];
  char* in = const_cast<char*>(text);
  std::size_t in_left = size;
  while (in_left > 0) {
    char* dst = buffer;
    std::size_t dst_left = sizeof buffer;
    const std::size_t rc = iconv(cd, &in, &in_left, &dst, &dst_left);
    const int error = errno;
    out.append(buffer, sizeof buffer - dst_left);
    if (rc != static_cast<std::size_t>(-1) || error == E2BIG)
      continue;
    if (error != EILSEQ && error != EINVAL) {
      // Nothing else is expected of iconv here; what is left cannot be converted.
      out.append(substitute);
      break;
    }
    // A shift state pending before the substitute is ended first.
    dst = buffer;
    dst_left = sizeof buffer;
    iconv(cd, nullptr, nullptr, &dst, &dst_left);
    out.append(buffer, sizeof buffer - dst_left);
    out.append(substitute);
    const std::size_t skip = error == EINVAL ? in_left : skip_invalid(in, in_left);
    in += skip;
    in_left -= skip;
  }
  char* dst = buffer;
  std::size_t dst_left = sizeof buffer;
  iconv(cd, nullptr, nullptr, &dst, &dst_left);
  out.append(buffer, sizeof buffer - dst_left);
  return out;
}

thread_local Descriptor t_to_utf8;
thread_local Descriptor t_from_utf8;

}  // namespace

namespace detail {

std::string ConvertCodePageToUtf8(const std::string& text, const std::string& code_page) {
  const std::size_t size = TextLength(text);
  if (size == 0)
    return std::string();
  iconv_t cd = IsUtf8(code_page) ? nullptr : t_to_utf8.Get(code_page, "UTF-8");
  if (!cd)
    return CopyValidUtf8(text.data(), size, kReplacementUtf8);
  // A byte the code page refuses is one invalid character.
  return Run(cd, text.data(), size, kReplacementUtf8,
             [](const char*, std::size_t) { return std::size_t(1); });
}

std::string ConvertUtf8ToCodePage(const std::string& text, const std::string& code_page) {
  const std::size_t size = TextLength(text);
  if (size == 0)
    return std::string();
  iconv_t cd = IsUtf8(code_page) ? nullptr : t_from_utf8.Get("UTF-8", code_page);
  if (!cd)
    return CopyValidUtf8(text.data(), size, "?");
  // What iconv refuses is an invalid sequence (one "?" for its maximal invalid prefix) or a character
  // that the code page lacks (one "?" for the character).
  return Run(cd, text.data(), size, "?", [](const char* at, std::size_t left) {
    std::size_t skip = 1;
    const std::size_t length = Utf8SequenceLength(reinterpret_cast<const unsigned char*>(at), left, &skip);
    return length == 0 ? skip : length;
  });
}

}  // namespace detail

std::string ConvertSjisToUtf8(const std::string& text) {
  return detail::ConvertCodePageToUtf8(text, tavix::os::GetSystemCodePage());
}

std::string ConvertUtf8ToSjis(const std::string& text) {
  return detail::ConvertUtf8ToCodePage(text, tavix::os::GetSystemCodePage());
}

}  // namespace apl
}  // namespace tavix
