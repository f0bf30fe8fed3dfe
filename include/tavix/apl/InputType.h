#pragma once

namespace tavix {
namespace apl {

// Kinds of input-name entries that the input lookup returns and the parameter editors offer.
struct InputType {
  enum Value {
    IO_PORT = 0,
    INPUT_BIT = 1,
    OUTPUT_BIT = 2,
    USER_MEMORY = 3,
    AXIS_NAME = 4,
    AXIS_UNIT = 5,
    AD_CH_NAME = 6,
    AD_CH_UNIT = 7,
    DA_CH_NAME = 8,
    DA_CH_UNIT = 9,
    COUNTER_CH_NAME = 10,
    COUNTER_CH_UNIT = 11,
    TIMER = 12,
    UNIT = 13,
    TOUCH_PANEL = 14,
    SCI_CH = 15,
    STRING_MEMORY = 16
  };
};

}  // namespace apl
}  // namespace tavix
