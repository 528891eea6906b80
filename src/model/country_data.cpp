// Reading the country data.
#include "model/country_data.h"

#include <exception>

#include "model/file_error.h"
#include "model/parsed_file.h"
#include "model/value_encoding.h"

namespace dux {

void WriteCountryData(const std::filesystem::path& path,
                      const std::vector<CountryData>& countries) {
  ValueWriter out;
  const auto line = [&out] { out.WriteRaw("\n"); };
  out.WriteHeader();
  line();
  out.WriteNumber(static_cast<int64_t>(countries.size()));
  line();
  for (const CountryData& c : countries) {
    for (std::string_view text :
         {c.kod.raw(), c.nazev.raw(), c.reprezentace.raw(), c.pohar.raw(), c.stadion.raw()}) {
      out.WriteText(text);
      line();
    }
    out.WriteNumber(c.kapacita);
    line();
  }
  WriteFileAtomic(path, out.bytes());
}

namespace {

// The countries of the file up to its end, or up to the first value that cannot be read.
struct CountryList {
  std::vector<CountryData> countries;
  std::exception_ptr failure;  // why the list ends early
};

CountryList ParseCountries(std::string_view bytes, const std::filesystem::path& path) {
  CountryList list;
  try {
    ValueReader in(bytes, path);
    in.SkipHeader();
    const int count = in.ReadCount("countries");
    for (int i = 0; i < count && !in.eof(); ++i) {
      CountryData c;
      c.kod = in.ReadTextField<3>();
      c.nazev = in.ReadTextField<40>();
      c.reprezentace = in.ReadTextField<25>();
      c.pohar = in.ReadTextField<30>();
      c.stadion = in.ReadTextField<40>();
      c.kapacita = in.ReadNumber();
      if (in.eof()) break;
      list.countries.push_back(c);
    }
  } catch (const FileError&) {
    list.failure = std::current_exception();
  }
  return list;
}

}  // namespace

std::optional<CountryData> FindCountry(const GamePaths& paths, const Text<3>& kod) {
  // As a search of the file would: a country before a damaged value is found, one after is not.
  const CountryList& list = ParsedFile<ParseCountries>(paths.repre(kCountryDataFile));
  for (const CountryData& c : list.countries) {
    if (c.kod == kod) return c;
  }
  if (list.failure) std::rethrow_exception(list.failure);
  return std::nullopt;
}

CountryData NationalStadium(const GamePaths& paths, const Text<3>& kod) {
  if (auto c = FindCountry(paths, kod); c && !c->stadion.empty() && c->kapacita > 0) return *c;
  CountryData fallback;
  fallback.kod = kod;
  fallback.stadion = "Národní stadion";
  fallback.kapacita = 30000;
  return fallback;
}

}  // namespace dux
