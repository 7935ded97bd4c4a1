// The error that ends a handler, and its kind. The faces show every kind in
// the same box; the kind tells them which icon it gets without reading the
// text.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velmora {

enum class ErrorKind : std::uint8_t {
  Conversion,      // a text that had to be a number and is not
  RealArithmetic,  // a division by zero, an invalid operation, an overflow
  Information,     // a handler that had to stop: told as news rather than as a fault
};

// An error that ends the running handler. what() is the message without the
// full stop that the error box adds.
class HandlerError : public std::runtime_error {
 public:
  HandlerError(ErrorKind kind, const std::string& message)
      : std::runtime_error(message), kind_(kind) {}
  ErrorKind kind() const noexcept { return kind_; }

  friend bool operator==(const HandlerError& a, const HandlerError& b) {
    return a.kind_ == b.kind_ && std::string_view(a.what()) == b.what();
  }

 private:
  ErrorKind kind_;
};

}  // namespace velmora
