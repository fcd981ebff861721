// Draws every character that the editor's read-out shows, with the editor's own read-out font
// on the read-out's colours, and enlarges the picture without smoothing so that each screen
// pixel can be seen:
//   lcd-characters OUTPUT.png
//   lcd-characters --help

#include "editor_session.h"
#include "output_file.h"
#include "read_out_characters.h"
#include "tool_arguments.h"

#include "editor/BrovaneGUIKnobTexts.h"
#include "platform/gfx/png.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <exception>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kEnlargement = 6;
constexpr int kMargin = 4;
// The read-out's ink; its ground is taken from the painted face.
constexpr gfx::TColor32 kLcdInk = 0xFF373C3C;

// The read-out texts that the old font made hard to read: the logo's hover and a drag on Low
// Pull (drag mode 2).
std::vector<std::string> OnceMisreadTexts(TEditorSession& session) {
  TFmBrovane& editor = session.Editor();
  editor.BackgroundMouseMove(editor.Background, {}, 500, 7);
  return {editor.LcdText, GainDragText(*GainKnobOfDragMode(2), 5)};
}

// The characters in rows of upper-case letters, lower-case letters, digits and the rest,
// blank-separated; then the pairs that must not look alike.
std::vector<std::string> Rows(const std::set<char>& characters) {
  std::vector<std::string> rows(4);
  for (const char c : characters) {
    const auto u = static_cast<unsigned char>(c);
    std::string& row = std::isupper(u)   ? rows[0]
                       : std::islower(u) ? rows[1]
                       : std::isdigit(u) ? rows[2]
                                         : rows[3];
    if (c == ' ') continue;
    if (!row.empty()) row += ' ';
    row += c;
  }
  rows.emplace_back("B8 S5 O0 I1l +t");
  return rows;
}

gfx::TBitmap32 Enlarged(const gfx::TBitmap32& picture, int factor) {
  gfx::TBitmap32 large(picture.Width() * factor, picture.Height() * factor);
  for (int y = 0; y < large.Height(); ++y)
    for (int x = 0; x < large.Width(); ++x)
      large.SetPixel(x, y, picture.Pixel(x / factor, y / factor));
  return large;
}

gfx::TBitmap32 CharacterPicture() {
  TEditorSession session;
  std::vector<std::string> rows = Rows(ReadOutCharacters(session));
  for (auto& text : OnceMisreadTexts(session)) rows.push_back(std::move(text));
  TFmBrovane& editor = session.Editor();
  // The ground of the empty read-out, in its middle.
  editor.LcdText.clear();
  const gfx::TRect& lcd = editor.LcdRect;
  const gfx::TColor32 ground =
      session.Paint().Pixel((lcd.Left + lcd.Right) / 2, (lcd.Top + lcd.Bottom) / 2);

  const gfx::TFont32& font = editor.Background->BufferFont();
  int width = 0;
  for (const auto& row : rows) width = std::max(width, font.TextWidth(row));
  const int pitch = font.TextHeight();
  gfx::TBitmap32 picture(width + 2 * kMargin, pitch * static_cast<int>(rows.size()) + 2 * kMargin);
  picture.Clear(ground);
  for (std::size_t i = 0; i < rows.size(); ++i)
    font.RenderText(picture, kMargin, kMargin + pitch * static_cast<int>(i), rows[i], kLcdInk);
  return Enlarged(picture, kEnlargement);
}

} // namespace

int main(int argc, char** argv) {
  if (const std::optional<int> exitCode = ReadCharactersArguments(argc, argv)) return *exitCode;
  try {
    WriteWholeFile(argv[1], gfx::WritePng(CharacterPicture(), gfx::TPngChannels::pcRgb));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "lcd-characters: %s\n", e.what());
    return 1;
  }
  return 0;
}
