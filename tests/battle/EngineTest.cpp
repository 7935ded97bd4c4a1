// The battle engine on its own: values in, the clears it reports out; a
// window only to hold the engine to what the player sees.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "battle/Engine.h"
#include "numbers/NumberText.h"
#include "tests/support/WindowTest.h"

namespace velmora::test {
namespace {

// The window's inputs as it opens: 6500 Bijl, 3100 Lichte and 300 Ram
// against 9000 Speer and 1800 Zware behind a level-20 wall.
BattleInput openingWindow(World world = World::Standaard) {
  BattleInput in;
  in.wereld = world;
  in.att[Bijl] = 6500;
  in.att[Lichte] = 3100;
  in.att[Ram] = 300;
  in.def[Speer] = 9000;
  in.def[Zware] = 1800;
  for (int u = 1; u <= AantalTechEenheden; ++u) in.attTech[u] = in.defTech[u] = 1;
  in.muur = 20;
  in.boerderijLevel = 30;
  in.limietPerLevel = 1500;
  in.moraal = 100;
  return in;
}

struct Row {
  std::vector<int> losses;  // units 1..12
  int wall = -1;
  int stackLeft = -1;
  double luck = 0;
  bool operator==(const Row&) const = default;
};

class Recorder final : public ClearObserver {
 public:
  void luck(int clear, double percent) override { row(clear).luck = percent; }
  void losses(int clear, const TroepenArray& verliezen) override {
    for (int u = 1; u <= AantalEenheden; ++u) row(clear).losses.push_back(verliezen[u]);
  }
  void wallAndStack(int clear, std::int32_t muur, std::int32_t stack) override {
    row(clear).wall = muur;
    row(clear).stackLeft = stack;
  }
  void clearsNeeded(double aantal) override { clearsNeeded_ = aantal; }

  std::vector<Row> rows;
  double clearsNeeded_ = -1;

 private:
  Row& row(int clear) {
    if (static_cast<int>(rows.size()) < clear) rows.resize(static_cast<std::size_t>(clear));
    return rows[static_cast<std::size_t>(clear - 1)];
  }
};

// The lucks of the clears in turn; the last one repeats.
class LuckSequence final : public LuckSource {
 public:
  explicit LuckSequence(std::vector<double> lucks) : lucks_(std::move(lucks)) {}
  double draw() override { return lucks_[std::min(next_++, lucks_.size() - 1)]; }

 private:
  std::vector<double> lucks_;
  std::size_t next_ = 0;
};

// On the window's inputs as it opens the engine reports, clear by clear,
// what the window shows after "Simuleren" (whose figures the golden scripts
// state), in both worlds.
TEST(Engine, OpeningWindowTakesTheTwoClearsTheWindowShows) {
  for (World world : {World::Standaard, World::Boog}) {
    const BattleInput in = openingWindow(world);
    BattleState state;
    Recorder seen;
    FixedLuck luck(0);
    beginRun(in, state, seen);
    const RunOutcome result = runClears(in, state, luck, seen, RunLimits{});
    closeRun(in, state, seen);

    TForm1 window{TestSeed};
    enterWorld(window, world);
    ASSERT_TRUE(window.click(window.control(simulateButton(world))).empty());
    const StringGrid& grid = gridOf(window, "StringGrid1");

    EXPECT_EQ(result.end, RunEnd::Ended);
    EXPECT_EQ(result.clears, 2);
    ASSERT_EQ(seen.rows.size(), 2u);
    ASSERT_EQ(grid.rowCount(), 4);
    for (int r = 1; r <= 2; ++r) {
      const Row& row = seen.rows[static_cast<std::size_t>(r - 1)];
      for (int u = 1; u <= AantalEenheden; ++u) {
        EXPECT_EQ(std::to_string(row.losses[static_cast<std::size_t>(u - 1)]), grid.cell(u, r))
            << worldName(world) << " row " << r << " unit " << u;
      }
      EXPECT_EQ(std::to_string(row.wall), grid.cell(13, r)) << worldName(world);
      EXPECT_EQ(formatReal(row.luck), grid.cell(14, r)) << worldName(world);
      EXPECT_EQ(std::to_string(row.stackLeft), grid.cell(15, r)) << worldName(world);
    }
    EXPECT_EQ(formatReal(seen.clearsNeeded_), text(window, "Clear3")) << worldName(world);
    EXPECT_NE(seen.rows[0].losses, std::vector<int>(12, 0));
  }
}

// Every clear asks the luck source once, in order; the luck changes the losses.
TEST(Engine, EachClearTakesTheNextLuck) {
  const BattleInput in = openingWindow();
  BattleState state;
  Recorder seen;
  LuckSequence luck({-25, 25});
  beginRun(in, state, seen);
  runClears(in, state, luck, seen, RunLimits{});
  ASSERT_GE(seen.rows.size(), 2u);
  EXPECT_EQ(seen.rows[0].luck, -25);
  EXPECT_EQ(seen.rows[1].luck, 25);

  BattleState unlucky;
  Recorder once;
  FixedLuck min25(-25);
  beginRun(in, unlucky, once);
  fightClear(in, unlucky, min25, once);
  EXPECT_EQ(once.rows[0], seen.rows[0]);
}

// A copy of the state between clears goes on exactly as the original, and
// so does a copy whose next clear's work was worked out ahead.
TEST(Engine, StateCopiedBetweenClearsGoesOnAlike) {
  for (const auto& [world, tussenStacks] :
       {std::pair{World::Standaard, false}, std::pair{World::Standaard, true},
        std::pair{World::Boog, false}}) {
    BattleInput in = openingWindow(world);
    in.tussenStacks = tussenStacks;
    BattleState state;
    ClearObserver none;
    FixedLuck luck(-10);
    beginRun(in, state, none);
    fightClear(in, state, luck, none);
    BattleState copy = state;
    BattleState primed = state;
    primeClearWork(in, primed);
    Recorder a, b, c;
    fightClear(in, state, luck, a);
    fightClear(in, copy, luck, b);
    fightClear(in, primed, luck, c);
    EXPECT_EQ(a.rows, b.rows);
    EXPECT_EQ(a.rows, c.rows);
  }
}

// Wall work that raises an error is not kept when worked out ahead: the
// clear raises it in its own place, which without archers comes after the
// luck is told and with archers before it.
TEST(Engine, WallWorkAheadLeavesItsErrorToTheClear) {
  for (World world : {World::Standaard, World::Boog}) {
    BattleInput in = openingWindow(world);
    in.muur = 30000;  // 1.037 to the wall that fights lies beyond a double
    BattleState state;
    ClearObserver none;
    beginRun(in, state, none);
    primeClearWork(in, state);
    Recorder seen;
    FixedLuck luck(0);
    try {
      fightClear(in, state, luck, seen);
      ADD_FAILURE() << worldName(world) << ": the clear raised nothing";
    } catch (const HandlerError& e) {
      EXPECT_STREQ(e.what(), Overloop) << worldName(world);
    }
    EXPECT_EQ(seen.rows.size(), world == World::Standaard ? 1u : 0u) << worldName(world);
  }
}

struct EngineStop {
  const char* name;
  World world;
  bool tussenStacks;
  TroepenArray att;
  TroepenArray def;
  RunLimits limits;
  RunEnd end;
  int clears;
};
void PrintTo(const EngineStop& c, std::ostream* os) {
  *os << c.name;
}

TroepenArray troops(std::initializer_list<std::pair<int, int>> units) {
  TroepenArray t{};
  for (auto [u, n] : units) t[u] = n;
  return t;
}

class Stops : public ::testing::TestWithParam<EngineStop> {};

TEST_P(Stops, EndAsTheRulesSay) {
  const EngineStop& c = GetParam();
  BattleInput in = openingWindow(c.world);
  in.tussenStacks = c.tussenStacks;
  in.att = c.att;
  in.def = c.def;
  BattleState state;
  ClearObserver none;
  FixedLuck luck(0);
  beginRun(in, state, none);
  const RunOutcome result = runClears(in, state, luck, none, c.limits);
  EXPECT_EQ(result.end, c.end);
  EXPECT_EQ(result.clears, c.clears);
}

const TroepenArray EmptyArmy{};
const TroepenArray Stack = troops({{Speer, 9000}, {Zware, 1800}});
const TroepenArray OneSpeerAClearArmy = troops({{Bijl, 100}});
const TroepenArray BigStack = troops({{Speer, 1000000}});
constexpr bool Fixed = false;
constexpr bool Random = true;

const EngineStop EngineStops[] = {
    {"NoArmyStallsAtOnce",
     World::Standaard,
     false,
     EmptyArmy,
     Stack,
     {100, true, Fixed},
     RunEnd::Stalled,
     1},
    {"NoArmyStallsAtOnceWithArchers",
     World::Boog,
     false,
     EmptyArmy,
     Stack,
     {100, true, Fixed},
     RunEnd::Stalled,
     1},
    {"WithoutTheStallRuleRunsToTheLimit",
     World::Standaard,
     false,
     EmptyArmy,
     Stack,
     {7, false, Fixed},
     RunEnd::Capped,
     7},
    {"RandomLuckNeverStalls",
     World::Standaard,
     false,
     EmptyArmy,
     Stack,
     {5, true, Random},
     RunEnd::Capped,
     5},
    // The stall is found on the clear that reaches the limit too.
    {"StallWinsOverTheLimit",
     World::Standaard,
     false,
     EmptyArmy,
     Stack,
     {1, true, Fixed},
     RunEnd::Stalled,
     1},
    {"SlowRunMeetsTheLimit",
     World::Standaard,
     false,
     OneSpeerAClearArmy,
     BigStack,
     {50, true, Fixed},
     RunEnd::Capped,
     50},
    {"SlowRunMeetsTheLimitWithArchers",
     World::Boog,
     false,
     OneSpeerAClearArmy,
     BigStack,
     {50, true, Fixed},
     RunEnd::Capped,
     50},
    // Between stacks the stack is met anew every clear; only the wall counts.
    {"BetweenStacksTheWallMustFall",
     World::Standaard,
     true,
     troops({{Bijl, 10000000}}),
     Stack,
     {100, true, Fixed},
     RunEnd::Stalled,
     1},
    // An empty stack still costs one clear.
    {"EmptyStackEndsAfterOneClear",
     World::Standaard,
     false,
     EmptyArmy,
     EmptyArmy,
     {100, true, Fixed},
     RunEnd::Ended,
     1},
};

INSTANTIATE_TEST_SUITE_P(Table, Stops, ::testing::ValuesIn(EngineStops),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Engine, StopMessagesNameTheClearAndTheLimit) {
  EXPECT_EQ(stopMessage(RunEnd::Stalled, 7, MaxClears, false),
            "Clear 7 verandert niets meer: deze aanval verslaat de stack nooit.");
  EXPECT_EQ(stopMessage(RunEnd::Stalled, 1, MaxClears, true),
            "Clear 1 verandert niets meer: met deze aanval gaat de muur nooit omlaag.");
  EXPECT_EQ(stopMessage(RunEnd::Capped, MaxClears, MaxClears, false),
            "Gestopt na 100000 clears: de stack is nog niet verslagen.");
  EXPECT_EQ(stopMessage(RunEnd::Capped, 50, 50, true),
            "Gestopt na 50 clears: de muur is nog niet omlaag.");
}

}  // namespace
}  // namespace velmora::test
