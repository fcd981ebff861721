/*
 * Drives one editor session through its programs, pointer positions, learn captions and drag
 * modes, and gathers the texts that result. The face is painted after the program loop, so the
 * pointer sweeps it with the last program applied. Repeats only lengthen the string, since the set
 * built at the end keeps one of each character.
 */
#include "read_out_characters.h"

#include "dsp/BrovaneDM.h"
#include "editor/BrovaneGUIKnobTexts.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Whatever the locale's decimal separator, the number texts are made of these.
constexpr std::string_view kNumberCharacters = "0123456789.,E-";

} // namespace

std::set<char> ReadOutCharacters(TEditorSession& session) {
  std::string texts(kNumberCharacters);
  TFmBrovane& editor = session.Editor();
  for (std::int32_t program = 0; program < session.Module().numPrograms(); ++program) {
    TEditorState state;
    state.Program = program;
    session.Apply(state);
    texts += session.Module().GetCurrentProgramName();
  }
  const gfx::TBitmap32& face = session.Paint();
  for (int y = 0; y < face.Height(); ++y) {
    for (int x = 0; x < face.Width(); ++x) {
      editor.BackgroundMouseMove(editor.Background, {}, x, y);
      texts += editor.LcdText;
    }
  }
  for (std::int32_t parameter = 0; parameter <= 14; ++parameter) {
    std::string caption;
    editor.CcLearnCaption(parameter, caption);
    texts += caption;
  }
  // Tries each value a drag mode byte can hold; a mode without a knob gives null and adds nothing.
  for (int mode = 0; mode <= 255; ++mode) {
    const auto dragMode = static_cast<std::uint8_t>(mode);
    if (const TGainKnob* knob = GainKnobOfDragMode(dragMode)) texts += GainDragText(*knob, 1);
    if (const TFrequencyKnob* knob = FrequencyKnobOfDragMode(dragMode))
      texts += StepText(*knob, knob->Lower) + ContinuousText(*knob, knob->Upper);
  }
  return {texts.begin(), texts.end()};
}
