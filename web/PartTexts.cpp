/*
 * Turns the partial results of a shared calculation into texts and back. Each writer puts its
 * numbers first, separated by spaces, and the error, if there is one, last; the matching reader
 * takes them in the same order through Reader, so the two must change together. A reader gives
 * nullopt at the first word that does not fit, and its closing read of the error also refuses
 * leftover text. splitParts cuts a string of such texts joined by NUL.
 */
#include "web/PartTexts.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace velmora::web {
namespace {

// Adds nothing when no error was raised. The message goes last and unescaped, since the reader
// takes everything after the kind as the message, spaces included.
void writeError(std::string& out, const FirstError& error) {
  if (!error.raised()) return;
  out += " ! " + std::to_string(error.task) + ' ' + std::to_string(error.step) + ' ' +
         std::to_string(static_cast<int>(error.error->kind())) + ' ' + error.error->what();
}

// Reads the text's words one after the other.
class Reader {
 public:
  explicit Reader(std::string_view text) : rest_(text) {}

  template <typename Number>
  bool number(Number& value) {
    skipSpace();
    // from_chars skips no spaces itself, and it refuses a number too large for its type, or a
    // minus sign for an unsigned one. Of "12x" it takes 12 and leaves the "x" for the next read to
    // refuse.
    const auto [end, fault] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
    if (fault != std::errc{} || end == rest_.data()) return false;
    rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
    return true;
  }
  // A double as "%a" writes it: every bit of it.
  bool exactReal(double& value) {
    skipSpace();
    // The last word has no space after it; the cap turns npos into the length that is left.
    const std::size_t end = std::min(rest_.find(' '), rest_.size());
    // strtod needs a terminated string, which a view does not promise.
    const std::string word(rest_.substr(0, end));
    char* stop = nullptr;
    value = std::strtod(word.c_str(), &stop);
    if (word.empty() || stop != word.c_str() + word.size()) return false;
    rest_.remove_prefix(end);
    return true;
  }
  // A word that is `word`, taken when it is.
  bool word(std::string_view word) {
    skipSpace();
    // Compares a prefix only: of "-5" it takes the "-", and the "5" then fails in error().
    if (rest_.substr(0, word.size()) != word) return false;
    rest_.remove_prefix(word.size());
    return true;
  }
  bool atEnd() {
    skipSpace();
    return rest_.empty();
  }
  // " ! TASK STEP KIND MESSAGE" or nothing; false for anything else.
  bool error(FirstError& error) {
    if (atEnd()) return true;
    if (rest_.front() != '!') return false;
    rest_.remove_prefix(1);
    int kind = 0;
    // The kind is checked against the enum's range before the cast, and one space must follow it,
    // even before an empty message.
    if (!number(error.task) || !number(error.step) || !number(kind) || kind < 0 ||
        kind > static_cast<int>(ErrorKind::Information) || rest_.empty() || rest_.front() != ' ') {
      return false;
    }
    error.error = HandlerError(static_cast<ErrorKind>(kind), std::string(rest_.substr(1)));
    rest_ = {};
    return error.raised();
  }

 private:
  void skipSpace() {
    while (!rest_.empty() && rest_.front() == ' ') rest_.remove_prefix(1);
  }
  // A view into the caller's text, which must outlive the reader.
  std::string_view rest_;
};

}  // namespace

// With exact1 5, exact2 1 and perClears {0, 4, 0, 2} the text is "5 1 2 1 4 3 2": the two totals,
// two pairs, then 1 with 4 and 3 with 2.
std::string chancesPartText(const ChancesPart& part) {
  std::string out = std::to_string(part.exact1) + ' ' + std::to_string(part.exact2);
  std::size_t counted = 0;
  // Gathered apart, because the number of pairs has to stand before them.
  std::string counts;
  for (std::size_t k = 0; k < part.perClears.size(); ++k) {
    if (part.perClears[k] == 0) continue;
    ++counted;
    counts += ' ' + std::to_string(k) + ' ' + std::to_string(part.perClears[k]);
  }
  out += ' ' + std::to_string(counted) + counts;
  writeError(out, part.error);
  return out;
}

std::optional<ChancesPart> chancesPartFromText(std::string_view text, int max) {
  Reader read(text);
  ChancesPart part;
  // Indices 0 to max, where a max below 1 counts as 1.
  part.perClears.assign(static_cast<std::size_t>(std::max(max, 1)) + 1, 0);
  std::size_t counted = 0;
  if (!read.number(part.exact1) || !read.number(part.exact2) || !read.number(counted)) {
    return std::nullopt;
  }
  for (std::size_t i = 0; i < counted; ++i) {
    std::size_t k = 0;
    std::uint64_t count = 0;
    // An index beyond max is refused before it is used, and a pair count larger than the text
    // holds ends at the first failed read.
    if (!read.number(k) || !read.number(count) || k >= part.perClears.size()) return std::nullopt;
    part.perClears[k] += count;
  }
  if (!read.error(part.error)) return std::nullopt;
  return part;
}

std::string triesPartText(const TriesPart& part) {
  std::string out = std::to_string(part.ended);
  writeError(out, part.error);
  return out;
}

std::optional<TriesPart> triesPartFromText(std::string_view text) {
  Reader read(text);
  TriesPart part;
  if (!read.number(part.ended) || !read.error(part.error)) return std::nullopt;
  return part;
}

std::string bestPartText(const BestArmyPart& part) {
  std::string out = "-";
  if (part.index) {
    char real[64];
    std::snprintf(real, sizeof real, "%a", part.score.aantalClears);
    out = std::to_string(*part.index) + ' ' + std::to_string(part.score.clears) + ' ' +
          std::to_string(part.score.verlies) + ' ' + std::to_string(part.score.plaats) + ' ' + real;
  }
  writeError(out, part.error);
  return out;
}

std::optional<BestArmyPart> bestPartFromText(std::string_view text) {
  Reader read(text);
  BestArmyPart part;
  // The index is unsigned, so a leading "-" can only mean that the part found no army.
  if (!read.word("-")) {
    std::uint64_t index = 0;
    if (!read.number(index) || !read.number(part.score.clears) ||
        !read.number(part.score.verlies) || !read.number(part.score.plaats) ||
        !read.exactReal(part.score.aantalClears)) {
      return std::nullopt;
    }
    part.index = index;
  }
  if (!read.error(part.error)) return std::nullopt;
  return part;
}

// The views point into `joined`. An empty string gives one empty part, and a NUL at the end gives
// an empty last part.
std::vector<std::string_view> splitParts(std::string_view joined) {
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t end = joined.find('\0');
    parts.push_back(joined.substr(0, end));
    if (end == std::string_view::npos) return parts;
    joined.remove_prefix(end + 1);
  }
}

}  // namespace velmora::web
