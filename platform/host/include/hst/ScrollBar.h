#pragma once

#include "hst/Control.h"

namespace hst {

// A scroll bar: Value in [Minimum, Maximum]; Minimum 0, Maximum 100, LargeChange 10, SmallChange 1.
// A user scroll reaches at most Maximum - LargeChange + 1.
class ScrollBar : public Control {
 public:
  static boost::shared_ptr<ScrollBar> New(hst::ScrollOrientation orientation);

  hst::ScrollOrientation Orientation() const { return m_orientation; }
  int Value() const { return m_value; }
  // A value outside [Minimum, Maximum] throws hst::Exception; ValueChanged fires only on a change.
  void SetValue(int value);
  int Minimum() const { return m_minimum; }
  int Maximum() const { return m_maximum; }
  int LargeChange() const { return m_large_change; }
  int SmallChange() const { return m_small_change; }
  // The value moves into the new range when it falls outside.
  void SetMinimum(int minimum);
  void SetMaximum(int maximum);
  // Negative changes throw hst::Exception.
  void SetLargeChange(int change);
  void SetSmallChange(int change);
  // The highest value a user scroll reaches.
  int UserMaximum() const;
  // A user scroll: Value is set (ValueChanged), then Scroll is raised with NewValue; a scroll that
  // leaves the value as it is raises nothing.
  void OnUserScroll(ScrollEventType type, int value);

  Event<ScrollEventArgs> Scroll;
  Event<EventArgs> ValueChanged;

 protected:
  explicit ScrollBar(hst::ScrollOrientation orientation);

 private:
  hst::ScrollOrientation m_orientation;
  int m_value = 0;
  int m_minimum = 0;
  int m_maximum = 100;
  int m_large_change = 10;
  int m_small_change = 1;
};

}  // namespace hst
