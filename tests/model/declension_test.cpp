// The declension table of the game's data declines the names of the world as Czech grammar
// does; the reader refuses a broken table with the line named.
#include "model/declension.h"

#include <gtest/gtest.h>

#include "model/file_error.h"

namespace dux::testing {
namespace {

// Reads the declension table shipped in the world folder under DUX_ASSETS_DIR, so the tests check
// the game's real data.
DeclensionTable GameTable() {
  return DeclensionTable::Read(std::filesystem::path(DUX_ASSETS_DIR) / "world" / kDeclensionFile);
}

// One name with its seven case forms; forms[0] is the nominative the table is asked about.
struct Row {
  const char* forms[kCases];  // nominative, genitive, dative, accusative, vocative, locative,
                              // instrumental, written by hand
};

// Every pattern of the table, Czech and foreign, with the names of the world's name lists.
const Row kMen[] = {
    // pán
    {{"Urban", "Urbana", "Urbanovi", "Urbana", "Urbane", "Urbanovi", "Urbanem"}},
    {{"Pospíšil", "Pospíšila", "Pospíšilovi", "Pospíšila", "Pospíšile", "Pospíšilovi",
      "Pospíšilem"}},
    {{"Jan", "Jana", "Janovi", "Jana", "Jane", "Janovi", "Janem"}},
    {{"Wagner", "Wagnera", "Wagnerovi", "Wagnera", "Wagnere", "Wagnerovi", "Wagnerem"}},
    {{"Smith", "Smitha", "Smithovi", "Smitha", "Smithe", "Smithovi", "Smithem"}},
    {{"Andrew", "Andrewa", "Andrewovi", "Andrewa", "Andrewe", "Andrewovi", "Andrewem"}},
    {{"de Jong", "de Jonga", "de Jongovi", "de Jonga", "de Jongu", "de Jongovi", "de Jongem"}},
    {{"van den Berg", "van den Berga", "van den Bergovi", "van den Berga", "van den Bergu",
      "van den Bergovi", "van den Bergem"}},
    // velars: the vocative in -u
    {{"Novák", "Nováka", "Novákovi", "Nováka", "Nováku", "Novákovi", "Novákem"}},
    {{"Čech", "Čecha", "Čechovi", "Čecha", "Čechu", "Čechovi", "Čechem"}},
    {{"Balog", "Baloga", "Balogovi", "Baloga", "Balogu", "Balogovi", "Balogem"}},
    {{"Yannick", "Yannicka", "Yannickovi", "Yannicka", "Yannicku", "Yannickovi", "Yannickem"}},
    {{"Éric", "Érica", "Éricovi", "Érica", "Éricu", "Éricovi", "Éricem"}},
    // -el: the vocative in -i
    {{"Daniel", "Daniela", "Danielovi", "Daniela", "Danieli", "Danielovi", "Danielem"}},
    {{"Miguel", "Miguela", "Miguelovi", "Miguela", "Migueli", "Miguelovi", "Miguelem"}},
    // consonant + r
    {{"Petr", "Petra", "Petrovi", "Petra", "Petře", "Petrovi", "Petrem"}},
    // muž
    {{"Kovář", "Kováře", "Kovářovi", "Kováře", "Kováři", "Kovářovi", "Kovářem"}},
    {{"Tomáš", "Tomáše", "Tomášovi", "Tomáše", "Tomáši", "Tomášovi", "Tomášem"}},
    {{"Ondřej", "Ondřeje", "Ondřejovi", "Ondřeje", "Ondřeji", "Ondřejovi", "Ondřejem"}},
    {{"Kovačević", "Kovačeviće", "Kovačevićovi", "Kovačeviće", "Kovačevići", "Kovačevićovi",
      "Kovačevićem"}},
    {{"Jones", "Jonese", "Jonesovi", "Jonese", "Jonesi", "Jonesovi", "Jonesem"}},
    {{"López", "Lópeze", "Lópezovi", "Lópeze", "Lópezi", "Lópezovi", "Lópezem"}},
    {{"Šulc", "Šulce", "Šulcovi", "Šulce", "Šulci", "Šulcovi", "Šulcem"}},
    {{"Walsh", "Walshe", "Walshovi", "Walshe", "Walshi", "Walshovi", "Walshem"}},
    {{"Leroy", "Leroye", "Leroyovi", "Leroye", "Leroyi", "Leroyovi", "Leroyem"}},
    {{"Ross", "Rosse", "Rossovi", "Rosse", "Rossi", "Rossovi", "Rossem"}},
    {{"Weiß", "Weiße", "Weißovi", "Weiße", "Weißi", "Weißovi", "Weißem"}},
    {{"Král", "Krále", "Královi", "Krále", "Králi", "Královi", "Králem"}},
    {{"Nagy", "Nagye", "Nagyovi", "Nagye", "Nagyi", "Nagyovi", "Nagyem"}},
    // the vanishing e
    {{"Hájek", "Hájka", "Hájkovi", "Hájka", "Hájku", "Hájkovi", "Hájkem"}},
    {{"Sedláček", "Sedláčka", "Sedláčkovi", "Sedláčka", "Sedláčku", "Sedláčkovi", "Sedláčkem"}},
    {{"Dudek", "Dudka", "Dudkovi", "Dudka", "Dudku", "Dudkovi", "Dudkem"}},
    {{"Vaněk", "Vaňka", "Vaňkovi", "Vaňka", "Vaňku", "Vaňkovi", "Vaňkem"}},
    {{"Zdeněk", "Zdeňka", "Zdeňkovi", "Zdeňka", "Zdeňku", "Zdeňkovi", "Zdeňkem"}},
    {{"Němec", "Němce", "Němcovi", "Němce", "Němče", "Němcovi", "Němcem"}},
    {{"Oravec", "Oravce", "Oravcovi", "Oravce", "Oravče", "Oravcovi", "Oravcem"}},
    {{"Pavel", "Pavla", "Pavlovi", "Pavla", "Pavle", "Pavlovi", "Pavlem"}},
    {{"Karel", "Karla", "Karlovi", "Karla", "Karle", "Karlovi", "Karlem"}},
    // exceptions that keep the e or the k
    {{"Kadlec", "Kadlece", "Kadlecovi", "Kadlece", "Kadleci", "Kadlecovi", "Kadlecem"}},
    {{"Derek", "Dereka", "Derekovi", "Dereka", "Dereku", "Derekovi", "Derekem"}},
    // předseda
    {{"Svoboda", "Svobody", "Svobodovi", "Svobodu", "Svobodo", "Svobodovi", "Svobodou"}},
    {{"Procházka", "Procházky", "Procházkovi", "Procházku", "Procházko", "Procházkovi",
      "Procházkou"}},
    {{"Costa", "Costy", "Costovi", "Costu", "Costo", "Costovi", "Costou"}},
    {{"De Luca", "De Lucy", "De Lucovi", "De Lucu", "De Luco", "De Lucovi", "De Lucou"}},
    {{"Andrea", "Andrey", "Andreovi", "Andreu", "Andreo", "Andreovi", "Andreou"}},
    // -a after a soft consonant or i
    {{"Peňa", "Peni", "Peňovi", "Peňu", "Peňo", "Peňovi", "Peňou"}},
    {{"García", "Garcíi", "Garcíovi", "Garcíu", "Garcío", "Garcíovi", "Garcíou"}},
    {{"Ďurica", "Ďurici", "Ďuricovi", "Ďuricu", "Ďurico", "Ďuricovi", "Ďuricou"}},
    // -o
    {{"Marko", "Marka", "Markovi", "Marka", "Marko", "Markovi", "Markem"}},
    {{"Antonio", "Antonia", "Antoniovi", "Antonia", "Antonio", "Antoniovi", "Antoniem"}},
    {{"D'Angelo", "D'Angela", "D'Angelovi", "D'Angela", "D'Angelo", "D'Angelovi", "D'Angelem"}},
    // a kept final vowel
    {{"Mathieu", "Mathieua", "Mathieuovi", "Mathieua", "Mathieu", "Mathieuovi", "Mathieuem"}},
    {{"Rousseau", "Rousseaua", "Rousseauovi", "Rousseaua", "Rousseau", "Rousseauovi",
      "Rousseauem"}},
    {{"Szabó", "Szabóa", "Szabóovi", "Szabóa", "Szabó", "Szabóovi", "Szabóem"}},
    // a silent -e
    {{"Pierre", "Pierra", "Pierrovi", "Pierra", "Pierre", "Pierrovi", "Pierrem"}},
    {{"Wayne", "Wayna", "Waynovi", "Wayna", "Wayne", "Waynovi", "Waynem"}},
    {{"Lange", "Langa", "Langovi", "Langa", "Lange", "Langovi", "Langem"}},
    // -ce read as s
    {{"Price", "Price", "Priceovi", "Price", "Price", "Priceovi", "Pricem"}},
    {{"Wallace", "Wallace", "Wallaceovi", "Wallace", "Wallace", "Wallaceovi", "Wallacem"}},
    // adjective-like
    {{"Messi", "Messiho", "Messimu", "Messiho", "Messi", "Messim", "Messim"}},
    {{"Rooney", "Rooneyho", "Rooneymu", "Rooneyho", "Rooney", "Rooneym", "Rooneym"}},
    {{"Krejčí", "Krejčího", "Krejčímu", "Krejčího", "Krejčí", "Krejčím", "Krejčím"}},
    {{"Jiří", "Jiřího", "Jiřímu", "Jiřího", "Jiří", "Jiřím", "Jiřím"}},
    {{"André", "Andrého", "Andrému", "Andrého", "André", "Andrém", "Andrém"}},
    {{"Lee", "Leeho", "Leemu", "Leeho", "Lee", "Leem", "Leem"}},
    {{"McKenzie", "McKenzieho", "McKenziemu", "McKenzieho", "McKenzie", "McKenziem", "McKenziem"}},
    {{"Conte", "Conteho", "Contemu", "Conteho", "Conte", "Contem", "Contem"}},
    {{"Murray", "Murrayho", "Murraymu", "Murrayho", "Murray", "Murraym", "Murraym"}},
    // the hard adjective
    {{"Černý", "Černého", "Černému", "Černého", "Černý", "Černém", "Černým"}},
    {{"Višňovský", "Višňovského", "Višňovskému", "Višňovského", "Višňovský", "Višňovském",
      "Višňovským"}},
    {{"Čierny", "Čierného", "Čiernému", "Čierného", "Čierny", "Čierném", "Čierným"}},
    {{"Kowalski", "Kowalského", "Kowalskému", "Kowalského", "Kowalski", "Kowalském", "Kowalským"}},
    {{"Nowicki", "Nowického", "Nowickému", "Nowického", "Nowicki", "Nowickém", "Nowickým"}},
    // Polish words of their own
    {{"Wróbel", "Wróbla", "Wróblovi", "Wróbla", "Wróble", "Wróblovi", "Wróblem"}},
    {{"Stępień", "Stępienia", "Stępieniovi", "Stępienia", "Stępieniu", "Stępieniovi",
      "Stępieniem"}},
};

TEST(Declension, EveryPatternDeclinesInAllSevenCases) {
  // The table is read afresh for each test.
  const DeclensionTable table = GameTable();
  // At least 50 rows are required, so the list below has to cover a wide spread of patterns.
  ASSERT_GE(std::size(kMen), 50u);
  for (const Row& row : kMen) {
    SCOPED_TRACE(row.forms[0]);
    // Name gives no value when no rule covers the name; ASSERT_TRUE then stops the test, since
    // there would be no forms to compare.
    const std::optional<CaseForms> forms = table.Name(row.forms[0]);
    ASSERT_TRUE(forms.has_value());
    for (int c = 0; c < kCases; ++c) {
      // Cases are reported from 1, in the order the comment on Row gives: case 1 is the nominative
      // and case 7 the instrumental.
      EXPECT_EQ((*forms)[static_cast<size_t>(c)], row.forms[c]) << "case " << c + 1;
    }
  }
}

TEST(Declension, AWordNoRuleCoversIsRefused) {
  const DeclensionTable table = GameTable();
  EXPECT_FALSE(table.Word("Björnö").has_value());  // no rule for a final ö
  // An empty word is refused as well.
  EXPECT_FALSE(table.Word("").has_value());
}

TEST(Declension, UndeclinedKeepsTheNominative) {
  // Undeclined gives every case the same text, the nominative unchanged.
  for (const std::string& f : Undeclined("Athinaikos")) EXPECT_EQ(f, "Athinaikos");
}

// A table text that Parse must refuse, together with a fragment its message must contain.
struct BadTable {
  const char* text;
  const char* expected;  // part of the message
};

const BadTable kBadTables[] = {
    {"pattern a 0 - a ovi a e ovi\n", "line 1: a pattern has"},
    {"# c\npattern a x - a ovi a e ovi em\n", "line 2: \"x\" is not a count"},
    {"pattern a 1 - a ovi a e ovi em\n", "line 1: the nominative ending of a"},
    {"pattern a 0 - a ovi a e ovi em\npattern a 0 - a ovi a e ovi em\n", "line 2: pattern a is "},
    {"pattern a 0 - a ovi a e ovi em\nending x a b\n", "line 2: unknown gender \"x\""},
    {"pattern a 0 - a ovi a e ovi em\nending m zz b\n", "line 2: unknown pattern \"zz\""},
    {"pattern a 0 - a ovi a e ovi em\nending m a b\nending m a b\n", "line 3: the ending \"b\""},
    {"pattern a 0 - a ovi a e ovi em\nexception m Jan a b c\n", "line 2: an exception has"},
    {"vzor a\n", "line 1: unknown line \"vzor\""},
};

TEST(Declension, ABrokenTableIsRefusedWithItsLine) {
  for (const BadTable& bad : kBadTables) {
    SCOPED_TRACE(bad.text);
    // Only a FileError is caught, so any other exception escapes and fails the test.
    try {
      DeclensionTable::Parse(bad.text, "sklonovani.txt");
      ADD_FAILURE() << "accepted";
    } catch (const FileError& e) {
      // Only a fragment of what() is required, so the full message may carry more, such as the
      // file name.
      EXPECT_NE(std::string(e.what()).find(bad.expected), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace dux::testing
