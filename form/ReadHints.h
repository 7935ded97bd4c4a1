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

// The keyboard a phone offers for the edit `name` (an HTML inputmode):
// "numeric" for a count or a level, "decimal" for a factor or a share that
// is never below 0, "text" where a minus sign is read as one (luck, a farm
// limit, a world speed): a pad without a minus would keep the player from
// typing what the reader takes. Empty for an edit nobody types into.
std::string_view keyboardOf(std::string_view name);

}  // namespace velmora
