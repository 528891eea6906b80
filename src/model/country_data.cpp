// Reading the country data.
#include "model/country_data.h"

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

std::optional<CountryData> FindCountry(const GamePaths& paths, const Text<3>& kod) {
  ValueFile file(paths.repre(kCountryDataFile));
  ValueReader& in = file.reader();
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
    if (c.kod == kod) return c;
  }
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
