// The main window as its designer laid it out: all switches off, so the
// farm-limit inputs, the archer and knight columns, the smithy levels, both
// "Gelovig" boxes and the help text start hidden.
#include "form/FormTable.h"

#include <array>

namespace velmora {
namespace {

// Short names for the kinds, so that a row of the table below stays readable. Inside this
// namespace Label means the kind and not a control; the names of controls stand in quotes.
constexpr ControlKind Label = ControlKind::Label;
constexpr ControlKind Edit = ControlKind::Edit;
constexpr ControlKind CheckBox = ControlKind::CheckBox;
constexpr ControlKind Button = ControlKind::Button;
constexpr ControlKind StringGrid = ControlKind::StringGrid;
constexpr ControlKind Memo = ControlKind::Memo;

// The starting states are sets of bits: visible, enabled and checked are independent, and a row
// takes one of the five combinations below. A bit left out means off, so a check box given Shown
// starts unticked.
constexpr std::uint8_t Shown = StateVisible | StateEnabled;
// Out of sight but already enabled, so that showing the control is enough to let the player use
// it. The archer inputs Att4 and Def4 start this way.
constexpr std::uint8_t Hidden = StateEnabled;
// For outputs, which the player sees but cannot type in: the loss edits of the units shown at the
// start, Clear1 to Clear3 and Stack1.
constexpr std::uint8_t ShownDisabled = StateVisible;
// No bit at all, for the losses of the units that start hidden: Att16, Att19 and Att24. Making one
// of these visible leaves it disabled, so it remains an output.
constexpr std::uint8_t HiddenDisabled = 0;
// Used by the two "Gelovig" boxes, CheckBox9 and CheckBox10. They are ticked while still out of
// sight, so their checked state alone does not tell that the player chose it.
constexpr std::uint8_t HiddenChecked = StateEnabled | StateChecked;

// One text for the twenty smithy edits, TechAtt1 to TechAtt10 and TechDef1 to TechDef10; their
// accessible names tell them apart by unit and side. The range stands here as words only, since no
// row of the table carries bounds.
constexpr std::string_view TechDescription = "Smederij level van 1 tot 3";
// Shared by the twelve loss edits Att13 to Att24, where the loss of unit n stands in Att(n + 12):
// what is lost of Att3 shows in Att15. Clear2 has a text of its own, because it gives farm space
// and not a number of troops.
constexpr std::string_view LossDescription = "Verliezen van de aanvaller in de laatste clear";
// For DefOp1 to DefOp4, the numbers per village that Button3 multiplies by the villages in
// AantalDorp, as that button's own description says.
constexpr std::string_view BuildUpDescription = "Aantal per defence dorp";

// {name, kind, left, top, width, height, caption or text, initial state, place in the focus order},
// then the accessible name, the buddy label and the accessible description
// clang-format off
constexpr std::array<FormRow, 136> Rows{{
    {{"CheckBox2", CheckBox, 8, 8, 113, 24, "Boerderij Limiet", Shown, 2}, "Boerderij Limiet", "",
     "Wereld met boerderijlimiet: toont boerderij, limiet per "
     "level, boerderij percentage en tussen stacks"},
    {{"CheckBox4", CheckBox, 144, 8, 81, 24, "Met boog", Shown, 16}, "Met boog", "",
     "Wereld met boogschutters: toont Boog en BeBoog"},
    {{"CheckBox5", CheckBox, 231, 8, 126, 24, "3-Level Smederij", Shown, 40}, "3-Level Smederij", "",
     "Toont de smederij levels naast de troepen"},
    {{"CheckBox6", CheckBox, 363, 8, 74, 24, "Ridder", Shown, 43}, "Ridder", "",
     "Wereld met ridder: toont de Ridder"},
    {{"CheckBox11", CheckBox, 429, 8, 75, 24, "Kerken", Shown, 86}, "Kerken", "",
     "Wereld met kerken: toont Gelovig voor beide kanten"},
    {{"CheckBox3", CheckBox, 510, 8, 97, 24, "Classic", Shown, 6}, "Classic"},
    {{"CheckBox8", CheckBox, 954, 28, 64, 17, "Uitleg", Shown, 82}, "Uitleg tonen", "",
     "Toont de uitleg naast de simulator"},
    {{"Label19", Label, 8, 57, 42, 19, "Muur:", Shown, -1}},
    {{"Muur", Edit, 79, 57, 65, 24, "20", Shown, 66}, "Muur", "Label19", "Level van de muur"},
    {{"Label32", Label, 212, 57, 46, 19, "Geluk:", Shown, -1}},
    {{"Geluk1", Edit, 264, 57, 65, 24, "0", Shown, 5}, "Geluk", "Label32",
     "Geluk in procent; met Random geluk het getrokken geluk van de laatste clear"},
    {{"CheckBox7", CheckBox, 213, 82, 97, 17, "Random geluk", Shown, 45}, "Random geluk"},
    {{"Label45", Label, 386, 57, 53, 19, "Moraal:", Shown, -1}},
    {{"Moraal", Edit, 439, 57, 65, 24, "100", Shown, 87}, "Moraal", "Label45", "Moraal in procent"},
    {{"Label44", Label, 510, 57, 16, 19, "%", Hidden, -1}},
    {{"Label27", Label, 541, 57, 70, 19, "Boerderij:", Hidden, -1}},
    {{"Boer", Edit, 617, 57, 65, 24, "30", Hidden, 67}, "Boerderij level", "Label27",
     "Level van de boerderij"},
    {{"Label26", Label, 694, 57, 118, 19, "Limiet per Level:", Hidden, -1}},
    {{"Limiet", Edit, 830, 57, 65, 24, "1500", Hidden, 68}, "Limiet per Level", "Label26",
     "Boerderijlimiet per level van de boerderij"},
    {{"", Label, 8, 87, 72, 19, "Aanvaller:", Shown, -1}},
    {{"CheckBox9", CheckBox, 111, 87, 97, 19, "Gelovig", HiddenChecked, 84}, "Gelovig, aanvaller"},
    {{"Speer", Label, 8, 111, 46, 19, "Speer:", Shown, -1}},
    {{"Att1", Edit, 8, 136, 65, 24, "0", Shown, 62}, "Speer, aanvaller", "Speer"},
    {{"TechAtt1", Edit, 79, 136, 25, 24, "1", Hidden, 20}, "Smederij Speer, aanvaller", "", TechDescription},
    {{"Att13", Edit, 8, 166, 65, 24, "0", ShownDisabled, 7}, "Speer, verlies aanvaller", "", LossDescription},
    {{"Zwaard", Label, 111, 111, 58, 19, "Zwaard:", Shown, -1}},
    {{"Att2", Edit, 111, 136, 65, 24, "0", Shown, 63}, "Zwaard, aanvaller", "Zwaard"},
    {{"TechAtt2", Edit, 182, 136, 25, 24, "1", Hidden, 21}, "Smederij Zwaard, aanvaller", "",
     TechDescription},
    {{"Att14", Edit, 111, 166, 65, 24, "0", ShownDisabled, 8}, "Zwaard, verlies aanvaller", "",
     LossDescription},
    {{"Bijl", Label, 213, 111, 28, 19, "Bijl:", Shown, -1}},
    {{"Att3", Edit, 213, 136, 65, 24, "6500", Shown, 64}, "Bijl, aanvaller", "Bijl"},
    {{"TechAtt3", Edit, 284, 136, 25, 24, "1", Hidden, 22}, "Smederij Bijl, aanvaller", "", TechDescription},
    {{"Att15", Edit, 213, 166, 65, 24, "0", ShownDisabled, 9}, "Bijl, verlies aanvaller", "",
     LossDescription},
    {{"Att25", Label, 315, 111, 42, 19, "Boog:", Hidden, -1}},
    {{"Att4", Edit, 315, 136, 65, 24, "0", Hidden, 65}, "Boog, aanvaller", "Att25"},
    {{"TechAtt4", Edit, 386, 136, 25, 24, "1", Hidden, 23}, "Smederij Boog, aanvaller", "", TechDescription},
    {{"Att16", Edit, 315, 166, 65, 24, "0", HiddenDisabled, 10}, "Boog, verlies aanvaller", "",
     LossDescription},
    {{"Att26", Label, 315, 111, 45, 19, "Scout:", Shown, -1}},
    {{"Att5", Edit, 315, 136, 65, 24, "0", Shown, 47}, "Scout, aanvaller", "Att26"},
    {{"TechAtt5", Edit, 386, 136, 25, 24, "1", Hidden, 24}, "Smederij Scout, aanvaller", "", TechDescription},
    {{"Att17", Edit, 315, 166, 65, 24, "0", ShownDisabled, 11}, "Scout, verlies aanvaller", "",
     LossDescription},
    {{"Att27", Label, 417, 111, 47, 19, "Lichte:", Shown, -1}},
    {{"Att6", Edit, 417, 136, 65, 24, "3100", Shown, 69}, "Lichte, aanvaller", "Att27"},
    {{"TechAtt6", Edit, 488, 136, 25, 24, "1", Hidden, 25}, "Smederij Lichte, aanvaller", "",
     TechDescription},
    {{"Att18", Edit, 417, 166, 65, 24, "0", ShownDisabled, 18}, "Lichte, verlies aanvaller", "",
     LossDescription},
    {{"Label3", Label, 619, 111, 59, 19, "BeBoog:", Hidden, -1}},
    {{"Att7", Edit, 621, 136, 65, 24, "0", Hidden, 48}, "BeBoog, aanvaller", "Label3"},
    {{"TechAtt7", Edit, 692, 136, 25, 24, "1", Hidden, 26}, "Smederij BeBoog, aanvaller", "",
     TechDescription},
    {{"Att19", Edit, 621, 166, 65, 24, "0", HiddenDisabled, 12}, "BeBoog, verlies aanvaller", "",
     LossDescription},
    {{"Att28", Label, 519, 111, 49, 19, "Zware:", Shown, -1}},
    {{"Att8", Edit, 519, 136, 65, 24, "0", Shown, 49}, "Zware, aanvaller", "Att28"},
    {{"TechAtt8", Edit, 590, 136, 25, 24, "1", Hidden, 27}, "Smederij Zware, aanvaller", "", TechDescription},
    {{"Att20", Edit, 519, 166, 65, 24, "0", ShownDisabled, 13}, "Zware, verlies aanvaller", "",
     LossDescription},
    {{"Att29", Label, 621, 111, 38, 19, "Ram:", Shown, -1}},
    {{"Att9", Edit, 621, 136, 65, 24, "300", Shown, 50}, "Ram, aanvaller", "Att29"},
    {{"TechAtt9", Edit, 692, 136, 25, 24, "1", Hidden, 28}, "Smederij Ram, aanvaller", "", TechDescription},
    {{"Att21", Edit, 621, 166, 65, 24, "0", ShownDisabled, 14}, "Ram, verlies aanvaller", "",
     LossDescription},
    {{"Att30", Label, 723, 111, 36, 19, "Kata:", Shown, -1}},
    {{"Att10", Edit, 723, 136, 65, 24, "0", Shown, 51}, "Kata, aanvaller", "Att30"},
    {{"TechAtt10", Edit, 794, 136, 25, 24, "1", Hidden, 29}, "Smederij Kata, aanvaller", "", TechDescription},
    {{"Att22", Edit, 723, 166, 65, 24, "0", ShownDisabled, 15}, "Kata, verlies aanvaller", "",
     LossDescription},
    {{"Att31", Label, 825, 111, 67, 19, "Edelman:", Shown, -1}},
    {{"Att11", Edit, 825, 136, 65, 24, "0", Shown, 88}, "Edelman, aanvaller", "Att31"},
    {{"Att23", Edit, 825, 166, 65, 24, "0", ShownDisabled, 41}, "Edelman, verlies aanvaller", "",
     LossDescription},
    {{"Att32", Label, 927, 111, 52, 19, "Ridder:", Hidden, -1}},
    {{"Att12", Edit, 928, 136, 65, 24, "0", Hidden, 70}, "Ridder, aanvaller", "Att32"},
    {{"Att24", Edit, 927, 166, 65, 24, "0", HiddenDisabled, 42}, "Ridder, verlies aanvaller", "",
     LossDescription},
    {{"Label28", Label, 927, 111, 70, 19, "Boerderij:", Shown, -1}},
    {{"Clear1", Edit, 927, 136, 65, 24, "0", ShownDisabled, 3}, "Boerderij, leger", "Label28",
     "Boerderijplaats van het aanvallende leger"},
    {{"Clear2", Edit, 927, 166, 65, 24, "0", ShownDisabled, 17}, "Boerderij, verlies aanvaller", "",
     "Boerderijplaats van de verliezen van de aanvaller in de laatste "
     "clear; in een wereld met boog van de overlevende troepen"},
    {{"", Label, 8, 198, 83, 19, "Verdediger:", Shown, -1}},
    {{"CheckBox10", CheckBox, 111, 195, 75, 19, "Gelovig", HiddenChecked, 85}, "Gelovig, verdediger"},
    {{"Label1", Label, 8, 220, 46, 19, "Speer:", Shown, -1}},
    {{"Def1", Edit, 8, 245, 65, 24, "9000", Shown, 52}, "Speer, verdediger", "Label1"},
    {{"TechDef1", Edit, 79, 245, 25, 24, "1", Hidden, 30}, "Smederij Speer, verdediger", "", TechDescription},
    {{"Label7", Label, 111, 220, 58, 19, "Zwaard:", Shown, -1}},
    {{"Def2", Edit, 111, 245, 65, 24, "0", Shown, 53}, "Zwaard, verdediger", "Label7"},
    {{"TechDef2", Edit, 182, 245, 25, 24, "1", Hidden, 31}, "Smederij Zwaard, verdediger", "",
     TechDescription},
    {{"Label13", Label, 213, 220, 28, 19, "Bijl:", Shown, -1}},
    {{"Def3", Edit, 213, 245, 65, 24, "0", Shown, 54}, "Bijl, verdediger", "Label13"},
    {{"TechDef3", Edit, 284, 245, 25, 24, "1", Hidden, 32}, "Smederij Bijl, verdediger", "", TechDescription},
    {{"Def25", Label, 315, 220, 42, 19, "Boog:", Hidden, -1}},
    {{"Def4", Edit, 315, 245, 65, 24, "0", Hidden, 57}, "Boog, verdediger", "Def25"},
    {{"TechDef4", Edit, 386, 245, 25, 24, "1", Hidden, 33}, "Smederij Boog, verdediger", "", TechDescription},
    {{"Def26", Label, 315, 220, 45, 19, "Scout:", Shown, -1}},
    {{"Def5", Edit, 315, 245, 65, 24, "0", Shown, 59}, "Scout, verdediger", "Def26"},
    {{"TechDef5", Edit, 386, 245, 25, 24, "1", Hidden, 34}, "Smederij Scout, verdediger", "",
     TechDescription},
    {{"Def27", Label, 417, 220, 47, 19, "Lichte:", Shown, -1}},
    {{"Def6", Edit, 417, 245, 65, 24, "0", Shown, 58}, "Lichte, verdediger", "Def27"},
    {{"TechDef6", Edit, 488, 245, 25, 24, "1", Hidden, 35}, "Smederij Lichte, verdediger", "",
     TechDescription},
    {{"Label15", Label, 621, 220, 59, 19, "BeBoog:", Hidden, -1}},
    {{"Def7", Edit, 621, 245, 65, 24, "0", Hidden, 60}, "BeBoog, verdediger", "Label15"},
    {{"TechDef7", Edit, 692, 245, 25, 24, "1", Hidden, 36}, "Smederij BeBoog, verdediger", "",
     TechDescription},
    {{"Def28", Label, 519, 220, 49, 19, "Zware:", Shown, -1}},
    {{"Def8", Edit, 519, 245, 65, 24, "1800", Shown, 56}, "Zware, verdediger", "Def28"},
    {{"TechDef8", Edit, 590, 245, 25, 24, "1", Hidden, 37}, "Smederij Zware, verdediger", "",
     TechDescription},
    {{"Def29", Label, 621, 220, 38, 19, "Ram:", Shown, -1}},
    {{"Def9", Edit, 621, 245, 65, 24, "0", Shown, 55}, "Ram, verdediger", "Def29"},
    {{"TechDef9", Edit, 692, 245, 25, 24, "1", Hidden, 38}, "Smederij Ram, verdediger", "", TechDescription},
    {{"Def30", Label, 723, 220, 36, 19, "Kata:", Shown, -1}},
    {{"Def10", Edit, 723, 245, 65, 24, "0", Shown, 61}, "Kata, verdediger", "Def30"},
    {{"TechDef10", Edit, 794, 245, 25, 24, "1", Hidden, 39}, "Smederij Kata, verdediger", "",
     TechDescription},
    {{"Def31", Label, 825, 220, 67, 19, "Edelman:", Shown, -1}},
    {{"Def11", Edit, 825, 245, 65, 24, "0", Shown, 71}, "Edelman, verdediger", "Def31"},
    {{"Def32", Label, 927, 220, 52, 19, "Ridder:", Hidden, -1}},
    {{"Def12", Edit, 927, 245, 65, 24, "0", Hidden, 72}, "Ridder, verdediger", "Def32"},
    {{"Label33", Label, 927, 218, 70, 19, "Boerderij:", Shown, -1}},
    {{"Stack1", Edit, 927, 245, 65, 24, "0", ShownDisabled, 4}, "Boerderij, stack", "Label33",
     "Boerderijplaats van de stack van de verdediger"},
    {{"Button2", Button, 8, 291, 65, 24, "Simuleren", Shown, 19}, "Simuleren", "",
     "Simuleert clear na clear tot de stack verslagen is"},
    {{"Button1", Button, 8, 291, 65, 24, "Simuleren", Hidden, 0}, "Simuleren", "",
     "Simuleert clear na clear, in een wereld met boog"},
    {{"Label24", Label, 213, 291, 141, 19, "Aantal clears nodig:", Shown, -1}},
    {{"Clear3", Edit, 360, 291, 65, 24, "0", ShownDisabled, 44}, "Aantal clears nodig", "Label24",
     "Hoeveel clears nodig zijn om de stack van de verdediger te "
     "verslaan; met Tussen stacks tot de muur op 0 staat"},
    {{"CheckBox1", CheckBox, 439, 291, 97, 24, "Nachtbonus", Shown, 1}, "Nachtbonus"},
    {{"Label25", Label, 8, 335, 136, 19, "Verliezen per clear:", Shown, -1}},
    {{"CheckBox12", CheckBox, 213, 335, 97, 17, "Tussen stacks ", Hidden, 89}, "Tussen stacks", "",
     "Houdt de stack gelijk en verlaagt alleen de muur; de verliezen zijn wat je moet bijstacken"},
    {{"StringGrid1", StringGrid, 8, 375, 1177, 177, "", Shown, 46}, "Verliezen per clear", "Label25",
     "Per clear de verliezen van de verdediger, de muur, het geluk, "
     "de stack die over is en de boerderijlimiet"},
    {{"Label29", Label, 8, 688, 120, 19, "Wereld Snelheid:", Shown, -1}},
    {{"Snelheid", Edit, 134, 688, 65, 24, "1", Shown, 73}, "Wereld Snelheid", "Label29",
     "Snelheid van de wereld, voor de bouwtijden"},
    {{"Label30", Label, 8, 713, 272, 19, "Totale bouwtijd per gebouw in dagen:", Shown, -1}},
    {{"StringGrid2", StringGrid, 8, 738, 297, 98, "", Shown, 74}, "Totale bouwtijd per gebouw in dagen", "Label30",
     "Bouwtijd in dagen van kazerne, stal en werkplaats, voor het leger en voor de stack"},
    {{"Label42", Label, 315, 691, 152, 19, "Boerderij Percentage:", Hidden, -1}},
    {{"BoerPerc", Edit, 315, 716, 65, 24, "100", Hidden, 81}, "Boerderij Percentage", "Label42",
     "Welk deel van de boerderijplaats van de stack de "
     "boerderijlimiet dekt; 100 vult de stack tot de limiet"},
    {{"Label43", Label, 386, 716, 16, 19, "%", Hidden, -1}},
    {{"Label34", Label, 315, 757, 167, 19, "Aantal Defence dorpen:", Shown, -1}},
    {{"AantalDorp", Edit, 315, 782, 65, 24, "1", Shown, 75}, "Aantal Defence dorpen", "Label34",
     "Over hoeveel defence dorpen de defence opbouw telt"},
    {{"Button3", Button, 315, 812, 114, 24, "Troepen invullen", Shown, 80}, "Troepen invullen", "",
     "Vult de troepen van de verdediger in: de defence opbouw maal het aantal dorpen"},
    {{"Label35", Label, 521, 691, 124, 19, "Defence opbouw:", Shown, -1}},
    {{"Label36", Label, 521, 716, 46, 19, "Speer:", Shown, -1}},
    {{"DefOp1", Edit, 592, 716, 65, 24, "0", Shown, 76}, "Speer, defence opbouw", "Label36",
     BuildUpDescription},
    {{"Label39", Label, 521, 746, 58, 19, "Zwaard:", Shown, -1}},
    {{"DefOp2", Edit, 592, 746, 65, 24, "0", Shown, 77}, "Zwaard, defence opbouw", "Label39",
     BuildUpDescription},
    {{"Label40", Label, 521, 776, 42, 19, "Boog:", Hidden, -1}},
    {{"DefOp3", Edit, 592, 776, 65, 24, "0", Hidden, 78}, "Boog, defence opbouw", "Label40",
     BuildUpDescription},
    {{"Label41", Label, 521, 776, 49, 19, "Zware:", Shown, -1}},
    {{"DefOp4", Edit, 592, 776, 65, 24, "0", Shown, 79}, "Zware, defence opbouw", "Label41",
     BuildUpDescription},
    {{"Memo1", Memo, 1035, 24, 310, 528, "", Hidden, 83}, "Uitleg"},
}};
// clang-format on

constexpr std::array<int, 17> Grid1ColWidths{64, 64, 64, 64, 64, 64, 64, 64, 64,
                                             64, 64, 64, 64, 64, 64, 64, 92};
// One width for each column of StringGrid2, together 64 + 64 + 56 + 79 = 263, which fits the 297
// that the table of controls gives the grid. The number of entries has to stay equal to the column
// count in Grids.
constexpr std::array<int, 4> Grid2ColWidths{64, 64, 56, 79};
// One height for each row of StringGrid2, together 24 + 23 + 24 = 71 of the grid's 98. The number
// of entries has to stay equal to the row count in Grids.
constexpr std::array<int, 3> Grid2RowHeights{24, 23, 24};

// For each grid the name of its control, then columns, rows, column widths and row heights. The
// name has to be that of a StringGrid row in the table of controls, where the grid's place and
// size stand. StringGrid1 has sixteen columns of 64 and a last one of 92, which makes 1116 of its
// 1177; its empty list sets no row heights.
constexpr std::array<GridRow, 2> Grids{{
    {"StringGrid1", 17, 3, Grid1ColWidths, {}},
    {"StringGrid2", 4, 3, Grid2ColWidths, Grid2RowHeights},
}};

// The help text as it stands, spaces at line ends and spelling included.
constexpr std::array<std::string_view, 89> Memo1Lines{
    "Welkom bij Velmora Simulator +",
    "",
    "Dit programma is geschreven ter uitbreiding van ",
    "de ingame simulator van Velmora zelf.",
    "Daar waar Velmora zelf vrij eenvoudig is, heb je hier ",
    "veel meer mogelijkheden.",
    "",
    "Zoals je kunt zien staan er bovenin meerdere ",
    "vakjes die aan het uit gevinkt kunnen worden.",
    "Dit zijn instellingen die per wereld weer ",
    "verschillen en je kan ze op elk mogelijke ",
    "combantie aanvinken zoals jij wilt.",
    "Kortom, geschikt voor elke wereld die er is en ",
    "die nog komen gaat. (Nieuwe functies buiten ",
    "beschouwing gelaten.)",
    "",
    "Er onder vind je de meest gangbare zaken van ",
    "de simulator. Factoren als muur, geluk en ",
    "moraal kan je aangeven.",
    "Als je aangevinkt hebt dat er ook een ",
    "boerderijlimiet geldt, komen de extra factoren ",
    "zoals de limiet per boerderij level er bij.",
    "",
    "Bij de verdedigers kant zul je wellicht één rij ",
    "blokjes missen. Daar waar ze bij de aanvaller ",
    "wel staan.",
    "Dit komt omdat dit programma de verliezen ",
    "anders weergeeft zoals je gewend bent.",
    "Het berekent namelijk in één keer hoeveel clears ",
    "het kost om een stack te slopen. ",
    "Zodat je niet eeuwig op het knopje 'Overlevende ",
    "troepen invullen' moet klikken.",
    "",
    "De verliezen voor de verdediger worden er ",
    "onder weergegeven. Samen met andere ",
    "informatie als Muur, stack grote en geluk.",
    "Zo kan je in één oogopslag het hele gevecht ",
    "zien. Voor de aanvaller geeft het tevens weer ",
    "hoeveel clears het nu precies kost.",
    "In plaats van: 'Het zou nog meer dan xxx ",
    "aanvallen als deze kosten om alle verdedigende ",
    "troepen te verslaan.'",
    "",
    "Als eht een boerderijlimiet wereld betreft, ",
    "zal je zien dat er een extra vinkvakje bijkomt ",
    "genaamd: Tussen stacks.",
    "Als dit wordt aangevinkt, houdt het programma ",
    "je stack gelijk",
    "en zal enkel de muur verlaagt worden.",
    "De verliezen die worden weergegeven zijn de ",
    "aantallen die je moet tussenstacken",
    "om weer terug op je stack te komen.",
    "Dit zijn exacte getallen, gebruik je als een goede ",
    "richtlijn.",
    "Heb je ze eenmaal, kan je aan de hand van het ",
    "Morvel Package de waarden invuellen.",
    "Zodat bij verzamelplaats met 1 knopje de ",
    "troepen invult. (Sjablonen van Velmora zelf kan ook)",
    "",
    "Onderin vind je een aantal andere handige ",
    "dingen.",
    "Ten eerste zie je hoeveel tijd het kost om je ",
    "troepen te bouwen. Afhankelijk van de ",
    "wereldsnelheid.",
    "",
    "Er naast vind je een stuk waarin je als ",
    "verdediger je eigen opbouw van je defence ",
    "dorpen kan invullen.",
    "Handige hier van is, is dat je aan kan geven ",
    "hoeveel dorpen je wilt gebruiken voor je stack.",
    "Mocht het een boerderij wereld zijn. Kan je aan ",
    "de hand van Boerderij Percentage aangeven of ",
    "je een lichte over stack wilt.",
    "Immers, hoe meer de stack de boerderijlimiet ",
    "overschrijd, hoe minder sterk je troepen zijn.",
    "Maar een lichte daling daarin, kan op termijn ",
    "misschien beter uitpakken.",
    "Hiermee kan je het makkelijker uitzoeken.",
    "",
    "Ook een leuk functie is die van random geluk.",
    "De in game simulator is beperkt daarin. ",
    "Je kan maar één geluk getal invoeren en aan de ",
    "hand daar van rekenen.",
    "Dat kan ook hier, maar je kan ook random geluk ",
    "aanvinken.",
    "Dit geeft een veel beter beeld, door dat de geluk ",
    "factor per clear",
    "anders is. Wat daadwerkelijk ook zo is bij het ",
    "aanvallen/verdedigen.",
};

// Ties the help lines to the control Memo1, whose own text in the table of controls is empty. The
// array of lines has a fixed length, so adding or removing a line means changing that number too:
// a number too low does not compile, and one too high leaves blank lines at the end.
constexpr std::array<MemoRow, 1> Memos{{{"Memo1", Memo1Lines}}};

// The groups of the narrow layout: the inputs first, then the answers, the
// grids, the defence filler and the help.
constexpr std::array<std::string_view, 4> AttackerColumns{"", "Aantal", "Smederij", "Verlies"};
// One heading fewer than the attacker has: the form holds no loss edit per defending unit, because
// the defender's losses go into StringGrid1, clear by clear. The empty first heading stands over
// the labels.
constexpr std::array<std::string_view, 3> DefenderColumns{"", "Aantal", "Smederij"};

// A check box carries its own caption, so each line needs one cell and no label. The order is that
// of the window's top strip from left to right, which is not the order of the numbers. CheckBox3
// is the one of these seven for which TForm1::bindHandlers sets no click handler.
constexpr std::array<FormLine, 7> SwitchLines{{
    {"CheckBox2"},
    {"CheckBox4"},
    {"CheckBox5"},
    {"CheckBox6"},
    {"CheckBox11"},
    {"CheckBox3"},
    {"CheckBox8"},
}};
// A line reads label, input and, for Moraal, the "%" behind it. CheckBox7 brings its own caption,
// so its line starts with an empty cell that keeps the box in the column of the inputs, right
// under Geluk1. The last two lines hold only controls that start hidden, as they belong to a world
// with a farm limit.
constexpr std::array<FormLine, 6> FactorLines{{
    {"Label19", "Muur"},
    {"Label32", "Geluk1"},
    {"", "CheckBox7"},
    {"Label45", "Moraal", "Label44"},
    {"Label27", "Boer"},
    {"Label26", "Limiet"},
}};
// After the heading line come the twelve units by number, each with its label, count, smithy level
// and loss: unit 5 has Att26, Att5, TechAtt5 and Att17. Att25 to Att32 are labels in spite of
// their names; the edits end at Att24. Units 11 and 12 have no smithy edit, and the empty cell
// keeps their loss under "Verlies". "Aanvaller:" is a caption, because that label has no name.
constexpr std::array<FormLine, 13> AttackerLines{{
    {"Aanvaller:", "CheckBox9"},
    {"Speer", "Att1", "TechAtt1", "Att13"},
    {"Zwaard", "Att2", "TechAtt2", "Att14"},
    {"Bijl", "Att3", "TechAtt3", "Att15"},
    {"Att25", "Att4", "TechAtt4", "Att16"},
    {"Att26", "Att5", "TechAtt5", "Att17"},
    {"Att27", "Att6", "TechAtt6", "Att18"},
    {"Label3", "Att7", "TechAtt7", "Att19"},
    {"Att28", "Att8", "TechAtt8", "Att20"},
    {"Att29", "Att9", "TechAtt9", "Att21"},
    {"Att30", "Att10", "TechAtt10", "Att22"},
    {"Att31", "Att11", "", "Att23"},
    {"Att32", "Att12", "", "Att24"},
}};
// The same twelve units as the attacker's, without a loss: unit 8 has the label Def28, the count
// Def8 and the level TechDef8. The labels follow no single pattern (Label1, Label7, Label13,
// Label15, and Def25 to Def32), so take each from the table of controls. Def11 and Def12 end their
// lines, since no smithy edit exists for them and no column follows.
constexpr std::array<FormLine, 13> DefenderLines{{
    {"Verdediger:", "CheckBox10"},
    {"Label1", "Def1", "TechDef1"},
    {"Label7", "Def2", "TechDef2"},
    {"Label13", "Def3", "TechDef3"},
    {"Def25", "Def4", "TechDef4"},
    {"Def26", "Def5", "TechDef5"},
    {"Def27", "Def6", "TechDef6"},
    {"Label15", "Def7", "TechDef7"},
    {"Def28", "Def8", "TechDef8"},
    {"Def29", "Def9", "TechDef9"},
    {"Def30", "Def10", "TechDef10"},
    {"Def31", "Def11"},
    {"Def32", "Def12"},
}};
// Button2 and Button1 lie on the same spot in the window, and only Button2 starts shown; naming
// both keeps a "Simuleren" here whichever of them is visible. Clear1, Clear2 and Stack1 sit at the
// end of the troop rows in the window, but are results, so they stand here with the number of
// clears and not with the inputs.
constexpr std::array<FormLine, 4> SimulateLines{{
    {"Button2", "Button1", "CheckBox1"},
    {"Label24", "Clear3"},
    {"Label28", "Clear1", "Clear2"},
    {"Label33", "Stack1"},
}};
// CheckBox12 starts hidden, and the line then holds just the label. The grid takes a line of its
// own below it, as its 1177 is nearly the full width of the window.
constexpr std::array<FormLine, 2> LossLines{{
    {"Label25", "CheckBox12"},
    {"StringGrid1"},
}};
// Snelheid comes before the grid because the build times depend on it. Label30 is the grid's
// caption and has no input beside it, so it fills a line alone.
constexpr std::array<FormLine, 3> BuildTimeLines{{
    {"Label29", "Snelheid"},
    {"Label30"},
    {"StringGrid2"},
}};
// The numbers of DefOp are not those of the units: DefOp3 is "Boog", which is Def4 among the
// defender's troops, and DefOp4 is "Zware", which is Def8. In the window these two share one
// place, and here each has its own line. Button3 closes the group, after the fields it works from.
constexpr std::array<FormLine, 8> FillerLines{{
    {"Label42", "BoerPerc", "Label43"},
    {"Label34", "AantalDorp"},
    {"Label35"},
    {"Label36", "DefOp1"},
    {"Label39", "DefOp2"},
    {"Label40", "DefOp3"},
    {"Label41", "DefOp4"},
    {"Button3"},
}};
// The three pairs of braces are the array, the plain array inside it and the one line. Memo1
// starts hidden, so this group has nothing to show until the memo is made visible.
constexpr std::array<FormLine, 1> HelpLines{{{"Memo1"}}};

// Each group has an id, its column headings (none where the lines do not form a table) and its
// lines. The filled cells add up to 7 + 12 + 48 + 36 + 10 + 3 + 4 + 15 + 1 = 136, the number of
// controls in the table, and each control is named once. A control added to the table therefore
// also needs a cell here, or the narrow layout leaves it out.
constexpr std::array<FormGroup, 9> Groups{{
    {"switches", {}, SwitchLines},
    {"factors", {}, FactorLines},
    {"attacker", AttackerColumns, AttackerLines},
    {"defender", DefenderColumns, DefenderLines},
    {"simulate", {}, SimulateLines},
    {"losses", {}, LossLines},
    {"build-times", {}, BuildTimeLines},
    {"filler", {}, FillerLines},
    {"help", {}, HelpLines},
}};

// The window needs only the control part of a row, without the accessible texts, so that part is
// copied out while compiling. Deriving it keeps one source for both: a row is edited in one place,
// and the size follows Rows.size().
constexpr std::array<ControlRow, Rows.size()> Controls = [] {
  std::array<ControlRow, Rows.size()> controls{};
  // Keeps the order of Rows, so that an index from formRowIndex means the same control in both
  // arrays.
  for (std::size_t i = 0; i < Rows.size(); ++i) controls[i] = Rows[i].control;
  return controls;
}();

// Puts the controls, the grids and the memo texts together as the one argument that both TForm1
// constructors hand to Window.
constexpr FormLayout Layout{Controls, Grids, Memos};

}  // namespace

// The span looks into a constant table that lives as long as the program, so a caller may keep it.
// Its positions are the ones formRowIndex returns.
std::span<const FormRow> formRows() {
  return Rows;
}
// Every call gives the same object, fixed at compile time, so windows can be built from it at any
// moment. TForm1::startAnew relies on this: it builds a second window from the same layout and
// takes over its state.
const FormLayout& formLayout() {
  return Layout;
}

// The cells of these groups are texts and not indices; formRowIndex turns one into its place in
// formRows(). The order of the groups is the order of the narrow layout.
std::span<const FormGroup> formGroups() {
  return Groups;
}

// Walks the table from the start and returns the first row that fits, or -1. A control with a name
// is found by that name alone, and one without a name by its caption: "Speer" gives 21 and
// "Aanvaller:" gives 19, but "Speer:" gives -1, because the labels with that caption all have
// names.
int formRowIndex(std::string_view nameOrCaption) {
  // Empty cells occur in the groups, as before CheckBox7. Without this test an empty text would
  // equal the empty name of the "Aanvaller:" label, and each such cell would give 19.
  if (nameOrCaption.empty()) return -1;
  for (std::size_t i = 0; i < Rows.size(); ++i) {
    const ControlRow& row = Rows[i].control;
    // Captions count only for rows without a name, because they repeat: "Speer:" stands on three
    // labels and "Simuleren" on two buttons. The two nameless labels, "Aanvaller:" and
    // "Verdediger:", differ, so each can be found. A third one would need a caption of its own.
    if (row.name == nameOrCaption || (row.name.empty() && row.text == nameOrCaption)) {
      // The highest index is 135, so the cast loses nothing; the result is signed to leave room
      // for -1.
      return static_cast<int>(i);
    }
  }
  // Also the answer for a misspelt name, so test the result before using it as an index into
  // formRows().
  return -1;
}

}  // namespace velmora
