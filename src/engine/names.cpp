// The name forms, worked on the stored Windows-1250 bytes so an initial is one whole character.
#include "engine/names.h"

#include <string_view>

#include "model/cp1250.h"

namespace dux {
namespace {

// A view into the stored bytes: everything before the first comma, or the whole name when there is
// none.
std::string_view GivenPart(std::string_view raw) {
  const size_t comma = raw.find(',');
  return comma == std::string_view::npos ? raw : raw.substr(0, comma);
}

// The family part is built anew rather than viewed, since its markers must be dropped; a name
// without a comma has none.
std::string FamilyPart(std::string_view raw) {
  const size_t comma = raw.find(',');
  if (comma == std::string_view::npos) return {};
  std::string out;
  for (char c : raw.substr(comma + 1)) {
    if (c != '*') out += c;
  }
  return out;
}

}  // namespace

std::string GivenName(const Text<60>& jmeno) {
  return Cp1250ToUtf8(GivenPart(jmeno.raw()));
}

std::string FamilyName(const Text<60>& jmeno) {
  return Cp1250ToUtf8(FamilyPart(jmeno.raw()));
}

std::string FullName(const Text<60>& jmeno) {
  // The two parts are joined as stored bytes and converted once.
  return Cp1250ToUtf8(std::string(GivenPart(jmeno.raw())) + FamilyPart(jmeno.raw()));
}

std::string ShortGivenName(const Text<60>& jmeno) {
  const std::string_view given = GivenPart(jmeno.raw());
  if (given.empty()) return {};
  // One stored byte is the whole initial; the blank after the dot separates it from the family
  // name in ShortName.
  return Cp1250ToUtf8(given.substr(0, 1)) + ". ";
}

std::string ShortName(const Text<60>& jmeno) {
  return ShortGivenName(jmeno) + FamilyName(jmeno);
}

std::string DisplayName(const Text<60>& jmeno) {
  return FullName(jmeno);
}

}  // namespace dux
