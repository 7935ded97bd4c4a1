// What an edit is read as, when that is not what it holds: the window shows a
// hint beside such an edit, so a typo that silently becomes 0 (a thousands
// dot, a trailing space, a decimal comma in a count) or a clamped value does
// not go unnoticed. The answer comes from the readers' own rules.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "window/Window.h"

namespace velmora {

struct ReadHint {
  // The number the reader takes, as the window would show it ("0", "25",
  // "12,5"); empty when the text gives an error instead.
  std::string readAs;
  std::string error;  // the error the reader raises, such as a real beyond a double
};

// Whether the readers take the edit `name` as typed: nullopt when they do,
// when nothing reads it silently (results, the strictly read defence
// build-up) or when it is read from a draw (Geluk1 with "Random geluk").
std::optional<ReadHint> readHint(const Window& window, std::string_view name);

}  // namespace velmora
