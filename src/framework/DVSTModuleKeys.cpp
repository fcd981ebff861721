// The editor's keys: the host forwards them, the module posts them as window messages to the
// control of its editor that has the focus.

#include "framework/DVSTKeyCodes.h"
#include "framework/DVSTModuleBase.h"

#include <cmath>

namespace {

// The context bit of a system key: Alt is held.
constexpr std::intptr_t kAltContext = 0x2000;
constexpr std::intptr_t kExtendedKey = 0x100;

void PostKeyMessages(os::WindowHandle window, bool down, const TVstKeyCode& key,
                     std::int32_t code) {
  const auto wParam = static_cast<std::uintptr_t>(static_cast<std::uint32_t>(code));
  const std::intptr_t extra = key.virt != 0 ? kExtendedKey : 0;
  const bool alt = (key.modifier & kVstModifierAlt) != 0;
  if (down) {
    if (alt)
      os::PostWindowMessage(window, os::kWmSysKeyDown, wParam, kAltContext);
    else
      os::PostWindowMessage(window, os::kWmKeyDown, wParam, extra);
    os::PostWindowMessage(window, os::kWmChar, wParam, extra);
  } else if (alt) {
    os::PostWindowMessage(window, os::kWmSysKeyUp, wParam, kAltContext);
  } else {
    os::PostWindowMessage(window, os::kWmKeyUp, wParam, extra);
  }
}

} // namespace

// The host passes the character in index, the VST virtual key in value and the modifier bits
// in opt.
std::int32_t TCustomVSTModule::EditKey(bool down, std::int32_t character, intptr_t virt,
                                       float modifier) {
  if (!FKeysRequired) return -1;
  try {
    TVstKeyCode key{character, static_cast<std::uint8_t>(virt),
                    static_cast<std::uint8_t>(std::llrint(modifier))};
    const std::int32_t code = TranslateVstKeyCode(key);
    if (FEditorForm) {
      // The form forgets a control that is freed.
      vcl::TWinControl* focused = FEditorForm->GetActiveControl();
      if (!focused) return -1;
      PostKeyMessages(focused->Handle(), down, key, code);
    }
    if (const TVSTKeyEvent& event = down ? OnEditorKeyDown : OnEditorKeyUp; event) event(this, key);
    if (!OnCheckKey) return -1;
    return OnCheckKey(this, static_cast<char>(code & 0xFF)) ? 1 : -1;
  } catch (...) {
    return -1;
  }
}
