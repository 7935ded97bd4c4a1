// TForm1: the calculator's one window and the map of how data flows through it.
//
//   window texts ──> readers (input/Lezers.cpp: TroepenInLezen, TechInlezen,
//        │            MiscInLezen, InstellingenFactoren, GelukFactor)
//        │                 │
//        │                 v
//        │           battle formulas (battle/Formules.h) on the unit tables
//        │           (catalogue/Catalogus.h)
//        │                 │
//        v                 v
//   world switches    simulations (battle/: Button2Click without archers,
//   (app/Schakelaars)  Button1Click with archers), clear after clear
//   show, hide, move       │
//   and reset inputs       v
//                     StringGrid1 rows, Clear1..3, Stack1, Att13..Att24
//
//   planning/: BouwTijdenBerekenen fills StringGrid2 at the start of every
//   simulation; Button3Click fills the defender's troop edits.
//
// Number texts everywhere follow input/Getallen.h; real-arithmetic faults
// raise HandlerError (input/Reken.h), which ends the running handler.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string_view>

#include "window/Window.h"
#include "battle/Engine.h"
#include "catalogue/Catalogue.h"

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
  void Button1Click();     // "Simuleren", world with archers (battle/BoogWereld.cpp)
  void Button2Click();     // "Simuleren", world without archers (battle/Simulatie.cpp)
  void Button3Click();     // "Troepen invullen" (planning/Verdediging.cpp)
  void CheckBox2Click();   // farm limit       (app/Schakelaars.cpp)
  void CheckBox4Click();   // archers
  void CheckBox5Click();   // 3-level smithy
  void CheckBox6Click();   // knight
  void CheckBox8Click();   // help text
  void CheckBox11Click();  // churches

  // --- Readers (input/Lezers.cpp) ----------------------------------------------
  void TechInlezen(std::string_view prefix, TechArray& levels);
  void TroepenInLezen(std::string_view prefix, TroepenArray& troepen);
  void TroepenUitlezen(std::string_view prefix, bool verschil, const TroepenArray& eerste,
                       const TroepenArray& tweede);
  void MiscInLezen(std::int32_t& muur, std::int32_t& boerderij, std::int32_t& limiet,
                   double& moraal);
  void InstellingenFactoren(std::int32_t& nacht, double& attGeloof, double& defGeloof,
                            double& exponent);
  void GelukFactor(double& geluk);

  // --- Reading a run's input (form/RunInput.cpp) -------------------------------
  // The world whose "Simuleren" is shown: archers when CheckBox4 is ticked.
  World shownWorld() const;
  // Everything a run of `wereld` reads from the window, read as "Simuleren"
  // reads it (MiscInLezen, InstellingenFactoren, TroepenInLezen, TechInlezen
  // and the two check boxes), with the same errors. Changes nothing.
  BattleInput readBattleInput(World wereld);
  // Geluk1 as GelukFactor reads it with "Random geluk" unticked, clamped.
  double typedLuck();

  // --- Build-time table (planning/BouwTijden.cpp) ------------------------------
  void BouwTijdenBerekenen();

  // --- Random luck -------------------------------------------------------------
  void seedRandom();    // at the start of every simulation
  double drawRandom();  // uniform in [0, 1)

  // --- Working fields, all zero when the window is created ---------------------
  TroepenArray AttTroepen{};
  TroepenArray DefTroepen{};
  TroepenArray DefBegin{};
  TroepenArray AttBegin{};
  TechArray AttTech{};
  TechArray DefTech{};
  std::int32_t MuurLevel = 0;
  std::int32_t MuurBasis = 0;
  std::int32_t MuurInGevecht = 0;
  std::int32_t BoerderijLevel = 0;
  std::int32_t LimietPerLevel = 0;
  std::int32_t StackGrootte = 0;
  std::int32_t ClearGrootte = 0;
  std::int32_t VerliesGrootte = 0;
  std::int32_t AttNa = 0;
  std::int32_t DefNa = 0;
  std::int32_t AttVoor = 0;
  std::int32_t DefVoor = 0;
  std::int32_t RondeVlag = 0;
  std::int32_t BoerderijLimiet = 0;
  std::int32_t NachtFactor = 0;
  std::int32_t StopWaarde = 0;
  double AttInfanterie = 0, AttCavalerie = 0, AttBoog = 0;
  double DefInfanterie = 0, DefCavalerie = 0, DefBoog = 0;
  double DefTotaal = 0;
  double AttTotaal = 0;
  double MuurSchade = 0;
  double DefFactor = 0;
  double LimietFactor = 0;
  double GelukWaarde = 0;
  double AttGeloof = 0, DefGeloof = 0;
  double AttVerliesInfanterie = 0, AttVerliesCavalerie = 0, AttVerliesBoog = 0;
  double DefVerliesInfanterie = 0, DefVerliesCavalerie = 0, DefVerliesBoog = 0;
  double DefVerlies = 0;
  double AttVerlies = 0;
  double VerliesExponent = 0;
  double InfanterieAandeel = 0, CavalerieAandeel = 0;
  double AantalClears = 0;
  double TijdKazerneClear = 0, TijdStalClear = 0, TijdWerkplaatsClear = 0;
  double TijdKazerneStack = 0, TijdStalStack = 0, TijdWerkplaatsStack = 0;
  double WereldSnelheid = 0;
  double AantalDorpen = 0;
  double MoraalFactor = 0;

 private:
  void bindHandlers();
  void findRows();
  // A control of a numbered row ("Att", 5 is Att5); the rows the readers walk
  // on every run come from the tables below, any other by name.
  Control& genummerd(std::string_view prefix, int nummer);

  // Read once per clear, so looked up once per window.
  Control& randomGeluk_;  // CheckBox7
  Control& geluk1_;
  // By number; entry 0 unused.
  std::array<Control*, 2 * AantalEenheden + 1> att_{};  // Att1..Att24
  std::array<Control*, AantalEenheden + 1> def_{};      // Def1..Def12
  std::array<Control*, AantalTechEenheden + 1> techAtt_{};
  std::array<Control*, AantalTechEenheden + 1> techDef_{};

  std::mt19937_64 random_;
  std::optional<std::uint64_t> pendingSeed_;  // set by seedRandom, used by the next draw
  std::optional<std::uint64_t> seed_;
  std::uint64_t runs_ = 0;
};

}  // namespace velmora
