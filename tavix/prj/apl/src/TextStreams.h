#pragma once

// Stream buffers for the design file's text: the stored form built in memory, and a text read in place.

#include <streambuf>
#include <string>

namespace tavix {
namespace apl {
namespace detail {

// Collects what the archive writes in its stored form (text mode: each line feed as CR LF) through a
// buffer of its own, so that the text is built once.
class StoredTextBuffer : public std::streambuf {
 public:
  StoredTextBuffer() { setp(m_buffer, m_buffer + sizeof m_buffer); }
  // What was written, once the stream is flushed.
  std::string& Stored() {
    Drain();
    return m_stored;
  }

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  void Drain();

  char m_buffer[1 << 16];
  std::string m_stored;
};

// Reads the bytes of a text in place (the text must outlive the buffer); positions can be told and
// sought, as the input archive does to measure what is left.
class TextInputBuffer : public std::streambuf {
 public:
  explicit TextInputBuffer(std::string& text) {
    char* begin = &text[0];
    setg(begin, begin, begin + text.size());
  }

 protected:
  pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode which) override;
  pos_type seekpos(pos_type pos, std::ios_base::openmode which) override;
};

}  // namespace detail
}  // namespace apl
}  // namespace tavix
