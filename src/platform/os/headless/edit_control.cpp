/*
 * Puts an EditModel between the control window and its client: the model offers each message to
 * the client first and acts only on what the client leaves. One table owns the models by window,
 * from creation until kWmNcDestroy. The functions that read or set a field find its model there
 * under the table's mutex; for a window without one they answer an empty value or do nothing. A
 * changed text, typed or set, is announced with kWmEditChanged.
 */
#include "platform/os/edit_control.h"

#include "platform/os/headless/edit_control.h"
#include "platform/os/headless/font_metrics.h"
#include "platform/os/mouse.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

// The headless edit field: a text and a caret per window, edited by the keys that tests send,
// as a single-line field of the system edits them. A left press takes the focus and puts the
// caret at the gap between characters nearest to it, the text laid out from the field's left
// edge in its font; without that font among the registered ones the caret stays.
namespace os {
namespace {

// Doesn't own its client, which must live until the window's last message has been passed on.
class EditModel final : public WindowClient {
public:
  explicit EditModel(WindowClient* client) : client_(client) {}
  virtual ~EditModel() = default;

  bool HandleWindowMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam,
                           std::intptr_t& result) override;

  WindowHandle window = nullptr;
  std::string text;
  // The number of characters before the caret, from 0 to text.size(); a character is one byte.
  std::size_t caret = 0;
  EditFieldState state;

private:
  bool Edit(std::uint32_t message, std::uintptr_t key);
  void Press(std::int32_t x);

  WindowClient* client_;
};

// The mutex is recursive, so a thread that holds it may call functions here that lock it again.
struct EditTable {
  std::recursive_mutex mutex;
  std::map<WindowHandle, std::unique_ptr<EditModel>> fields;
};

EditTable& Edits() {
  static EditTable table;
  return table;
}

// Call with the table's mutex held. The pointer is good only until the window's kWmNcDestroy
// erases the model.
EditModel* Find(WindowHandle edit) {
  auto found = Edits().fields.find(edit);
  return found == Edits().fields.end() ? nullptr : found->second.get();
}

bool EditModel::HandleWindowMessage(std::uint32_t message, std::uintptr_t wParam,
                                    std::intptr_t lParam, std::intptr_t& result) {
  WindowClient* client = client_;
  if (message == kWmNcDestroy) {
    client->HandleWindowMessage(message, wParam, lParam, result);
    // Copied out because erase takes its key by reference, and a key inside the model would die
    // during the call. No member may be used after the erase.
    const WindowHandle self = window;
    std::lock_guard guard(Edits().mutex);
    Edits().fields.erase(self); // destroys this model
    return false;
  }
  // A client that answers true takes the message over: no caret move, no edit and no change notice
  // follow.
  if (client->HandleWindowMessage(message, wParam, lParam, result)) return true;
  if (message == kWmLButtonDown) Press(PointFromLParam(lParam).x);
  // Edit answers false for a mere caret move, so the client hears only of changed text.
  if ((message == kWmKeyDown || message == kWmChar) && Edit(message, wParam)) {
    std::intptr_t ignored = 0;
    client->HandleWindowMessage(kWmEditChanged, 0, 0, ignored);
  }
  return false;
}

void EditModel::Press(std::int32_t x) {
  // Comes before the lock, so the focus changes without the table's mutex held by this function.
  FocusWindow(window);
  std::lock_guard guard(Edits().mutex);
  const auto widths = headless::CharacterWidths(state.fontFace, state.fontPoints, text);
  if (!widths) return;
  // Past the middle of a character the caret goes after it.
  std::int32_t left = 0;
  caret = 0;
  for (const int width : *widths) {
    // Doubling both sides avoids halving an odd width. With widths 7 and 9, x = 3 gives 6 < 7 and
    // caret 0; x = 4 gives 8, not below 7 but below 14 + 9, and caret 1. Past the last character
    // the loop runs out with the caret at the end.
    if (2 * x < 2 * left + width) break;
    left += width;
    ++caret;
  }
}

// Answers whether the text changed.
bool EditModel::Edit(std::uint32_t message, std::uintptr_t key) {
  caret = std::min(caret, text.size());
  if (message == kWmKeyDown) {
    switch (key) {
    case kVkLeft:
      caret -= caret > 0 ? 1 : 0;
      return false;
    case kVkRight:
      caret += caret < text.size() ? 1 : 0;
      return false;
    case kVkHome:
      caret = 0;
      return false;
    case kVkEnd:
      caret = text.size();
      return false;
    case kVkDelete:
      if (caret == text.size()) return false;
      text.erase(caret, 1);
      return true;
    default:
      return false;
    }
  }
  // Backspace edits on kWmChar only; as kWmKeyDown it falls to the default above, so a press that
  // sends both removes one character.
  if (key == kVkBack) {
    if (caret == 0) return false;
    text.erase(--caret, 1);
    return true;
  }
  // Control characters such as Enter and codes that don't fit in one byte are dropped.
  if (key < 0x20 || key > 0xFF) return false;
  // Inserts at the caret and steps past it: "ab" with the caret at 1 and key 'x' becomes "axb"
  // with the caret at 2.
  text.insert(caret++, 1, static_cast<char>(key));
  return true;
}

} // namespace

WindowHandle CreateEditControl(const WindowParams& params, WindowClient* client) {
  auto model = std::make_unique<EditModel>(client);
  const WindowHandle window = CreateControlWindow(params, model.get());
  // The local still owns the model here, so a failed creation destroys it and leaves no entry in
  // the table.
  if (!window) return nullptr;
  model->window = window;
  model->text = params.caption;
  std::lock_guard guard(Edits().mutex);
  Edits().fields[window] = std::move(model);
  return window;
}

std::string EditText(WindowHandle edit) {
  std::lock_guard guard(Edits().mutex);
  const EditModel* model = Find(edit);
  return model ? model->text : std::string();
}

void SetEditText(WindowHandle edit, const std::string& text) {
  bool changed = false;
  {
    std::lock_guard guard(Edits().mutex);
    EditModel* model = Find(edit);
    if (!model) return;
    changed = model->text != text;
    model->text = text;
    model->caret = 0;
  }
  // Sent after the lock is released, and only for a text that differs. Setting the same text still
  // moves the caret to 0.
  if (changed) SendWindowMessage(edit, kWmEditChanged, 0, 0);
}

int EditSelStart(WindowHandle edit) {
  std::lock_guard guard(Edits().mutex);
  const EditModel* model = Find(edit);
  return model ? static_cast<int>(std::min(model->caret, model->text.size())) : 0;
}

void SetEditSelStart(WindowHandle edit, int position) {
  std::lock_guard guard(Edits().mutex);
  // Clamps to the text: with 5 characters, -3 becomes 0 and 9 becomes 5.
  if (EditModel* model = Find(edit))
    model->caret = std::min(static_cast<std::size_t>(std::max(position, 0)), model->text.size());
}

// Press measures the text in this font, so it affects where later presses put the caret; the
// present caret stays.
void SetEditFont(WindowHandle edit, const std::string& face, int points) {
  std::lock_guard guard(Edits().mutex);
  if (EditModel* model = Find(edit)) {
    model->state.fontFace = face;
    model->state.fontPoints = points;
  }
}

void SetEditTransparent(WindowHandle edit, bool transparent) {
  std::lock_guard guard(Edits().mutex);
  if (EditModel* model = Find(edit)) model->state.transparent = transparent;
}

std::optional<EditFieldState> headless::FindEditField(WindowHandle edit) {
  std::lock_guard guard(Edits().mutex);
  const EditModel* model = Find(edit);
  if (!model) return std::nullopt;
  return model->state;
}

} // namespace os
