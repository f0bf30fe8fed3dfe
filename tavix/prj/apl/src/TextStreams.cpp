#include "TextStreams.h"

#include "tavix/base/TextMode.h"

namespace tavix {
namespace apl {
namespace detail {

StoredTextBuffer::int_type StoredTextBuffer::overflow(int_type c) {
  Drain();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

int StoredTextBuffer::sync() {
  Drain();
  return 0;
}

void StoredTextBuffer::Drain() {
  tavix::base::AppendTextMode(m_stored, pbase(), pptr());
  setp(m_buffer, m_buffer + sizeof m_buffer);
}

TextInputBuffer::pos_type TextInputBuffer::seekoff(off_type off, std::ios_base::seekdir dir,
                                                   std::ios_base::openmode which) {
  if (!(which & std::ios_base::in))
    return pos_type(off_type(-1));
  const off_type size = egptr() - eback();
  off_type base = 0;
  if (dir == std::ios_base::cur)
    base = gptr() - eback();
  else if (dir == std::ios_base::end)
    base = size;
  const off_type target = base + off;
  if (target < 0 || target > size)
    return pos_type(off_type(-1));
  setg(eback(), eback() + target, egptr());
  return pos_type(target);
}

TextInputBuffer::pos_type TextInputBuffer::seekpos(pos_type pos, std::ios_base::openmode which) {
  return seekoff(off_type(pos), std::ios_base::beg, which);
}

}  // namespace detail
}  // namespace apl
}  // namespace tavix
