// Fuzzes whole windows: the bytes become a sequence of typing, ticking,
// pressing and tabbing on a fresh TForm1. Whatever happens, every handler
// returns, every error box shows one of the window's own messages, and no edit
// changes unless a handler is known to write it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/Form1.h"

namespace {

using namespace velmora;

void require(bool condition, const char* what, std::string_view detail = {}) {
  if (!condition) {
    std::fprintf(stderr, "property failed: %s %.*s\n", what, static_cast<int>(detail.size()),
                 detail.data());
    std::abort();
  }
}

// Texts a player might paste, and those at the edges of every reader.
const char* const Extremen[] = {"2147483647",   "-2147483648", "$FFFFFFFF", "0x80000000",
                                "999999999999", "1E400",       "-1E400",    "1E4932",
                                "1E-20",        "1E30",        "0",         "-1",
                                "0,004",        "20",          "abc",       "",
                                " 9000",        "9.000",       "1000000",   "100",
                                "1.5"};

class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool empty() const { return pos_ >= size_; }
  std::uint8_t next() { return empty() ? 0 : data_[pos_++]; }
  std::string text(std::size_t n) {
    std::string s;
    while (n-- > 0 && !empty()) s.push_back(static_cast<char>(next()));
    return s;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

bool isDocumentedError(const std::string& text) {
  static const std::regex documented(
      "Floating point division by zero\\.|Invalid floating point operation\\.|"
      "Floating point overflow\\.|'[\\s\\S]*' is not a valid integer value\\.|"
      "Clear [0-9]+ verandert niets meer: (deze aanval verslaat de stack nooit|"
      "met deze aanval gaat de muur nooit omlaag)\\.|"
      "Gestopt na 100000 clears: de (stack is nog niet verslagen|muur is nog niet omlaag)\\.");
  return std::regex_match(text, documented);
}

std::set<std::string> namen(std::initializer_list<std::string_view> lijst) {
  return {lijst.begin(), lijst.end()};
}

// Edits a handler may write, by what triggered it.
std::set<std::string> schrijftBijVinkje(const std::string& box) {
  if (box == "CheckBox2") return namen({"BoerPerc"});
  if (box == "CheckBox4") return namen({"DefOp3", "Att4", "Att7", "Def4", "Def7"});
  if (box == "CheckBox6") return namen({"Att12", "Def12"});
  if (box == "CheckBox5") {
    std::set<std::string> tech;
    for (int n = 1; n <= 10; ++n) {
      tech.insert("TechAtt" + std::to_string(n));
      tech.insert("TechDef" + std::to_string(n));
    }
    return tech;
  }
  return {};
}

std::set<std::string> schrijftBijKnop() {
  std::set<std::string> s = namen({"Geluk1", "Clear1", "Clear2", "Clear3", "Stack1", "Def1", "Def2",
                                   "Def4", "Def8", "AantalDorp"});
  for (int n = 13; n <= 24; ++n) s.insert("Att" + std::to_string(n));
  for (const char* box : {"CheckBox2", "CheckBox4", "CheckBox5", "CheckBox6"})
    for (const auto& naam : schrijftBijVinkje(box)) s.insert(naam);
  return s;
}

struct Venster {
  TForm1 form{7};
  std::vector<Control*> edits, boxes, all;

  Venster() {
    for (std::size_t i = 0; i < form.controlCount(); ++i) {
      Control& c = form.controlAt(i);
      if (c.name().empty()) continue;
      all.push_back(&c);
      if (c.kind() == ControlKind::Edit) edits.push_back(&c);
      if (c.kind() == ControlKind::CheckBox) boxes.push_back(&c);
    }
  }

  std::vector<std::string> editTexts() const {
    std::vector<std::string> texts;
    for (const Control* e : edits) texts.push_back(e->text());
    return texts;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::set<std::string> knopSchrijft = schrijftBijKnop();
  Venster v;
  Bytes bytes(data, size);
  for (int stap = 0; stap < 64 && !bytes.empty(); ++stap) {
    const auto voor = v.editTexts();
    std::set<std::string> mag;
    Errors errors;
    switch (bytes.next() % 6) {
      case 0: {  // typing
        Control& edit = *v.edits[bytes.next() % v.edits.size()];
        const std::uint8_t soort = bytes.next();
        std::string tekst;
        if (soort < 64) {
          tekst = Extremen[soort % std::size(Extremen)];
        } else if (soort == 255) {
          tekst.assign(std::size_t{bytes.next()} * 1024 + 1, static_cast<char>(bytes.next()));
        } else {
          tekst = bytes.text(soort % 32);
        }
        errors = v.form.typeText(edit, tekst);
        require(edit.text() == tekst, "typing sets the text");
        mag.insert(edit.name());
        break;
      }
      case 1:
      case 2: {  // ticking
        Control& box = *v.boxes[bytes.next() % v.boxes.size()];
        errors = v.form.check(box, !box.checked());
        mag = schrijftBijVinkje(box.name());
        break;
      }
      case 3:
        errors = v.form.press(*v.all[bytes.next() % v.all.size()]);
        mag = knopSchrijft;
        break;
      case 4:
        errors = v.form.tab();
        mag = knopSchrijft;
        break;
      default:
        errors = v.form.backtab();
        mag = knopSchrijft;
        break;
    }
    for (const std::string& e : errors) require(isDocumentedError(e), "undocumented error", e);
    const auto na = v.editTexts();
    for (std::size_t i = 0; i < na.size(); ++i) {
      if (na[i] != voor[i])
        require(mag.count(v.edits[i]->name()) > 0, "edit changed", v.edits[i]->name());
    }
  }
  return 0;
}
