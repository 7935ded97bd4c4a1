// The narrow layout's groups place every control of the form once, and a
// unit's count, smithy level and losses share the line of its name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/FormTable.h"

namespace velmora {
namespace {

// Tallies each filled slot against its row in formRows(), so a control left out ends at 0 and one
// placed twice at 2.
TEST(FormGroups, PlaceEveryControlOnce) {
  std::vector<int> placed(formRows().size(), 0);
  for (const FormGroup& group : formGroups()) {
    for (const FormLine& line : group.lines) {
      for (std::size_t slot = 0; slot < line.size(); ++slot) {
        if (line[slot].empty()) continue;
        const int row = formRowIndex(line[slot]);
        // An unknown name gives -1; stopping here keeps the cast below from turning that into a
        // huge index.
        ASSERT_GE(row, 0) << group.name << ": " << line[slot];
        ++placed[static_cast<std::size_t>(row)];
        // A group without column heads sets no limit; with three heads, a filled slot 3 fails.
        if (!group.columns.empty()) {
          EXPECT_LT(slot, group.columns.size()) << group.name << ": " << line[slot];
        }
      }
    }
  }
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const ControlRow& row = formRows()[i].control;
    EXPECT_EQ(placed[i], 1) << (row.name.empty() ? row.text : row.name);
  }
}

TEST(FormGroups, KeepAUnitOnTheLineOfItsName) {
  struct Case {
    std::string group, label, count, tech, loss;
  };
  const std::vector<Case> cases{
      {"attacker", "Speer", "Att1", "TechAtt1", "Att13"},
      {"attacker", "Att25", "Att4", "TechAtt4", "Att16"},
      {"attacker", "Att31", "Att11", "", "Att23"},
      {"defender", "Label1", "Def1", "TechDef1", ""},
      {"defender", "Def32", "Def12", "", ""},
  };
  for (const Case& c : cases) {
    // The whole line must match slot for slot: an empty tech or loss demands an empty slot there,
    // as for Def12.
    const FormLine expected{c.label, c.count, c.tech, c.loss};
    bool found = false;
    for (const FormGroup& group : formGroups()) {
      if (group.name != c.group) continue;
      // One match is enough; |= keeps it when later lines differ.
      for (const FormLine& line : group.lines) found |= line == expected;
    }
    EXPECT_TRUE(found) << c.group << ": " << c.label;
  }
}

TEST(FormGroups, FindTheUnnamedLabelsByCaption) {
  EXPECT_EQ(formRows()[static_cast<std::size_t>(formRowIndex("Aanvaller:"))].control.text,
            "Aanvaller:");
  EXPECT_EQ(formRowIndex("Muur:"), -1);  // a named label goes by its name
  // The empty text finds no row, though rows with an empty name exist, such as the one captioned
  // "Aanvaller:".
  EXPECT_EQ(formRowIndex(""), -1);
  EXPECT_EQ(formRowIndex("Geen"), -1);
}

}  // namespace
}  // namespace velmora
