// duxtool text: one text in and out of the game's scrambled form.
#include <CLI/CLI.hpp>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>

#include "model/cp1250.h"
#include "model/file_error.h"
#include "model/value_encoding.h"
#include "tools/duxtool/commands.h"

namespace dux::tool {

int EncodeText(std::string_view utf8, std::ostream& out, std::ostream& err) {
  const std::string cp = Utf8ToCp1250(utf8);
  // The writer would quietly change such a text; the tool says so instead.
  if (Cp1250ToUtf8(cp) != utf8) {
    err << "error: the text holds a character Windows-1250 cannot store\n";
    return kExitFailure;
  }
  for (unsigned char c : cp) {
    if (c < 32) {
      err << "error: the text holds a control character\n";
      return kExitFailure;
    }
  }
  if (cp.size() > static_cast<size_t>(kMaxEncodedText)) {
    err << "error: the text has " << cp.size() << " characters; a stored text holds at most "
        << kMaxEncodedText << "\n";
    return kExitFailure;
  }
  ValueWriter w;
  w.WriteText(cp);
  out.write(w.bytes().data(), static_cast<std::streamsize>(w.bytes().size()));
  out.flush();
  return kExitOk;
}

int DecodeText(std::istream& in, std::ostream& out, std::ostream& err) {
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  try {
    ValueReader r(bytes, "standard input");
    const std::string text = r.ReadText();
    if (r.eof()) throw FileError("standard input", "holds no text");
    // One text only; a line break after it (as a shell adds one) is no text.
    while (!r.AtEnd()) {
      const char c = r.ReadMarker();
      if (c != '\n' && c != '\r') throw FileError("standard input", "holds more than one text");
    }
    out << Cp1250ToUtf8(text) << '\n';
    return kExitOk;
  } catch (const FileError& e) {
    err << "error: " << e.what() << '\n';
    return kExitFailure;
  }
}

void RegisterTextCommand(CLI::App& app, ToolContext& ctx) {
  CLI::App* text = app.add_subcommand("text", "Encode or decode one text of the game's files");
  text->require_subcommand(1);

  auto plain = std::make_shared<std::string>();  // kept alive by the callback
  CLI::App* encode = text->add_subcommand(
      "encode", "Print TEXT (UTF-8) as it is stored: length character and scrambled characters");
  encode->add_option("TEXT", *plain, "The text, in UTF-8")->required();
  encode->callback([&ctx, plain] { ctx.status = EncodeText(*plain, ctx.out, ctx.err); });

  CLI::App* decode = text->add_subcommand(
      "decode", "Read one stored text on standard input and print it as UTF-8");
  decode->callback([&ctx] { ctx.status = DecodeText(ctx.in, ctx.out, ctx.err); });
}

}  // namespace dux::tool
