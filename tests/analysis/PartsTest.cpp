// kansen and the tries of a search in parts, as a face whose workers share
// no memory spreads them: the parts added up, however the runs are split,
// are the whole, and the first error in the analysis' order wins.
#include <algorithm>
#include <vector>

#include "analysis/Analysis.h"
#include "tests/analysis/AnalysisTest.h"

namespace velmora::test {
namespace {

using Parts = AnalysisTest;

void expectSameChances(const ChancesResult& result, const ChancesResult& expected) {
  EXPECT_EQ(result.perClears, expected.perClears);
  EXPECT_EQ(result.meer, expected.meer);
  EXPECT_EQ(result.percentiles, expected.percentiles);
  EXPECT_EQ(result.exact1, expected.exact1);
  EXPECT_EQ(result.exact2, expected.exact2);
}

ChancesResult inParts(const BattleInput& input, const ChancesRequest& request,
                      const std::vector<ChancesShare>& shares) {
  std::vector<ChancesPart> parts;
  for (const ChancesShare& share : shares) {
    parts.push_back(*kansenPart(input, request, share.runs, share.lucks));
  }
  return mergeChances(request, parts);
}

TEST_F(Parts, SharedTasksCoverEachTaskOnce) {
  for (const unsigned parts : {1u, 3u, 16u, 700u}) {
    for (const std::uint64_t count : {0u, 1u, 7u, 300u, 501u}) {
      const std::vector<TaskRange> ranges = shareTasks(count, parts);
      ASSERT_EQ(ranges.size(), parts);
      std::uint64_t next = 0;
      for (const TaskRange& r : ranges) {
        EXPECT_EQ(r.from, next);
        EXPECT_LE(r.size(), count / parts + 1);
        EXPECT_GE(r.size(), count / parts);
        next = r.to;
      }
      EXPECT_EQ(next, count) << count << " over " << parts;
    }
  }
  // The work of kansen's parts differs by one first luck at most.
  std::uint64_t least = ~std::uint64_t{0}, most = 0, total = 0;
  for (const ChancesShare& s : shareChances(10000, 16)) {
    least = std::min(least, s.work);
    most = std::max(most, s.work);
    total += s.work;
  }
  const auto whole = shareChances(10000, 1).front();
  EXPECT_EQ(total, whole.work);
  EXPECT_LE(most - least, whole.work / 10000 + whole.work / LuckCount);
}

// One, three and sixteen workers, more workers than runs and than first
// lucks, and splits by hand at the ends and in the middle of both.
TEST_F(Parts, KansenSplitAnywhereIsTheWhole) {
  type("Att6", "0");
  type("Att3", "5000");  // four to six clears, spread out by luck
  tick("CheckBox2");
  const BattleInput input = readInput();
  const ChancesRequest request{300, 42, 5};
  const auto whole = kansen(input, request);
  ASSERT_TRUE(whole);
  ASSERT_GT(whole->meer, 0u);
  for (const unsigned workers : {1u, 3u, 16u, 301u, 600u}) {
    SCOPED_TRACE(workers);
    expectSameChances(inParts(input, request, shareChances(request.runs, workers)), *whole);
  }
  for (const std::uint64_t run : {0u, 1u, 150u, 299u, 300u}) {
    for (const std::uint64_t luck : {0u, 1u, 250u, 500u, 501u}) {
      SCOPED_TRACE(std::to_string(run) + " " + std::to_string(luck));
      // The first part's runs with the second part's lucks: any pairing adds up.
      expectSameChances(
          inParts(input, request, {{{0, run}, {luck, LuckCount}, 0}, {{run, 300}, {0, luck}, 0}}),
          *whole);
    }
  }
}

ChancesPart failedAt(std::uint64_t task, std::uint64_t step, const char* message) {
  ChancesPart part;
  part.perClears.assign(6, 1);
  part.error = {task, step, HandlerError(ErrorKind::RealArithmetic, message)};
  return part;
}

// Of the parts' errors the one of the lowest task, then the lowest step,
// wins, in whatever order the parts come; a run's comes before an exact
// first luck's, which count from RUNS on.
TEST_F(Parts, TheFirstErrorInKansensOrderWins) {
  const ChancesRequest request{300, 1, 5};
  ChancesPart fine;
  fine.perClears.assign(6, 0);
  std::vector<ChancesPart> parts{fine, failedAt(300 + 2, 0, "exact"),
                                 failedAt(17, 9, "run 17 late"), failedAt(17, 3, "run 17"),
                                 failedAt(40, 0, "run 40")};
  std::sort(parts.begin(), parts.end(),
            [](const ChancesPart& a, const ChancesPart& b) { return a.error.task < b.error.task; });
  do {
    try {
      mergeChances(request, parts);
      ADD_FAILURE() << "no error";
    } catch (const HandlerError& e) {
      EXPECT_STREQ(e.what(), "run 17");
    }
  } while (std::next_permutation(
      parts.begin(), parts.end(), [](const ChancesPart& a, const ChancesPart& b) {
        return a.error.task < b.error.task ||
               (a.error.task == b.error.task && a.error.step < b.error.step);
      }));
  try {
    mergeChances(request, {fine, failedAt(300, 0, "exact 0"), failedAt(299 + 2, 0, "exact 1")});
    ADD_FAILURE() << "no error";
  } catch (const HandlerError& e) {
    EXPECT_STREQ(e.what(), "exact 0");
  }
}

std::optional<std::int32_t> drivenSearch(const BattleInput& input, const ArmyNeededRequest& request,
                                         unsigned workers) {
  CountSearch search;
  BattleInput trial = input;
  while (!search.over()) {
    trial.att[request.unit] = search.next();
    std::vector<TriesPart> parts;
    for (const TaskRange& range : shareTasks(request.certainty->runs, workers)) {
      parts.push_back(*tryRunsPart(trial, request.clears, *request.certainty, range));
    }
    search.feed(armyNeededDid(request, mergeTries(*request.certainty, parts)), armyNeededGrowth);
  }
  return search.answer();
}

// nodig with certainty, its tries each spread over workers and the search
// driven one try at a time, finds what nodig finds.
TEST_F(Parts, ASearchDrivenTryByTryIsNodig) {
  ArmyNeededRequest request;
  request.unit = Bijl;
  request.clears = 1;
  request.certainty = RunCertainty{90, 200, 7};
  const BattleInput input = readInput();
  const auto expected = nodig(input, request);
  ASSERT_TRUE(expected && expected->count);
  for (const unsigned workers : {1u, 3u, 16u, 250u}) {
    EXPECT_EQ(drivenSearch(input, request, workers), expected->count) << workers;
  }
}

// The counts tried: 0, then doubling until one does it, then halving; the
// answer is the smallest that does it, or none where growing gives up.
TEST_F(Parts, TheSearchFindsTheSmallestCountThatDoesIt) {
  struct Case {
    std::int32_t smallest;  // the counts from here on do it; -1: none does
    std::optional<std::int32_t> answer;
  };
  for (const Case c :
       {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{8, 8}, Case{13192, 13192},
        Case{1 << 30, 1 << 30}, Case{(1 << 30) + 1, (1 << 30) + 1},
        Case{ArmyNeededLimit, ArmyNeededLimit}, Case{-1, std::nullopt}}) {
    SCOPED_TRACE(c.smallest);
    CountSearch search;
    std::vector<std::int32_t> tried;
    while (!search.over()) {
      tried.push_back(search.next());
      search.feed(c.smallest >= 0 && search.next() >= c.smallest, armyNeededGrowth);
    }
    EXPECT_EQ(search.answer(), c.answer);
    EXPECT_EQ(search.tries, tried.size());
    ASSERT_GE(tried.size(), 1u);
    EXPECT_EQ(tried[0], 0);
    if (tried.size() > 2) {
      EXPECT_EQ(tried[2], 2);
    }
    // No count is tried twice, and growing tries no more than 32 doublings.
    std::vector<std::int32_t> once = tried;
    std::sort(once.begin(), once.end());
    EXPECT_EQ(std::adjacent_find(once.begin(), once.end()), once.end());
    EXPECT_LE(tried.size(), 64u);
  }
}

// verdediging's tries, each spread over workers, in the same machine.
TEST_F(Parts, ASearchDrivenTryByTryIsVerdediging) {
  const Opbouw opbouw{1000, 1000, 0, 500};
  DefenceNeededRequest request;
  request.opbouw = opbouw;
  request.clears = 1;
  request.certainty = RunCertainty{90, 300, 7};
  const BattleInput input = readInput();
  const auto expected = verdediging(input, request);
  ASSERT_TRUE(expected && expected->villages);
  for (const unsigned workers : {1u, 3u, 16u}) {
    CountSearch search;
    while (!search.over()) {
      const BattleInput trial = *withVillages(input, opbouw, search.next());
      std::vector<TriesPart> parts;
      for (const TaskRange& range : shareTasks(request.certainty->runs, workers)) {
        parts.push_back(*tryRunsPart(trial, request.clears, *request.certainty, range));
      }
      search.feed(defenceNeededDid(request, mergeTries(*request.certainty, parts)),
                  [&](std::int32_t hi) { return defenceNeededGrowth(input, opbouw, hi); });
    }
    EXPECT_EQ(search.answer(), expected->villages) << workers;
  }
}

// A try's parts: the first error by run number wins; without one, the
// ended runs add up.
TEST_F(Parts, TheFirstErrorOfATryWins) {
  const RunCertainty certainty{90, 100, 1};
  TriesPart a, b, c;
  a.ended = 10;
  b.ended = 20;
  EXPECT_EQ(mergeTries(certainty, {a, b, c}).ended, 30u);
  EXPECT_EQ(mergeTries(certainty, {a, b, c}).runs, 100u);
  b.error = {60, 0, HandlerError(ErrorKind::RealArithmetic, "run 60")};
  c.error = {34, 0, HandlerError(ErrorKind::RealArithmetic, "run 34")};
  for (const auto& parts : {std::vector<TriesPart>{a, b, c}, std::vector<TriesPart>{c, b, a}}) {
    try {
      mergeTries(certainty, parts);
      ADD_FAILURE() << "no error";
    } catch (const HandlerError& e) {
      EXPECT_STREQ(e.what(), "run 34");
    }
  }
}

// A part's progress ends at its whole share, so that the parts' reports
// add up to the whole's.
TEST_F(Parts, APartsProgressEndsFull) {
  RunControl control;
  double last = -1;
  control.progress = [&](double share) { last = share; };
  ASSERT_TRUE(kansenPart(readInput(), {300, 1, 5}, {100, 200}, {0, 3}, control));
  EXPECT_EQ(last, 1.0);
  last = -1;
  ASSERT_TRUE(tryRunsPart(readInput(), 1, {90, 300, 1}, {10, 20}, control));
  EXPECT_EQ(last, 1.0);
}

// beste over candidate ranges: the first of the best of the parts, by score
// then lowest index, is beste's army, however the candidates are split.
TEST_F(Parts, BesteSplitAnywhereIsTheWhole) {
  for (const BestArmyRequest& request : {bestMix(3000, 60, 8, {Lichte, Ram, Speer}),
                                         bestMix(12000, 400, 20, {Bijl, Lichte, Zware, Ram})}) {
    const BattleInput input = readInput();
    const auto whole = beste(input, request);
    ASSERT_TRUE(whole && whole->army);
    const std::uint64_t count = bestArmyCandidates(request);
    for (const unsigned workers : {1u, 3u, 16u, static_cast<unsigned>(count) + 5}) {
      std::vector<BestArmyPart> parts;
      for (const TaskRange& range : shareTasks(count, workers)) {
        parts.push_back(*bestePart(input, request, range));
      }
      // The parts in reverse: the merge does not lean on their order.
      std::reverse(parts.begin(), parts.end());
      const BestArmyResult merged = mergeBest(request, parts);
      ASSERT_TRUE(merged.army) << workers;
      EXPECT_EQ(merged.army->index, whole->army->index) << workers;
      EXPECT_EQ(merged.army->counts, whole->army->counts) << workers;
      EXPECT_EQ(merged.army->score.aantalClears, whole->army->score.aantalClears) << workers;
    }
  }
}

// Parts whose best score the same: the lowest index wins; a better score
// wins whatever its index; the lowest index of an error wins over all.
TEST_F(Parts, TheFirstOfTheBestAndTheFirstErrorWinInCandidateOrder) {
  const BestArmyRequest request = bestMix(3000, 60, 8, {Lichte, Ram, Speer});
  const auto part = [](std::uint64_t index, int clears, std::int32_t verlies) {
    BestArmyPart p;
    p.index = index;
    p.score = {clears, verlies, 100, 0};
    return p;
  };
  EXPECT_EQ(mergeBest(request, {part(40, 2, 10), part(7, 2, 10), part(20, 2, 10)}).army->index, 7u);
  EXPECT_EQ(mergeBest(request, {part(40, 2, 10), part(7, 2, 11), part(20, 3, 0)}).army->index, 40u);
  EXPECT_FALSE(mergeBest(request, {BestArmyPart{}, BestArmyPart{}}).army);
  BestArmyPart late = part(1, 1, 0), early = part(30, 2, 0);
  late.error = {90, 0, HandlerError(ErrorKind::RealArithmetic, "candidate 90")};
  early.error = {35, 0, HandlerError(ErrorKind::RealArithmetic, "candidate 35")};
  try {
    mergeBest(request, {late, early});
    ADD_FAILURE() << "no error";
  } catch (const HandlerError& e) {
    EXPECT_STREQ(e.what(), "candidate 35");
  }
}

}  // namespace
}  // namespace velmora::test
