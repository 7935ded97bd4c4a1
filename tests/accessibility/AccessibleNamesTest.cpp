// What a screen reader says of the controls: names with side and meaning,
// unique in every world layout, never a control's internal name; buddies
// that show and hide with their control.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>

#include "form/AccessibleNames.h"
#include "form/Form1.h"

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

}  // namespace
}  // namespace velmora
