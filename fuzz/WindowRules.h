// What the window promises whatever the user does, for the whole-window fuzz
// target: which handler an event ran, which edits that handler may write and
// in what form, which error boxes it may raise, and what a finished run of
// "Simuleren" leaves in the results grid.
#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "form/Form1.h"
#include "numbers/CheckedArithmetic.h"
#include "numbers/NumberText.h"

namespace velmora::fuzz {

inline void require(bool condition, const char* what, std::string_view detail = {}) {
  if (!condition) {
    std::fprintf(stderr, "property failed: %s %.*s\n", what,
                 static_cast<int>(std::min<std::size_t>(detail.size(), 200)), detail.data());
    std::abort();
  }
}

// --- What one user event ran ---------------------------------------------------

enum class Handler { None, Switch, Simulation, Filler };

struct Ran {
  Handler handler = Handler::None;
  std::string box;  // the switch that was clicked
  bool on = false;  // its new state
  int runs = 0;     // simulations: a mouse click from elsewhere runs two
  bool archers = false;
};

inline bool isSwitch(std::string_view name) {
  return name == "CheckBox2" || name == "CheckBox4" || name == "CheckBox5" || name == "CheckBox6" ||
         name == "CheckBox8" || name == "CheckBox11";
}

inline Ran switchRan(const Control& box, bool before) {
  if (box.checked() == before || !isSwitch(box.name())) return {};
  return {Handler::Switch, box.name(), box.checked(), 0, false};
}

inline Ran buttonRan(const Control& button, int runs) {
  if (button.name() == "Button1" || button.name() == "Button2")
    return {Handler::Simulation, {}, false, runs, button.name() == "Button1"};
  if (button.name() == "Button3" && runs > 0) return {Handler::Filler, {}, false, 0, false};
  return {};
}

// --- Edits a handler may write, and the form of what it writes ------------------

enum class Form { Exact, Integer, Real, Luck, Clears };
struct Write {
  Form form;
  std::string text;  // Form::Exact
};
using Writes = std::map<std::string, Write, std::less<>>;

inline void writes(Writes& w, std::initializer_list<std::string_view> names, Form form,
                   std::string_view text = {}) {
  for (std::string_view name : names) w[std::string(name)] = Write{form, std::string(text)};
}

// A switch that is turned off writes the neutral value into the inputs it hides.
inline Writes switchWrites(const Ran& ran, const Window& window) {
  Writes w;
  if (ran.box == "CheckBox2" && !ran.on) writes(w, {"BoerPerc"}, Form::Exact, "100");
  if (ran.box == "CheckBox4" && !ran.on)
    writes(w, {"DefOp3", "Att4", "Att7", "Def4", "Def7"}, Form::Exact, "0");
  if (ran.box == "CheckBox6" && !ran.on) writes(w, {"Att12", "Def12"}, Form::Exact, "0");
  if (ran.box == "CheckBox5") {
    if (!ran.on) {
      for (int n = 1; n <= AantalTechEenheden; ++n) {
        writes(w, {"TechAtt" + std::to_string(n), "TechDef" + std::to_string(n)}, Form::Exact, "1");
      }
    } else if (!window.findControl("CheckBox4")->checked()) {
      writes(w, {"TechAtt4", "TechAtt7", "TechDef4", "TechDef7"}, Form::Exact, "1");
    }
  }
  return w;
}

inline Writes handlerWrites(const Ran& ran, const Window& window) {
  Writes w;
  switch (ran.handler) {
    case Handler::None:
      break;
    case Handler::Switch:
      return switchWrites(ran, window);
    case Handler::Simulation:
      writes(w, {"Clear1", "Clear2", "Stack1"}, Form::Integer);
      for (int n = 13; n <= 24; ++n) writes(w, {"Att" + std::to_string(n)}, Form::Integer);
      writes(w, {"Clear3"}, Form::Clears);
      if (window.findControl("CheckBox7")->checked()) writes(w, {"Geluk1"}, Form::Luck);
      break;
    case Handler::Filler:
      writes(w, {"Def1", "Def2", "Def4", "Def8"}, Form::Integer);
      if (window.findControl("CheckBox2")->checked()) writes(w, {"AantalDorp"}, Form::Real);
      break;
  }
  return w;
}

// Integer texts as the window shows them: plain digits, "-" when negative.
inline bool isIntegerText(std::string_view text) {
  const auto value = parseInteger(text);
  return value && formatInteger(*value) == text;
}

// Real texts as the window shows them: read back and shown again, the same.
inline std::optional<double> shownReal(std::string_view text) {
  const auto value = parseReal(text);
  if (!value || !std::isfinite(*value) || std::fabs(*value) > 1.7e308) return std::nullopt;
  const double d = static_cast<double>(*value);
  if (formatReal(d) != text) return std::nullopt;
  return d;
}

// The clears after which a fuzzed window's "Simuleren" gives up: the same
// rules as at 100000, at a cost the fuzzer can pay on every input.
inline constexpr int ClearLimit = 200;
inline const std::string CapText = "> " + std::to_string(ClearLimit);

// A count cell as the window writes it: plain digits, "-" before a negative
// value, no leading zeros. Read without the number rules' machinery, since a
// run to the cap has a row of them per clear.
inline std::optional<std::int32_t> canonicalInteger(std::string_view text) {
  std::int32_t value = 0;
  const char* const end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
  if (digits.empty() || digits[0] == '+' || (digits[0] == '0' && text != "0")) return std::nullopt;
  return value;
}

// A luck in tenths from -25 to 25 as the window shows it: "-3,5", "25", "0".
inline bool isTenthsText(std::string_view text) {
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);
  const auto komma = text.find(',');
  const std::string_view whole = text.substr(0, komma);
  if (whole.empty() || whole.size() > 2 || (whole.size() == 2 && whole[0] == '0')) return false;
  if (!std::all_of(whole.begin(), whole.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  int tenths = (whole.size() == 2 ? (whole[0] - '0') * 10 : 0) + (whole.back() - '0');
  tenths *= 10;
  if (komma != std::string_view::npos) {
    if (text.size() != komma + 2 || text[komma + 1] < '1' || text[komma + 1] > '9') return false;
    tenths += text[komma + 1] - '0';
  }
  return tenths <= 250 && !(negative && tenths == 0);
}

inline bool fits(const Write& write, std::string_view text) {
  switch (write.form) {
    case Form::Exact:
      return text == write.text;
    case Form::Integer:
      return isIntegerText(text);
    case Form::Real:
      return shownReal(text).has_value();
    case Form::Luck:
      return isTenthsText(text);
    case Form::Clears:
      return text == "\u221e" || text == CapText || shownReal(text).has_value();
  }
  return false;
}

// --- Error boxes -----------------------------------------------------------------

inline bool isRealFault(std::string_view text) {
  return text == "Floating point division by zero." ||
         text == "Invalid floating point operation." || text == "Floating point overflow.";
}

// The clear named by a stall message, 0 when the text is none.
inline int stalledClear(std::string_view text, bool tussen) {
  constexpr std::string_view begin = "Clear ";
  const std::string_view end = tussen
                                   ? " verandert niets meer: met deze aanval gaat de muur nooit "
                                     "omlaag."
                                   : " verandert niets meer: deze aanval verslaat de stack nooit.";
  if (!text.starts_with(begin) || !text.ends_with(end)) return 0;
  const std::string_view n = text.substr(begin.size(), text.size() - begin.size() - end.size());
  const auto value = parseInteger(n);
  return value && formatInteger(*value) == n && *value >= 1 && *value <= ClearLimit ? *value : 0;
}

inline std::string capMessage(bool tussen) {
  return "Gestopt na " + std::to_string(ClearLimit) +
         " clears: " + (tussen ? "de muur is nog niet omlaag." : "de stack is nog niet verslagen.");
}

// The first field the defence filler cannot read, named as the box names it.
inline std::optional<std::string> fillerUnreadable(const Window& window) {
  std::vector<std::string> fields{"DefOp1", "DefOp2", "DefOp3", "DefOp4"};
  if (window.findControl("CheckBox2")->checked()) {
    fields.push_back("Limiet");
    fields.push_back("Boer");
  }
  for (const std::string& name : fields) {
    const std::string& text = window.findControl(name)->text();
    if (!parseInteger(text)) {
      return "'" + text.substr(0, text.find('\0')) + "' is not a valid integer value.";
    }
  }
  return std::nullopt;
}

inline void checkErrors(const Ran& ran, const Errors& errors, const Window& window) {
  const bool tussen = window.findControl("CheckBox12")->checked();
  switch (ran.handler) {
    case Handler::None:
    case Handler::Switch:
      require(errors.empty(), "an error without a handler that raises one",
              errors.empty() ? "" : errors[0].text);
      break;
    case Handler::Simulation:
      require(static_cast<int>(errors.size()) <= ran.runs, "more errors than runs");
      for (const ErrorMessage& e : errors) {
        const bool stopped = stalledClear(e.text, tussen) > 0 || e.text == capMessage(tussen);
        require(isRealFault(e.text) || stopped, "undocumented simulation error", e.text);
        require(e.kind == (stopped ? ErrorKind::Information : ErrorKind::RealArithmetic),
                "a stop is a result, any other error a real-arithmetic fault", e.text);
      }
      break;
    case Handler::Filler: {
      require(errors.size() <= 1, "more than one error from one fill");
      if (errors.empty()) break;
      const auto unreadable = fillerUnreadable(window);
      if (unreadable) {
        require(errors[0] == ErrorMessage{ErrorKind::Conversion, *unreadable},
                "the filler names the first field it cannot read", errors[0].text);
      } else {
        require(errors[0].kind == ErrorKind::RealArithmetic &&
                    (errors[0].text == "Invalid floating point operation." ||
                     errors[0].text == "Floating point overflow."),
                "undocumented filler error", errors[0].text);
      }
      break;
    }
  }
}

}  // namespace velmora::fuzz
