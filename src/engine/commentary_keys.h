// Every key of the phrase file that the engine writes, in the order the phrase file lists them.
// The world generator checks the phrase sources against it; tests and benchmarks build their
// phrase files from it.
#pragma once

#include <array>
#include <string_view>

namespace dux {

inline constexpr std::array<std::string_view, 46> kCommentaryKeys = {
    "roz1pol", "roz2pol", "roz1pr",  "roz2pr",  "utok",      "kmici1",   "kmici",  "primak",
    "umice",   "prihs",   "prihz",   "prihv",   "cens",      "cenz",     "cenv",   "cennep",
    "bezi",    "strili",  "netref",  "gol",     "chyta",     "naroh",    "roh",    "rohbran",
    "rohobr",  "rohutok", "rohnep",  "micbere", "ufaul",     "ufaulsam", "ofaul",  "ofaulsam",
    "penalta", "penkop1", "penkop2", "penkop3", "pennetref", "penchyta", "pengol", "zluta",
    "2zluta",  "cervena", "zraneni", "strida",  "stridaoff", "stridaon"};

}  // namespace dux
