/*
 * Implements the form window: its published properties, the making of its window, its placing and
 * the focus it gives back on activation. A form built from a description first registers the
 * nestable classes, then reads the description and then fires OnCreate. Caption, icon, colour and
 * border are kept in the object, so a window made later, or made anew for another border style,
 * gets them again through CreateParams, Border and CreateWindowHandle. Window messages pass
 * through WndProc, which handles closing and activation before the base class sees the rest.
 */
#include "platform/vcl/CustomForm.h"

#include "platform/os/keyboard.h"
#include "platform/os/window_appearance.h"
#include "platform/resources/resource.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/EnumNames.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/PublishedProperties.h"
#include "platform/vcl/ScopedValue.h"
#include "platform/vcl/StdControls.h"
#include "platform/vcl/Streams.h"
#include "platform/vcl/Timer.h"

namespace vcl {
namespace {

// The controls that form descriptions may nest.
void RegisterStandardClasses() {
  // The static initialiser runs once, so the call that each form makes in AfterConstruction
  // registers the classes just the first time.
  static const bool registered = [] {
    RegisterClass<TPanel>();
    RegisterClass<TTimer>();
    RegisterClass<TPopupMenu>();
    RegisterClass<TLabel>();
    RegisterClass<TTrackBar>();
    RegisterClass<TComboBox>();
    RegisterClass<TScrollBar>();
    return true;
  }();
  (void)registered;
}

// Whether the window lies inside top, shown with every window between them.
bool ShownWithin(os::WindowHandle window, os::WindowHandle top) {
  // A null window gives false at once. The match is tested before visibility, so top itself may be
  // hidden, while a hidden window anywhere below it gives false.
  for (; window; window = os::WindowParent(window)) {
    if (window == top) return true;
    if (!os::IsWindowShown(window)) return false;
  }
  return false;
}

} // namespace

template <>
struct TEnumNames<TFormBorderStyle> {
  static std::optional<TFormBorderStyle> FromName(std::string_view name) {
    using enum TFormBorderStyle;
    for (const auto& [text, style] : {std::pair{"bsNone", bsNone},
                                      {"bsSingle", bsSingle},
                                      {"bsSizeable", bsSizeable},
                                      {"bsDialog", bsDialog},
                                      {"bsToolWindow", bsToolWindow},
                                      {"bsSizeToolWin", bsSizeToolWin}})
      if (name == text) return style;
    return std::nullopt;
  }
};

template <>
struct TEnumNames<TPosition> {
  static std::optional<TPosition> FromName(std::string_view name) {
    if (name == "poDesigned") return TPosition::poDesigned;
    if (name == "poScreenCenter") return TPosition::poScreenCenter;
    return std::nullopt;
  }
};

template <>
struct TEnumNames<TBorderIcon> {
  static std::optional<TBorderIcon> FromName(std::string_view name) {
    // The order must match TBorderIcon, as the index found is cast to the enumeration:
    // "biMaximize" is at index 2 and so gives the member with value 2.
    return EnumFromName<TBorderIcon>(
        std::array<std::string_view, 4>{"biSystemMenu", "biMinimize", "biMaximize", "biHelp"},
        name);
  }
};

TCustomForm::TCustomForm(TComponent* owner) : TWinControl(owner) {
  visible_ = false;
}

const TClass& TCustomForm::StaticClass() {
  // ClientWidth and ClientHeight go through the Read methods and not the plain setters, because a
  // size applied before BorderStyle is read would be measured against the wrong frame.
  static const TClass info{"TCustomForm",
                           &TWinControl::StaticClass(),
                           {
                               Property("Caption", &TCustomForm::SetCaption),
                               Property("BorderStyle", &TCustomForm::SetBorderStyle),
                               Property("Position", &TCustomForm::SetPosition),
                               Property("BorderIcons", &TCustomForm::BorderIcons),
                               Property("ShowHint", &TCustomForm::ShowHint),
                               Property("Icon", &TCustomForm::SetIcon),
                               Property("ClientWidth", &TCustomForm::ReadClientWidth),
                               Property("ClientHeight", &TCustomForm::ReadClientHeight),
                               Property("OldCreateOrder", &TCustomForm::OldCreateOrder),
                               Property("OnCreate", &TCustomForm::OnCreate),
                               Property("Color", &TCustomForm::SetColorValue),
                               Property("Font.Charset", &TCustomForm::Font, &TFont::SetCharset),
                               Property("Font.Color", &TCustomForm::Font, &TFont::SetColorValue),
                               Property("Font.Height", &TCustomForm::Font, &TFont::SetHeight),
                               Property("Font.Name", &TCustomForm::Font, &TFont::SetName),
                               Property("Font.Style", &TCustomForm::Font, &TFont::SetStyle),
                               Property("Scaled", &TCustomForm::Scaled),
                               Property("PixelsPerInch", &TCustomForm::PixelsPerInch),
                               Property("TextHeight", &TCustomForm::TextHeight),
                           }};
  return info;
}

void TCustomForm::Show() {
  SetVisible(true);
  if (HandleAllocated()) os::BringWindowToFront(Handle());
}

void TCustomForm::SetCaption(const std::string& caption) {
  caption_ = caption;
  // Without a window the text waits in caption_, and CreateParams hands it to the window when that
  // is made.
  if (HandleAllocated()) os::SetWindowCaption(Handle(), caption_);
}

// The window is made anew with the other frame; its outer bounds stay.
void TCustomForm::SetBorderStyle(TFormBorderStyle style) {
  if (style == borderStyle_) return;
  borderStyle_ = style;
  RecreateWnd();
}

void TCustomForm::SetIcon(const std::string& resourceName) {
  // Looked up before icon_ changes, so an unknown name throws and leaves the former icon in place.
  if (!res::FindResourceData(resourceName, res::kRawData))
    throw EResNotFound("Resource " + resourceName + " not found");
  icon_ = resourceName;
  if (HandleAllocated()) ShowIcon(Handle());
}

void TCustomForm::ShowIcon(os::WindowHandle window) const {
  if (icon_.empty()) return;
  if (const auto file = res::FindResourceData(icon_, res::kRawData))
    os::SetWindowIcon(window, *file);
}

os::WindowHandle TCustomForm::CreateWindowHandle(const os::WindowParams& params,
                                                 os::WindowClient* client) {
  const os::WindowHandle window = TWinControl::CreateWindowHandle(params, client);
  // A failed creation is passed on before the colour and icon calls can use the null handle.
  if (!window) return window;
  os::SetWindowColor(window, Color);
  ShowIcon(window);
  return window;
}

void TCustomForm::ReadState(TFormReader& reader) {
  {
    // The flag is set just while the properties are read: the Read methods store the size during
    // that time and apply it at once otherwise.
    const TScopedValue<bool> reading(reading_, true);
    TWinControl::ReadState(reader);
  }
  // The exchange empties the store, so a later read does not apply an old size again. -1 stands
  // for a size not given: a description with only ClientWidth 400 leaves {400, -1}, which sets the
  // width and leaves the height alone.
  const os::WindowSize pending = std::exchange(pendingClientSize_, {-1, -1});
  if (pending.width >= 0) SetClientWidth(pending.width);
  if (pending.height >= 0) SetClientHeight(pending.height);
}

void TCustomForm::ReadClientWidth(std::int32_t value) {
  if (reading_)
    pendingClientSize_.width = value;
  else
    SetClientWidth(value);
}

void TCustomForm::ReadClientHeight(std::int32_t value) {
  if (reading_)
    pendingClientSize_.height = value;
  else
    SetClientHeight(value);
}

void TCustomForm::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  params.Caption = caption_;
  if (IsTopLevel()) {
    params.Child = false;
    params.WndParent = nullptr;
  }
}

os::WindowBorder TCustomForm::Border() const {
  switch (borderStyle_) {
  case TFormBorderStyle::bsNone:
    return os::WindowBorder::None;
  case TFormBorderStyle::bsSingle:
    return os::WindowBorder::Single;
  case TFormBorderStyle::bsSizeable:
    return os::WindowBorder::Sizeable;
  case TFormBorderStyle::bsDialog:
    return os::WindowBorder::Dialog;
  case TFormBorderStyle::bsToolWindow:
    return os::WindowBorder::ToolWindow;
  case TFormBorderStyle::bsSizeToolWin:
    return os::WindowBorder::SizeableToolWindow;
  }
  // Reached only by a value outside the enumeration, since each of its members returns above.
  return os::WindowBorder::Sizeable;
}

void TCustomForm::SetActiveControl(TWinControl* control) {
  if (control == activeControl_) return;
  // The former control's registration is dropped before the fields change, as activeComponent_ is
  // what still names it.
  if (activeComponent_) RemoveFreeNotification(activeComponent_);
  activeControl_ = control;
  activeComponent_ = control;
  if (activeComponent_) FreeNotification(activeComponent_);
}

void TCustomForm::Notification(TComponent* component, TOperation operation) {
  TWinControl::Notification(component, operation);
  if (operation != TOperation::opRemove || component != activeComponent_) return;
  // Cleared directly and not through SetActiveControl, which would call RemoveFreeNotification on
  // the component that is being removed.
  activeControl_ = nullptr;
  activeComponent_ = nullptr;
}

bool TCustomForm::WndProc(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam,
                          std::intptr_t& result) {
  // Answering true keeps the system's default from destroying the window, so a closed form is
  // hidden and can be shown again.
  if (message == os::kWmClose) {
    Close();
    return true;
  }
  if (FollowActivation(message, wParam)) return true;
  return TWinControl::WndProc(message, wParam, lParam, result);
}

bool TCustomForm::FollowActivation(std::uint32_t message, std::uintptr_t wParam) {
  if (!IsTopLevel()) return false;
  // The low word of wParam tells how the activation changes, the high word whether the window is
  // minimised.
  if (message == os::kWmActivate && (wParam & 0xFFFF) == os::kWaInactive) {
    const os::WindowHandle focused = os::KeyboardFocusWindow();
    // Focus that lies outside this form leaves the window remembered earlier untouched. The form's
    // own handle counts as inside and is remembered too.
    if (ShownWithin(focused, Handle())) focusedWithin_ = focused;
    return false;
  }
  // Activated while minimised, the window takes the focus only once it is restored.
  if (message == os::kWmActivate && (wParam >> 16) == 0) return RestoreFocus();
  // The answer is dropped here, so the base class still handles the message after the focus has
  // moved.
  if (message == os::kWmSetFocus) RestoreFocus();
  return false;
}

// The window that had the focus, else the active control; when neither is shown the system
// focuses the form itself.
bool TCustomForm::RestoreFocus() {
  os::WindowHandle target = focusedWithin_;
  // A remembered window that is gone or hidden fails the test, and the active control takes its
  // place. HandleAllocated comes first so that asking for the handle does not create a window.
  if (!ShownWithin(target, Handle()) && activeControl_ && activeControl_->HandleAllocated())
    target = activeControl_->Handle();
  // The second test covers the replacement as well. If the form itself had the focus, the target
  // equals Handle() and the system's default does the work.
  if (!ShownWithin(target, Handle()) || target == Handle()) return false;
  os::FocusWindow(target);
  return true;
}

void TCustomForm::VisibleChanged() {
  // Placing comes before the base class handles the change, so that the form has its position by
  // the time its window is shown.
  if (visible_ && IsTopLevel()) PlaceOnFirstShow();
  TWinControl::VisibleChanged();
}

// A top-level form takes its position rule when it is first shown; afterwards it stays where
// it was put.
void TCustomForm::PlaceOnFirstShow() {
  // The exchange marks the form as placed under either rule, so a change to poScreenCenter after
  // the first show no longer moves it.
  if (std::exchange(placed_, true) || position_ != TPosition::poScreenCenter) return;
  const os::WindowSize screen = os::ScreenSize();
  const os::WindowRect r = BoundsRect();
  // On a 1920 by 1080 screen an 800 by 600 form goes to (560, 240). A form wider than the screen
  // gets a negative left edge and sticks out equally on both sides.
  SetBounds((screen.width - r.width) / 2, (screen.height - r.height) / 2, r.width, r.height);
}

void TCustomForm::DoCreate() {
  if (!OnCreate) return;
  // A failing handler does not stop the construction: AfterConstruction goes on to its base call.
  try {
    OnCreate(this);
  } catch (...) {
    Application().HandleException(this);
  }
}

const TClass& TForm::StaticClass() {
  static const TClass info{"TForm", &TCustomForm::StaticClass()};
  return info;
}

// The descriptions are read here, once the descendant's own constructor has finished.
void TForm::AfterConstruction() {
  // Registration comes first because the description names the nested controls by class.
  RegisterStandardClasses();
  // A plain TForm has no description of its own to read. Comparing addresses is enough, as
  // StaticClass returns the same static object on each call.
  if (&ClassType() != &TForm::StaticClass()) InitInheritedComponent(*this, TForm::StaticClass());
  // Fired after the reading, since the description is what may assign OnCreate and the handler may
  // use the controls it built.
  DoCreate();
  TCustomForm::AfterConstruction();
}

} // namespace vcl
