// The battle engine: the clears of one run of "Simuleren", with no window.
//
//   BattleInput (read once from the window, or made by a test or the analysis)
//        │
//        v
//   beginRun ──> fightClear (once per clear, luck from a LuckSource) ──> closeRun
//        │              │                                                 │
//        v              v                                                 v
//   ClearObserver: the army and stack sizes, each clear's row, the closing figures
//
// Everything a run computes lives in a BattleState, its working fields: a
// press of "Simuleren" makes one, the analysis one per run. Every value a clear computes is
// computed whether anyone observes it or not, so a run raises the same errors
// with or without a window.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "battle/Formulas.h"
#include "catalogue/Catalogue.h"
#include "numbers/Extended.h"

namespace velmora {

// The clear limit of "Simuleren".
inline constexpr int MaxClears = 100000;

enum class World : std::uint8_t {
  Standaard,  // no archers: one exchange per clear
  Boog,       // archers: up to three classes in a series of exchanges
};

// What a run reads from the window, gathered once.
struct BattleInput {
  World wereld = World::Standaard;
  bool tussenStacks = false;        // CheckBox12
  bool metBoerderijLimiet = false;  // CheckBox2
  TroepenArray att{};               // Att1..Att12 as TroepenInLezen reads them
  TroepenArray def{};
  TechArray attTech{};
  TechArray defTech{};
  std::int32_t muur = 0;  // MiscInLezen
  std::int32_t boerderijLevel = 0;
  std::int32_t limietPerLevel = 0;
  double moraal = 0;       // percent, clamped
  std::int32_t nacht = 1;  // InstellingenFactoren
  double attGeloof = 1;
  double defGeloof = 1;
  double verliesExponent = 1.5;

  bool operator==(const BattleInput&) const = default;
};

// The luck of each clear in percent, clamped to -25..25 as GelukFactor gives
// it. Asked once per clear, at the point of the clear where the window reads
// or draws it, so an error it raises falls where it would.
class LuckSource {
 public:
  virtual ~LuckSource() = default;
  virtual double draw() = 0;
};

// The same luck for every clear.
class FixedLuck final : public LuckSource {
 public:
  explicit FixedLuck(double percent) : percent_(percent) {}
  double draw() override { return percent_; }

 private:
  double percent_;
};

// The farm-limit factor as the results grid shows it: rounded to 4 decimals,
// times 100. Left to the observer, so a run that shows nothing (the analysis)
// pays nothing for it; it never raises, the factor being at most 2^32 in size.
Extended limietProcent(double factor);

// What a run shows, in the order the window writes it. Every default does
// nothing: the analysis watches nothing.
class ClearObserver {
 public:
  virtual ~ClearObserver() = default;
  virtual void armySize(std::int32_t /*clearGrootte*/) {}   // Clear1
  virtual void stackSize(std::int32_t /*stackGrootte*/) {}  // Stack1
  virtual void luck(int /*clear*/, double /*percent*/) {}
  // The farm-limit factor of the clear; the grid shows limietProcent of it.
  virtual void limitFactor(int /*clear*/, double /*factor*/) {}
  // The defender's losses of the clear and the clear's number; the row is
  // then complete but for the wall and the stack left.
  virtual void losses(int /*clear*/, const TroepenArray& /*verliezen*/) {}
  virtual void wallAndStack(int /*clear*/, std::int32_t /*muur*/, std::int32_t /*stack*/) {}
  // The closing steps.
  virtual void clearsNeeded(double /*aantalClears*/) {}              // Clear3
  virtual void attackerLosses(const TroepenArray& /*verliezen*/) {}  // Att13..Att24
  // Clear2: the farm space of the attacker's losses in the last clear, or
  // with archers of its survivors.
  virtual void lastClearFarmSpace(std::int32_t /*plaats*/) {}
};

// The last result of a pure formula, kept for the arguments it was computed
// from. The wall's formulas get the same arguments clear after clear while
// the wall stands, and each costs a real power.
template <typename Result, typename... Args>
class LastResult {
 public:
  template <typename Formula>
  Result operator()(Formula formula, Args... args) {
    const std::tuple<Args...> key{args...};
    if (key_ != key) {
      result_ = formula(args...);
      key_ = key;
    }
    return result_;
  }

 private:
  std::optional<std::tuple<Args...>> key_;
  Result result_{};
};

// The working fields of a run. A copy taken between clears goes on exactly as
// the original would.
struct BattleState {
  TroepenArray AttTroepen{}, DefTroepen{}, DefBegin{}, AttBegin{};
  TechArray AttTech{}, DefTech{};
  std::int32_t MuurLevel = 0, MuurBasis = 0, MuurInGevecht = 0;
  std::int32_t BoerderijLevel = 0, LimietPerLevel = 0, BoerderijLimiet = 0;
  std::int32_t StackGrootte = 0, ClearGrootte = 0, VerliesGrootte = 0;
  std::int32_t AttNa = 0, DefNa = 0, AttVoor = 0, DefVoor = 0;
  std::int32_t RondeVlag = 0, NachtFactor = 0, StopWaarde = 0;
  double AttInfanterie = 0, AttCavalerie = 0, AttBoog = 0;
  double DefInfanterie = 0, DefCavalerie = 0, DefBoog = 0;
  double DefTotaal = 0, AttTotaal = 0;
  double MuurSchade = 0, DefFactor = 0, LimietFactor = 0;
  double GelukWaarde = 0, AttGeloof = 0, DefGeloof = 0;
  double AttVerliesInfanterie = 0, AttVerliesCavalerie = 0, AttVerliesBoog = 0;
  double DefVerliesInfanterie = 0, DefVerliesCavalerie = 0, DefVerliesBoog = 0;
  double DefVerlies = 0, AttVerlies = 0, VerliesExponent = 0;
  double InfanterieAandeel = 0, CavalerieAandeel = 0;
  double AantalClears = 0, MoraalFactor = 0;

  // What a run keeps besides the fields: the clears fought, and the wall's
  // formulas for the arguments they last had.
  int clears = 0;
  struct RamWerk {
    double schade;
    std::int32_t muurInGevecht;
  };
  LastResult<RamWerk, std::int32_t, std::int32_t, std::int32_t, double> rammen;
  LastResult<double, std::int32_t, std::int32_t, double, double> cachedDefFactor;
  // The attack sums of the army as sent. Without archers every clear sends
  // the same army, so beginRun works them out once; with archers each
  // exchange sends what is left of it.
  KlasseAanval legerAanval;
  LastResult<KlasseAanval, TechArray, TroepenArray> klasseAanval;
  // The stack's defence sums without archers: the same stack meets clear
  // after clear of another luck (every second clear of the chances' exact
  // part, the first clear of every run, every clear between stacks).
  LastResult<std::array<double, 2>, TechArray, TroepenArray> verdedigingSommen;
};

// Settles the state for a new run: the world's factors, then the armies, and
// tells the observer the sizes of both.
void beginRun(const BattleInput& input, BattleState& state, ClearObserver& observer);

// Works out the next clear's work that its luck does not change ahead: the
// rams' damage and the defence factor for the wall as it stands, and
// without archers the stack's defence sums, which every copy of the state
// then takes along. Where that work raises an error, nothing is kept and the
// clear raises it again in its own place.
void primeClearWork(const BattleInput& input, BattleState& state);

// Fights the next clear and returns the stop value after it: the stack's farm
// space, or between stacks the wall. 0 ends the run.
std::int32_t fightClear(const BattleInput& input, BattleState& state, LuckSource& luck,
                        ClearObserver& observer);

// Why a run ended.
enum class RunEnd : std::uint8_t {
  Ended,    // the stop value became 0
  Stalled,  // with a fixed luck a clear changed nothing (stall rule only)
  Capped,   // the clear limit was reached first
};

struct RunLimits {
  int maxClears = MaxClears;
  // "Simuleren" stops a fixed-luck run whose clear leaves the wall and (outside
  // Tussen stacks) the stack as they were; the analysis lets it run to the limit.
  bool stallRule = true;
  bool randomLuck = false;  // the stall rule applies only to a fixed luck
};

struct RunOutcome {
  RunEnd end = RunEnd::Ended;
  int clears = 0;  // fought
};

// Clear after clear from the state that beginRun left, until the stop value
// is 0 or a limit ends the run.
RunOutcome runClears(const BattleInput& input, BattleState& state, LuckSource& luck,
                     ClearObserver& observer, const RunLimits& limits);

// The closing steps: the clears needed, the attacker's losses in the last
// clear and the farm space left, all told to the observer.
void closeRun(const BattleInput& input, BattleState& state, ClearObserver& observer);

// The message of a run that had to stop after `clear` clears.
std::string stopMessage(RunEnd end, int clear, int maxClears, bool tussenStacks);

}  // namespace velmora
