// TForm1: the calculator's one window and the map of how data flows through it.
//
//   window texts ──> readers (form/Readers.cpp: TroepenInLezen, TechInlezen,
//        │            MiscInLezen, InstellingenFactoren, GelukFactor)
//        │                 │ BattleInput, read once per run
//        │                 v
//        │           battle engine (battle/Engine.h): clear after clear over
//        │           the working fields, with the battle formulas
//        │           (battle/Formulas.h) on the unit tables (catalogue/)
//        v                 │ ClearObserver
//   world switches         v
//   (form/Switches.cpp) the window's results (form/Simulation.cpp): StringGrid1
//   show, hide, move    rows, Clear1..3, Stack1, Att13..Att24
//   and reset inputs
//
//   planning/: the build-time figures, which BouwTijdenBerekenen puts into
//   StringGrid2 at the start of every simulation, and the defence filler's
//   arithmetic behind Button3Click (form/Planning.cpp).
//
// Number texts everywhere follow numbers/NumberText.h; real-arithmetic faults
// raise HandlerError (numbers/CheckedArithmetic.h), which ends the running
// handler.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "battle/Engine.h"
#include "catalogue/Catalogue.h"
#include "window/Window.h"

namespace velmora {

inline constexpr std::string_view VensterTitel = "Velmora Simulator+ by Trandel";
inline constexpr int VensterBreedte = 1400;  // client area
inline constexpr int VensterHoogte = 850;

class TForm1 : public Window {
 public:
  TForm1();  // every simulation seeds its luck from the clock
  // Pinned luck for tests: every simulation seeds from this seed mixed with
  // the window's run counter, so runs still differ but repeat exactly.
  explicit TForm1(std::uint64_t seed);

  // --- Event handlers ----------------------------------------------------------
  void Button1Click();     // "Simuleren", world with archers (form/Simulation.cpp)
  void Button2Click();     // "Simuleren", world without archers
  void Button3Click();     // "Troepen invullen" (form/Planning.cpp)
  void CheckBox2Click();   // farm limit       (form/Switches.cpp)
  void CheckBox4Click();   // archers
  void CheckBox5Click();   // 3-level smithy
  void CheckBox6Click();   // knight
  void CheckBox8Click();   // help text
  void CheckBox11Click();  // churches

  // --- Readers (form/Readers.cpp) ----------------------------------------------
  void TechInlezen(std::string_view prefix, TechArray& levels);
  void TroepenInLezen(std::string_view prefix, TroepenArray& troepen);
  void TroepenUitlezen(std::string_view prefix, bool verschil, const TroepenArray& eerste,
                       const TroepenArray& tweede);
  void MiscInLezen(std::int32_t& muur, std::int32_t& boerderij, std::int32_t& limiet,
                   double& moraal);
  void InstellingenFactoren(std::int32_t& nacht, double& attGeloof, double& defGeloof,
                            double& exponent);
  void GelukFactor(double& geluk);

  // --- Reading a run's input (form/Readers.cpp) -----------------------------------
  // The world whose "Simuleren" is shown: archers when CheckBox4 is ticked.
  World shownWorld() const;
  // Everything a run of `wereld` reads from the window, read as "Simuleren"
  // reads it, with the same errors. Changes nothing.
  BattleInput readBattleInput(World wereld);
  // Geluk1 as GelukFactor reads it with "Random geluk" unticked, clamped.
  double typedLuck();

  // --- Build-time table (form/Planning.cpp) ------------------------------------
  // Reads the troops and fills StringGrid2 from them.
  void BouwTijdenBerekenen();
  // StringGrid2 for troops already read: a simulation reads each count once
  // and gives the same counts to the table and to the run.
  void showBuildTimes(const TroepenArray& att, const TroepenArray& def);

  // --- Random luck -------------------------------------------------------------
  void seedRandom();    // at the start of every simulation
  double drawRandom();  // uniform in [0, 1)

  // "Nieuw": the window as it opens, every control and the focus; no results
  // yet. The luck's seeding stays as it was set.
  void startAnew();

  // --- How old the shown results are ------------------------------------------
  // None before the first run that wrote its results; Older once an input
  // (an edit the player types in, a check box) differs from what that run
  // left: the grids and output edits then show figures of other inputs,
  // after a run that raised an error too.
  enum class ResultsAge { None, Current, Older };
  ResultsAge resultsAge() const;

  // The clears after which "Simuleren" gives up; MaxClears unless a test or a
  // fuzzer wants runs to end sooner.
  void setClearLimit(int clears) { clearLimit_ = clears; }

 private:
  void bindHandlers();
  void findRows();
  // Every input's text (a check box as "1" or "0"), in form order.
  std::vector<std::string> inputsNow() const;
  void simulate(World wereld);
  // readBattleInput with both armies already read.
  BattleInput readBattleInput(World wereld, const TroepenArray& att, const TroepenArray& def);
  // A control of a numbered row ("Att", 5 is Att5); the rows the readers walk
  // on every run come from the tables below, any other by name.
  Control& numbered(std::string_view prefix, int nummer);

  // Nothing of a press outlives it: every run settles the engine's working
  // fields anew before a clear reads them (form/Simulation.cpp), and the
  // build-time table and "Troepen invullen" work on what they have just read.
  int clearLimit_ = MaxClears;

  // Read once per clear, so looked up once per window.
  Control& randomGeluk_;  // CheckBox7
  Control& geluk1_;
  // By number; entry 0 unused.
  std::array<Control*, 2 * AantalEenheden + 1> att_{};  // Att1..Att24
  std::array<Control*, AantalEenheden + 1> def_{};      // Def1..Def12
  std::array<Control*, AantalTechEenheden + 1> techAtt_{};
  std::array<Control*, AantalTechEenheden + 1> techDef_{};

  std::vector<const Control*> inputs_;  // the edits the player types in, and the check boxes
  // The inputs the shown results were worked out for: the count of input
  // changes after the last run that wrote its results, and, taken when the
  // window is first asked while that count still holds, the inputs
  // themselves, so that inputs typed back make the results current again.
  // A run pays for no copy; a face that asks after every redraw gets it.
  std::optional<std::uint64_t> resultsChanges_;
  mutable std::optional<std::vector<std::string>> resultsBasis_;

  std::mt19937_64 random_;
  std::optional<std::uint64_t> pendingSeed_;  // set by seedRandom, used by the next draw
  std::optional<std::uint64_t> seed_;
  std::uint64_t runs_ = 0;
};

}  // namespace velmora
