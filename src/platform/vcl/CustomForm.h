#pragma once

#include "platform/vcl/Events.h"
#include "platform/vcl/Graphics.h"
#include "platform/vcl/WinControl.h"

#include <string>

namespace vcl {

enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum class TPosition { poDesigned, poScreenCenter };
enum class TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = rtl::EnumSet<TBorderIcon>;

// A window of its own: top-level (owned by the window that CreateParams names), or a child
// when it is given a Parent or a ParentWindow. Created hidden; closing it hides it. A top-level
// form activated again gives the focus back to the window inside it that had it last, be it on
// this form or on a form hosted in it.
class TCustomForm : public TWinControl {
public:
  explicit TCustomForm(TComponent* owner);

  static const TClass& StaticClass();
  const TClass& ClassType() const override { return StaticClass(); }

  void Show();
  void Hide() { SetVisible(false); }
  void Close() { Hide(); }

  const std::string& GetCaption() const { return caption_; }
  void SetCaption(const std::string& caption);
  TFormBorderStyle GetBorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle style);
  TPosition GetPosition() const { return position_; }
  void SetPosition(TPosition position) { position_ = position; }

  TProperty<TCustomForm, std::string, &TCustomForm::GetCaption, &TCustomForm::SetCaption> Caption{
      *this};
  TProperty<TCustomForm, TFormBorderStyle, &TCustomForm::GetBorderStyle,
            &TCustomForm::SetBorderStyle>
      BorderStyle{*this};
  TProperty<TCustomForm, TPosition, &TCustomForm::GetPosition, &TCustomForm::SetPosition> Position{
      *this};

  // The form's own colour and font; the controls on it draw their own.
  TFont& Font() { return font_; }
  TColor Color = clBtnFace;
  void SetColorValue(const TFormValue& value) { Color = ColorFromFormValue(value); }
  // The design-time scale: kept as the description gives it, the form is never rescaled.
  bool Scaled = true;
  std::int32_t PixelsPerInch = 96;
  std::int32_t TextHeight = 13;

  // Not owned: the control of the form that has or last had the focus, or nil; forgotten when
  // the control is freed.
  TWinControl* GetActiveControl() const { return activeControl_; }
  void SetActiveControl(TWinControl* control);
  TProperty<TCustomForm, TWinControl*, &TCustomForm::GetActiveControl,
            &TCustomForm::SetActiveControl>
      ActiveControl{*this};
  // With the old order OnCreate fires right after the form description is read, otherwise
  // once construction is complete; in this library both come at the same point.
  bool OldCreateOrder = false;
  TNotifyEvent OnCreate;
  // The caption's buttons; a dialog frame has only the system menu whatever these say.
  TBorderIcons BorderIcons{TBorderIcon::biSystemMenu, TBorderIcon::biMinimize,
                           TBorderIcon::biMaximize};
  // No control of the class library shows hints; kept as the description gives it.
  bool ShowHint = false;
  // The icon of the caption: the name of an embedded icon file, shown once the window exists.
  void SetIcon(const std::string& resourceName);

  void ReadState(TFormReader& reader) override;

protected:
  void CreateParams(TCreateParams& params) override;
  os::WindowBorder Border() const override;
  bool CanBeTopLevel() const override { return true; }
  bool WndProc(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam,
               std::intptr_t& result) override;
  void VisibleChanged() override;
  os::WindowHandle CreateWindowHandle(const os::WindowParams& params,
                                      os::WindowClient* client) override;
  void Notification(TComponent* component, TOperation operation) override;
  // OnCreate, with its failure handed to the application.
  void DoCreate();

private:
  bool IsTopLevel() const { return !GetParent() && !GetParentWindow(); }
  // A description's client size waits until the whole description is read, so that it
  // holds for the border style that the description sets, in whatever order.
  void ReadClientWidth(std::int32_t value);
  void ReadClientHeight(std::int32_t value);
  void PlaceOnFirstShow();
  void ShowIcon(os::WindowHandle window) const;
  // Remembers the focused window inside when the window goes inactive, and gives the focus
  // back when it is activated or focused itself. Answers whether the system's default, which
  // focuses the form, is to be skipped.
  bool FollowActivation(std::uint32_t message, std::uintptr_t wParam);
  // Answers whether it gave the focus.
  bool RestoreFocus();

  std::string caption_;
  TFont font_;
  TFormBorderStyle borderStyle_ = TFormBorderStyle::bsSizeable;
  TPosition position_ = TPosition::poDesigned;
  bool placed_ = false;
  std::string icon_;
  bool reading_ = false;
  os::WindowSize pendingClientSize_{-1, -1};
  TWinControl* activeControl_ = nullptr;
  // The active control as the component it registered with for free notification: compared
  // while the control is being destroyed, when only that part of it is left.
  TComponent* activeComponent_ = nullptr;
  // The window inside this one that had the focus when this one went inactive; it may be gone
  // since, and is looked for among this window's children before it is used.
  os::WindowHandle focusedWithin_ = nullptr;
};

// A form whose descendants are built from their form descriptions at construction.
class TForm : public TCustomForm {
public:
  explicit TForm(TComponent* owner) : TCustomForm(owner) {}

  static const TClass& StaticClass();
  const TClass& ClassType() const override { return StaticClass(); }

  void AfterConstruction() override;
};

} // namespace vcl
