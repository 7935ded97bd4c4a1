// Not built yet: placeholders so that every target links.
#include "input/Getallen.h"

namespace velmora {

// An empty optional stays distinct from a parsed 0, a difference that the plain integer of
// parseIntegerStrict cannot carry.
std::optional<std::int32_t> parseInteger(std::string_view) { return std::nullopt; }
std::int32_t parseIntegerStrict(std::string_view) { return 0; }
std::optional<long double> parseReal(std::string_view) { return std::nullopt; }
std::string formatInteger(std::int64_t) { return {}; }
std::string formatReal(long double) { return {}; }
double Afronden(int, long double) { return 0; }
// The result owns its copy of the characters, so it stays valid after the buffer behind tekst is
// gone; an empty view gives an empty string.
std::string PuntNaarKomma(std::string_view tekst) { return std::string(tekst); }
std::int32_t BoerderijSom(const TroepenArray&) { return 0; }

}  // namespace velmora
