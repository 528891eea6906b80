// Fixed data decoded once while its file keeps its bytes: a changed file is decoded anew, a
// damaged one fails every time, and a search finds what a search of the file itself finds.
#include "model/parsed_file.h"

#include <gtest/gtest.h>

#include <string>

#include "model/country_data.h"
#include "model/file_error.h"
#include "support/test_dir.h"

namespace dux {
namespace {

int parses = 0;

std::string Upper(std::string_view bytes, const std::filesystem::path& path) {
  ++parses;
  if (bytes.find('!') != std::string_view::npos) throw FileError(path, "damaged");
  std::string s(bytes);
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

TEST(ParsedFile, DecodesAFileAgainOnlyWhenItsBytesChange) {
  testing::TestDir dir;
  const auto a = dir / "a.txt";
  const auto b = dir / "b.txt";
  WriteFileAtomic(a, "abc");
  WriteFileAtomic(b, "abc");
  parses = 0;
  EXPECT_EQ(ParsedFile<Upper>(a), "ABC");
  EXPECT_EQ(ParsedFile<Upper>(a), "ABC");
  EXPECT_EQ(parses, 1);
  // The same size and the same moment: only the bytes tell the change.
  WriteFileAtomic(a, "abd");
  EXPECT_EQ(ParsedFile<Upper>(a), "ABD");
  EXPECT_EQ(ParsedFile<Upper>(b), "ABC");
  EXPECT_EQ(parses, 3);
  WriteFileAtomic(a, "ab!");
  EXPECT_THROW(ParsedFile<Upper>(a), FileError);
  EXPECT_THROW(ParsedFile<Upper>(a), FileError);
  std::filesystem::remove(b);
  EXPECT_THROW(ParsedFile<Upper>(b), FileError);
}

TEST(ParsedFile, ACountryBeforeADamagedValueIsFoundAndOneAfterItIsNot) {
  testing::TestDir dir;
  const GamePaths paths(dir.path());
  std::filesystem::create_directories(paths.repre());
  CountryData cze{"CZE", "Česko", "Česko", "Pohár", "Letná", 18000};
  CountryData svk{"SVK", "Slovensko", "Slovensko", "Pohár", "Tehelné pole", 22000};
  WriteCountryData(paths.repre(kCountryDataFile), {cze, svk});
  EXPECT_EQ(FindCountry(paths, "SVK")->stadion, svk.stadion);
  EXPECT_FALSE(FindCountry(paths, "POL"));
  // The second country's capacity is cut short.
  std::string bytes = ReadFileBytes(paths.repre(kCountryDataFile));
  bytes.resize(bytes.size() - 4);
  bytes += "\x01";
  WriteFileAtomic(paths.repre(kCountryDataFile), bytes);
  for (int twice = 0; twice < 2; ++twice) {
    EXPECT_EQ(FindCountry(paths, "CZE")->stadion, cze.stadion);
    EXPECT_THROW(FindCountry(paths, "POL"), FileError);
  }
}

}  // namespace
}  // namespace dux
