// Whatever order the player clicks the switches in, the visible window depends
// only on which switches end up ticked.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/WindowTest.h"

namespace velmora::test {
namespace {

// Replays random clicks on six check boxes and compares the window they leave with one reached by
// ticking the same boxes directly. directLayout supplies the expected window for each of the 64
// tick combinations, and switchStates turns a form's current ticks into the index of that table. A
// name's position in this array is its bit in the index, so both functions must use the same
// positions.
constexpr std::array<const char*, 6> Switches{"CheckBox2", "CheckBox4", "CheckBox5",
                                              "CheckBox6", "CheckBox8", "CheckBox11"};

using Visible = std::vector<std::tuple<std::string, int, int>>;

Visible visibleControls(const TForm1& form) {
  Visible shown;
  for (std::size_t i = 0; i < form.controlCount(); ++i) {
    const Control& c = form.controlAt(i);
    if (c.visible()) shown.emplace_back(c.name(), c.left(), c.top());
  }
  return shown;
}

unsigned switchStates(TForm1& form) {
  unsigned states = 0;
  for (std::size_t s = 0; s < Switches.size(); ++s) {
    // With only CheckBox2 and CheckBox5 ticked, bits 0 and 2 are set and the result is 5.
    if (form.control(Switches[s]).checked()) states |= 1u << s;
  }
  return states;
}

// The layout reached by ticking the wanted switches once each, left to right.
Visible directLayout(unsigned states) {
  TForm1 form(TestSeed);
  for (std::size_t s = 0; s < Switches.size(); ++s) {
    if (states & (1u << s)) tick(form, Switches[s]);
  }
  return visibleControls(form);
}

TEST(Sequences, SameEndStatesGiveTheSameVisibleWindow) {
  // Six switches give 2^6 layouts; a seventh would need 128, or the lookup below would run past
  // the end.
  std::array<Visible, 64> direct;
  for (unsigned states = 0; states < direct.size(); ++states) direct[states] = directLayout(states);

  // The fixed seed repeats the same click sequences in every execution; each has 0 to 24 clicks.
  std::mt19937 random(20240611u);
  for (int run = 0; run < 400; ++run) {
    TForm1 form(TestSeed);
    const int clicks = static_cast<int>(random() % 25);
    std::string sequence;
    for (int i = 0; i < clicks; ++i) {
      const std::size_t s = random() % Switches.size();
      sequence += std::string(Switches[s]) + " ";
      form.press(form.control(Switches[s]));
    }
    ASSERT_EQ(visibleControls(form), direct[switchStates(form)]) << sequence;
  }
}

}  // namespace
}  // namespace velmora::test
