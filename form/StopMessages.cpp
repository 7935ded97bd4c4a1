/*
 * Recognises a stop message by rebuilding the candidate texts and comparing them whole, with the
 * clear number of a stall taken from the text itself.
 */
#include "form/StopMessages.h"

#include <string>

#include "battle/Engine.h"
#include "window/Window.h"

namespace velmora {

bool isStopMessage(std::string_view boxText) {
  for (const bool tussen : {false, true}) {
    if (boxText == errorBoxText(stopMessage(RunEnd::Capped, 0, MaxClears, tussen))) return true;
  }
  constexpr std::string_view head = "Clear ";
  if (!boxText.starts_with(head)) return false;
  const std::size_t end = boxText.find(' ', head.size());
  // With no space after the number, `end` is npos and substr takes the rest.
  const std::string_view digits = boxText.substr(head.size(), end - head.size());
  // Nine digits give at most 999999999, so std::stoi cannot overflow a 32-bit int.
  if (digits.empty() || digits.size() > 9 ||
      digits.find_first_not_of("0123456789") != std::string_view::npos) {
    return false;
  }
  const int clear = std::stoi(std::string(digits));
  for (const bool tussen : {false, true}) {
    if (boxText == errorBoxText(stopMessage(RunEnd::Stalled, clear, MaxClears, tussen)))
      return true;
  }
  return false;
}

}  // namespace velmora
