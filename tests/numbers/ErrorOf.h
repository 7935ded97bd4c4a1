// The message a checked operation raises, or "" when it raises none.
#pragma once

#include <string>

#include "numbers/CheckedArithmetic.h"

namespace velmora {

template <typename Operation>
std::string errorOf(Operation&& operation) {
  try {
    operation();
  } catch (const HandlerError& e) {
    return e.what();
  }
  return "";
}

}  // namespace velmora
