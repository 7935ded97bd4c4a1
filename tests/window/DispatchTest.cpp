// A handler that raises an error stops there; what it wrote stays, and the
// error box shows the message with a full stop after a letter or digit.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "form/FormTable.h"
#include "numbers/CheckedArithmetic.h"
#include "window/Window.h"

namespace velmora {
namespace {

// The name becomes the suffix of the generated test's name, so it must be unique among the cases
// and hold only letters, digits or underscores.
struct BoxCase {
  const char* name;
  std::string message;
  std::string box;
};

// googletest finds this by argument-dependent lookup, so it must stay in BoxCase's namespace;
// without it a failing case is printed as raw bytes.
void PrintTo(const BoxCase& c, std::ostream* os) {
  *os << '"' << c.message << '"';
}

class ErrorBox : public testing::TestWithParam<BoxCase> {};

// Only the last byte decides, compared with '.' (0x2E): the closing quote of "'abc'" is 0x27 and
// gets no stop, while '/' is 0x2F and gets one. The UTF-8 case ends in 0xA9, which sorts after '.'
// only when read as unsigned.
TEST_P(ErrorBox, AddsAFullStopAfterCharactersThatSortAfterIt) {
  EXPECT_EQ(errorBoxText(GetParam().message), GetParam().box);
}

INSTANTIATE_TEST_SUITE_P(
    Window, ErrorBox,
    testing::Values(BoxCase{"Letter", "Floating point overflow", "Floating point overflow."},
                    BoxCase{"Quote", "'9.000' is not a valid integer value",
                            "'9.000' is not a valid integer value."},
                    BoxCase{"Digit", "error 7", "error 7."}, BoxCase{"FullStop", "done.", "done."},
                    BoxCase{"Slash", "a/", "a/."},  // '/' sorts right after '.'
                    BoxCase{"Dash", "a-", "a-"}, BoxCase{"Bang", "stop!", "stop!"},
                    BoxCase{"Quoted", "'abc'", "'abc'"}, BoxCase{"Empty", "", ""},
                    BoxCase{"Utf8", "caf\xC3\xA9", "caf\xC3\xA9."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Dispatch, KeepsWhatTheHandlerWroteBeforeTheError) {
  Window w(formLayout());
  Control& muur = w.control("Muur");
  bool after = false;
  // The throw must not leave dispatch: it comes back as an entry in the returned list.
  const Errors errors = w.dispatch([&] {
    w.setText(muur, "7");
    throw HandlerError(ErrorKind::RealArithmetic, DivisionByZeroMessage);
    after = true;
  });
  EXPECT_EQ(errors, (Errors{{ErrorKind::RealArithmetic, "Floating point division by zero."}}));
  EXPECT_EQ(muur.text(), "7");
  EXPECT_FALSE(after);
  // The same window goes on working, and the earlier error does not turn up again in the next
  // dispatch's list.
  EXPECT_TRUE(w.dispatch([&] { w.setText(muur, "8"); }).empty());
  EXPECT_EQ(muur.text(), "8");
}

TEST(Changes, ReportWhatChangedOnceAndOnlyThat) {
  Window w(formLayout());
  // Building the window from its layout does not count as a change.
  EXPECT_TRUE(w.takeChanges().empty());
  Control& muur = w.control("Muur");
  Control& memo = w.control("Memo1");
  w.setText(muur, "5");
  w.setVisible(memo, true);
  // A second kind of change to the same control is joined to the first as another flag in one
  // entry.
  w.setLeft(memo, 10);
  w.setText(w.control("Moraal"), "100");  // unchanged
  w.control("StringGrid1").grid()->setCell(1, 1, "x");
  // The focus moves from CheckBox1 to Geluk1, so both are expected to report it.
  w.enter(w.control("Geluk1"));
  const auto changes = w.takeChanges();
  std::map<std::string, std::uint32_t> byName;
  // Keyed by name, so the expectation depends neither on the controls' indices nor on the order of
  // the changes.
  for (const auto& [index, what] : changes) byName[w.controlAt(index).name()] = what;
  const std::map<std::string, std::uint32_t> expected{{"Muur", ChangedText},
                                                      {"Memo1", ChangedVisible | ChangedGeometry},
                                                      {"StringGrid1", ChangedCells},
                                                      {"CheckBox1", ChangedFocus},
                                                      {"Geluk1", ChangedFocus}};
  EXPECT_EQ(byName, expected);
  EXPECT_TRUE(w.takeChanges().empty());
}

}  // namespace
}  // namespace velmora
