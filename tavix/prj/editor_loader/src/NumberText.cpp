#include "NumberText.h"

#include <charconv>
#include <cstddef>

namespace ldr {

namespace {

// Exponents beyond this are out of every range already.
const long long s_exponent_cap = 1000000000LL;

const char* const s_currency = "\xC2\xA4";  // "¤"

bool IsBlank(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

class Reader {
 public:
  explicit Reader(const std::string& text) : m_text(text) {}

  bool AtEnd() const { return m_pos == m_text.size(); }
  char Peek() const { return AtEnd() ? '\0' : m_text[m_pos]; }
  void Next() { ++m_pos; }
  void SkipBlanks() {
    while (!AtEnd() && IsBlank(Peek()))
      ++m_pos;
  }
  bool Take(char c) {
    if (Peek() != c)
      return false;
    ++m_pos;
    return true;
  }
  bool TakeCurrency() {
    if (m_text.compare(m_pos, 2, s_currency) != 0)
      return false;
    m_pos += 2;
    return true;
  }

 private:
  const std::string& m_text;
  std::size_t m_pos = 0;
};

// The signs, a parenthesis and the currency sign around the digits, each at most once, blanks between.
struct Affixes {
  bool sign = false;
  bool negative = false;
  bool open = false;
  bool closed = false;
  bool currency = false;

  bool TakeSign(Reader& r) {
    if (sign || open)
      return false;
    if (r.Take('+')) {
      sign = true;
      return true;
    }
    if (r.Take('-')) {
      sign = negative = true;
      return true;
    }
    return false;
  }
  bool TakeCurrency(Reader& r) {
    if (currency || !r.TakeCurrency())
      return false;
    currency = true;
    return true;
  }
};

}  // namespace

bool ParseNumberText(const std::string& text, NumberText& number) {
  Reader r(text);
  Affixes a;
  r.SkipBlanks();
  for (;;) {
    if (a.TakeSign(r) || a.TakeCurrency(r)) {
      r.SkipBlanks();
      continue;
    }
    if (!a.sign && !a.open && r.Take('(')) {
      a.open = true;
      r.SkipBlanks();
      continue;
    }
    break;
  }

  std::string digits;
  long long integral = 0;
  bool any_digit = false;
  while (IsDigit(r.Peek()) || (any_digit && r.Peek() == ',')) {
    const char c = r.Peek();
    r.Next();
    if (c == ',')
      continue;
    any_digit = true;
    if (digits.empty() && c == '0')
      continue;
    digits.push_back(c);
    ++integral;
  }
  long long point = integral;
  if (r.Take('.')) {
    while (IsDigit(r.Peek())) {
      const char c = r.Peek();
      r.Next();
      any_digit = true;
      if (digits.empty() && c == '0') {
        --point;
        continue;
      }
      digits.push_back(c);
    }
  }
  if (!any_digit)
    return false;

  if (r.Peek() == 'e' || r.Peek() == 'E') {
    r.Next();
    bool negative_exponent = false;
    if (r.Take('-'))
      negative_exponent = true;
    else
      r.Take('+');
    if (!IsDigit(r.Peek()))
      return false;
    long long exponent = 0;
    while (IsDigit(r.Peek())) {
      if (exponent < s_exponent_cap)
        exponent = exponent * 10 + (r.Peek() - '0');
      r.Next();
    }
    point += negative_exponent ? -exponent : exponent;
  }

  for (;;) {
    r.SkipBlanks();
    if (a.TakeCurrency(r) || a.TakeSign(r))
      continue;
    if (a.open && !a.closed && r.Take(')')) {
      a.closed = true;
      continue;
    }
    break;
  }
  if (!r.AtEnd() || a.open != a.closed)
    return false;

  while (!digits.empty() && digits.back() == '0')
    digits.pop_back();
  number.negative = (a.negative || a.open) && !digits.empty();
  number.digits = digits;
  number.point = digits.empty() ? 0 : point;
  return true;
}

bool IsFiniteDouble(const NumberText& number) {
  if (number.digits.empty())
    return true;
  // Past this the value overflows and short of it underflows to 0, whatever the digits.
  if (number.point > 400)
    return false;
  if (number.point < -400)
    return true;
  const std::string text = "0." + number.digits + "e" + std::to_string(number.point);
  double value = 0;
  const std::from_chars_result r = std::from_chars(text.data(), text.data() + text.size(), value);
  if (r.ec == std::errc::result_out_of_range)
    return number.point <= 0;
  return r.ec == std::errc();
}

bool IsInt32(const NumberText& number) {
  if (number.digits.empty())
    return true;
  if (number.point < static_cast<long long>(number.digits.size()) || number.point > 10)
    return false;
  long long value = 0;
  for (long long i = 0; i < number.point; ++i) {
    const char c = i < static_cast<long long>(number.digits.size()) ? number.digits[i] : '0';
    value = value * 10 + (c - '0');
  }
  return number.negative ? value <= 2147483648LL : value <= 2147483647LL;
}

}  // namespace ldr
