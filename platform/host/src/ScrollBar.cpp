#include "hst/ScrollBar.h"

#include <algorithm>

#include "hst/Exception.h"

namespace hst {

boost::shared_ptr<ScrollBar> ScrollBar::New(hst::ScrollOrientation orientation) {
  return Make(new ScrollBar(orientation));
}

ScrollBar::ScrollBar(hst::ScrollOrientation orientation) : m_orientation(orientation) {
  SetTabStop(false);
  SetSize(orientation == hst::ScrollOrientation::HorizontalScroll ? hst::Size(80, 17) : hst::Size(17, 80));
}

void ScrollBar::SetValue(int value) {
  if (value < m_minimum || value > m_maximum)
    throw Exception("ArgumentOutOfRange: Value must be between Minimum and Maximum.");
  if (value == m_value)
    return;
  m_value = value;
  EventArgs e;
  RaiseEvent(ValueChanged, e);
}

void ScrollBar::SetMinimum(int minimum) {
  m_minimum = minimum;
  if (m_maximum < minimum)
    m_maximum = minimum;
  if (m_value < minimum)
    SetValue(minimum);
}

void ScrollBar::SetMaximum(int maximum) {
  m_maximum = maximum;
  if (m_minimum > maximum)
    m_minimum = maximum;
  if (m_value > maximum)
    SetValue(maximum);
}

void ScrollBar::SetLargeChange(int change) {
  if (change < 0)
    throw Exception("ArgumentOutOfRange: LargeChange cannot be negative.");
  m_large_change = change;
}

void ScrollBar::SetSmallChange(int change) {
  if (change < 0)
    throw Exception("ArgumentOutOfRange: SmallChange cannot be negative.");
  m_small_change = change;
}

int ScrollBar::UserMaximum() const {
  return std::max(m_minimum, m_maximum - std::max(m_large_change, 1) + 1);
}

void ScrollBar::OnUserScroll(ScrollEventType type, int value) {
  const int old_value = m_value;
  const int new_value = std::min(std::max(value, m_minimum), UserMaximum());
  if (new_value == old_value)
    return;
  SetValue(new_value);
  ScrollEventArgs e(type, old_value, new_value, m_orientation);
  RaiseEvent(Scroll, e);
}

}  // namespace hst
