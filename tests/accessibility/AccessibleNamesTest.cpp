// What a screen reader says of the controls: names with side and meaning,
// unique in every world layout, never a control's internal name; buddies
// that show and hide with their control and are the labels the layout shows
// beside or above it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "form/AccessibleNames.h"
#include "form/Form1.h"
#include "form/FormTable.h"

namespace velmora {
namespace {

struct Expected {
  const char* control;
  const char* name;
  const char* buddy;
  bool described;
};

// clang-format off
const Expected Cases[] = {
    {"Att3", "Bijl, aanvaller", "Bijl", false},
    {"Def3", "Bijl, verdediger", "Label13", false},
    {"Att15", "Bijl, verlies aanvaller", "", true},
    {"TechAtt3", "Smederij Bijl, aanvaller", "", true},
    {"TechDef7", "Smederij BeBoog, verdediger", "", true},
    {"Att1", "Speer, aanvaller", "Speer", false},
    {"Att13", "Speer, verlies aanvaller", "", true},
    {"Def1", "Speer, verdediger", "Label1", false},
    {"DefOp1", "Speer, defence opbouw", "Label36", true},
    {"DefOp3", "Boog, defence opbouw", "Label40", true},
    {"DefOp4", "Zware, defence opbouw", "Label41", true},
    {"Att4", "Boog, aanvaller", "Att25", false},
    {"Att5", "Scout, aanvaller", "Att26", false},
    {"Att7", "BeBoog, aanvaller", "Label3", false},
    {"Att9", "Ram, aanvaller", "Att29", false},
    {"Att12", "Ridder, aanvaller", "Att32", false},
    {"Att24", "Ridder, verlies aanvaller", "", true},
    {"Def12", "Ridder, verdediger", "Def32", false},
    {"Clear1", "Boerderij, leger", "Label28", true},
    {"Clear2", "Boerderij, verlies aanvaller", "", true},
    {"Stack1", "Boerderij, stack", "Label33", true},
    {"Boer", "Boerderij level", "Label27", true},
    {"Limiet", "Limiet per Level", "Label26", true},
    {"BoerPerc", "Boerderij Percentage", "Label42", true},
    {"Clear3", "Aantal clears nodig", "Label24", true},
    {"Muur", "Muur", "Label19", true},
    {"Geluk1", "Geluk", "Label32", true},
    {"AantalDorp", "Aantal Defence dorpen", "Label34", true},
    {"CheckBox9", "Gelovig, aanvaller", "", false},
    {"CheckBox10", "Gelovig, verdediger", "", false},
    {"CheckBox12", "Tussen stacks", "", true},
    {"CheckBox8", "Uitleg tonen", "", true},
    {"CheckBox1", "Nachtbonus", "", false},
    {"Memo1", "Uitleg", "", false},
    {"StringGrid1", "Verliezen per clear", "Label25", true},
    {"StringGrid2", "Totale bouwtijd per gebouw in dagen", "Label30", true},
    {"Button2", "Simuleren", "", true},
    {"Button3", "Troepen invullen", "", true},
};
// clang-format on

class Names : public testing::TestWithParam<Expected> {};

TEST_P(Names, SayTheSideAndTheMeaning) {
  const Expected& expected = GetParam();
  TForm1 form(1);
  const AccessibleText text = accessibleText(form, form.control(expected.control));
  EXPECT_EQ(text.name, expected.name);
  EXPECT_EQ(text.buddy, expected.buddy);
  EXPECT_EQ(!text.description.empty(), expected.described) << text.description;
}

INSTANTIATE_TEST_SUITE_P(Controls, Names, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<Expected>& info) {
                           return std::string{info.param.control};
                         });

TEST(Names, LabelsAreReadAsTheyStand) {
  TForm1 form(1);
  const AccessibleText text = accessibleText(form, form.control("Label24"));
  EXPECT_TRUE(text.name.empty());
  EXPECT_TRUE(text.buddy.empty());
}

// The eight layouts of archers, knight and smithy, each with every other
// switch on, so all farm-limit inputs, both faith boxes and the help text show.
struct WorldLayout {
  bool boog, ridder, smederij;
};

class NamesInLayout : public testing::TestWithParam<WorldLayout> {};

TEST_P(NamesInLayout, AreUniqueAndNeverAnInternalName) {
  TForm1 form(1);
  const WorldLayout& world = GetParam();
  const std::pair<const char*, bool> switches[] = {
      {"CheckBox4", world.boog}, {"CheckBox6", world.ridder}, {"CheckBox5", world.smederij},
      {"CheckBox2", true},       {"CheckBox11", true},        {"CheckBox8", true}};
  for (const auto& [box, on] : switches) {
    if (on) form.check(form.control(box), true);
  }
  // A word glued to a number ("Att3", "Memo1") is a name from the form table.
  const std::regex identifier{R"(\b[A-Za-z]+[0-9]+\b)"};
  // A few controls are named after the word on screen ("Muur", "Moraal");
  // any other control name in what is spoken is an internal name.
  std::set<std::string> captions;
  for (std::size_t i = 0; i < form.controlCount(); ++i) {
    std::string caption = form.controlAt(i).text();
    while (!caption.empty() && (caption.back() == ':' || caption.back() == ' ')) caption.pop_back();
    captions.insert(caption);
  }
  std::map<std::string, std::string> owners;
  int readable = 0;
  for (std::size_t i = 0; i < form.controlCount(); ++i) {
    const Control& control = form.controlAt(i);
    if (!control.visible() || !isReadable(control)) continue;
    ++readable;
    const AccessibleText text = accessibleText(form, control);
    SCOPED_TRACE(control.name() + " is \"" + text.name + "\"");
    EXPECT_FALSE(text.name.empty());
    EXPECT_FALSE(std::regex_search(text.name, identifier));
    EXPECT_TRUE(form.findControl(text.name) == nullptr || captions.count(text.name) == 1);
    const auto [owner, fresh] = owners.emplace(text.name, control.name());
    EXPECT_TRUE(fresh) << "shared with " << owner->second;
    if (!text.buddy.empty()) {
      // The buddy shows whenever its control shows, and still stands beside it.
      const Control& buddy = form.control(text.buddy);
      EXPECT_TRUE(buddy.visible());
      EXPECT_TRUE(std::abs(buddy.left() - control.left()) <= 3 || buddy.top() + 5 >= control.top())
          << buddy.left() << "," << buddy.top();
    }
  }
  // The loop saw the window: with every switch on, far more than fifty controls show.
  EXPECT_GT(readable, 50);
}

INSTANTIATE_TEST_SUITE_P(
    Worlds, NamesInLayout,
    testing::Values(WorldLayout{false, false, false}, WorldLayout{false, false, true},
                    WorldLayout{false, true, false}, WorldLayout{false, true, true},
                    WorldLayout{true, false, false}, WorldLayout{true, false, true},
                    WorldLayout{true, true, false}, WorldLayout{true, true, true}),
    [](const testing::TestParamInfo<WorldLayout>& info) {
      const WorldLayout& w = info.param;
      return std::string{w.boog ? "Boog" : "GeenBoog"} + (w.ridder ? "Ridder" : "GeenRidder") +
             (w.smederij ? "Smederij" : "GeenSmederij");
    });

// --- The declared buddies against the layout ---------------------------------

// How far a label sits from a control: beside it on the same row, or above
// it in the same column; -1 when it is neither.
int captionDistance(const ControlRow& label, const ControlRow& control) {
  const int right = label.left + label.width;
  if (std::abs(label.top - control.top) <= 5 && right <= control.left + 2 &&
      control.left - right < 80) {
    return control.left - right;
  }
  if (std::abs(label.left - control.left) <= 3 && label.top < control.top &&
      control.top - label.top <= 60) {
    return control.top - label.top;
  }
  return -1;
}

bool shownAtStart(const ControlRow& row) {
  return (row.state & StateVisible) != 0;
}

// The nearest label beside or above the control as the designer laid them
// out. Hidden columns share their places with shown ones: a caption shows and
// hides with its control, so one that starts as its control does wins.
const ControlRow* nearestCaption(const ControlRow& control) {
  const ControlRow* best = nullptr;
  int bestDistance = 0;
  bool bestSameVisibility = false;
  for (const FormRow& row : formRows()) {
    const ControlRow& label = row.control;
    if (label.kind != ControlKind::Label || label.name.empty()) continue;
    const int distance = captionDistance(label, control);
    if (distance < 0) continue;
    const bool sameVisibility = shownAtStart(label) == shownAtStart(control);
    if (best == nullptr || (sameVisibility && !bestSameVisibility) ||
        (sameVisibility == bestSameVisibility && distance < bestDistance)) {
      best = &label;
      bestDistance = distance;
      bestSameVisibility = sameVisibility;
    }
  }
  return best;
}

// A caption names the control it stands beside, or the one right below it:
// "Speer:" is the buddy of Att1, not of the loss edit under Att1.
bool standsBeside(const ControlRow& label, const ControlRow& control) {
  if (label.top >= control.top - 5) return true;  // same row
  for (const FormRow& row : formRows()) {
    const ControlRow& other = row.control;
    if (other.kind == ControlKind::Label || &other == &control) continue;
    if (std::abs(other.left - control.left) <= 3 && other.top > label.top &&
        other.top < control.top) {
      return false;
    }
  }
  return true;
}

std::string layoutBuddy(const ControlRow& control) {
  if (control.kind == ControlKind::Label || control.kind == ControlKind::CheckBox ||
      control.kind == ControlKind::Button) {
    return {};  // read as they stand, or by their own caption
  }
  const ControlRow* label = nearestCaption(control);
  return label != nullptr && standsBeside(*label, control) ? std::string{label->name}
                                                           : std::string{};
}

TEST(Buddies, AreTheLabelsTheLayoutShowsBesideOrAboveTheirControl) {
  int buddies = 0;
  for (const FormRow& row : formRows()) {
    SCOPED_TRACE(std::string{row.control.name});
    EXPECT_EQ(std::string{row.buddy}, layoutBuddy(row.control));
    if (!row.buddy.empty()) ++buddies;
  }
  // The loop compared labels, not only empty buddies.
  EXPECT_EQ(buddies, 41);
}

// The name of a control with a buddy starts with what its label says.
TEST(Buddies, LendTheirCaptionToTheName) {
  TForm1 form(1);
  for (const FormRow& row : formRows()) {
    if (row.buddy.empty()) continue;
    SCOPED_TRACE(std::string{row.control.name});
    std::string caption = form.control(row.buddy).text();
    while (!caption.empty() && (caption.back() == ':' || caption.back() == ' ')) caption.pop_back();
    ASSERT_FALSE(caption.empty());
    EXPECT_EQ(std::string{row.accessibleName}.substr(0, caption.size()), caption);
  }
}

// A label has nothing but its caption; everything a reader lands on has a name.
TEST(Names, AreDeclaredForEveryReadableControlAndNoLabel) {
  for (const FormRow& row : formRows()) {
    SCOPED_TRACE(std::string{row.control.name});
    const bool label = row.control.kind == ControlKind::Label;
    EXPECT_EQ(row.accessibleName.empty(), label);
    if (label) {
      EXPECT_TRUE(row.buddy.empty() && row.accessibleDescription.empty());
    }
  }
}

}  // namespace
}  // namespace velmora
