// Numbers as the app writes them, on screen and on the wire: plain decimal with a point,
// no thousands separators, no exponent and no trailing zeros (1500, 12.5, -150, 0.1).
#pragma once

#include <string>

namespace client {

std::string DecimalText(float value);

}  // namespace client
