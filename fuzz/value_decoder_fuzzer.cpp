// Fuzzes the value decoder: any bytes, read as any sequence of texts, numbers, bytes and markers,
// give values or a FileError; never a read outside the data. Decoded values re-encode to the
// same values.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "model/file_error.h"
#include "model/value_encoding.h"

namespace {

using dux::fuzz::Check;

// The first byte of the input chooses how many of the next bytes form the program of reads;
// the rest is the file image.
void Run(std::string_view input) {
  if (input.empty()) return;
  const size_t program_size =
      std::min<size_t>(static_cast<uint8_t>(input[0]) % 16, input.size() - 1);
  const std::string_view program = input.substr(1, program_size);
  const std::string data(input.substr(1 + program_size));
  dux::ValueReader in(data, "fuzz.dux");
  for (size_t step = 0; step < 4 * data.size() + 4 && !in.AtEnd(); ++step) {
    const int op = program.empty() ? 0 : static_cast<uint8_t>(program[step % program.size()]) % 6;
    const size_t before = in.position();
    try {
      switch (op) {
        case 0: {
          const std::string text = in.ReadText();
          for (unsigned char c : text) Check(c >= 32);
          Check(dux::UnscrambleText(dux::ScrambleText(text)) == text);
          if (text.size() <= static_cast<size_t>(dux::kMaxEncodedText)) {
            dux::ValueWriter w;
            w.WriteText(text);
            dux::ValueReader back(w.bytes(), "back.dux");
            Check(back.ReadText() == text && back.AtEnd());
          }
          break;
        }
        case 1: {
          const int32_t n = in.ReadNumber();
          dux::ValueWriter w;
          w.WriteNumber(n);
          dux::ValueReader back(w.bytes(), "back.dux");
          Check(back.ReadNumber() == n);
          break;
        }
        case 2: {
          const int b = in.ReadByte();
          Check(b >= dux::kByteMin && b <= dux::kByteMax);
          dux::ValueWriter w;
          w.WriteByte(b);
          dux::ValueReader back(w.bytes(), "back.dux");
          Check(back.ReadByte() == b);
          break;
        }
        case 3:
          in.ReadByteI8();
          break;
        case 4:
          in.ReadMarker();
          break;
        case 5: {
          const dux::Text<8> t = in.ReadTextField<8>();
          Check(t.size() <= 8);
          break;
        }
      }
    } catch (const dux::FileError& e) {
      Check(e.path() == "fuzz.dux" && !e.reason().empty());
      return;  // a failed read may leave the position where it was: stop, as a caller would
    }
    Check(in.position() <= data.size());
    Check(in.position() > before || in.eof());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Run(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
