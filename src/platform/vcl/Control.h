#pragma once

#include "platform/os/window.h"
#include "platform/rtl/enum_set.h"
#include "platform/rtl/exception.h"
#include "platform/vcl/Component.h"
#include "platform/vcl/Events.h"
#include "platform/vcl/Mouse.h"
#include "platform/vcl/Property.h"

#include <cstdint>

namespace vcl {

class TWinControl;

enum class TAlign { alNone, alClient };
// The edges of its parent whose distance a control keeps when the parent changes its size.
enum class TAnchorKind { akLeft, akTop, akRight, akBottom };
using TAnchors = rtl::EnumSet<TAnchorKind>;

// A request that the control's state does not allow.
class EInvalidOperation : public rtl::Exception {
public:
  using rtl::Exception::Exception;
};

// A control: a component with a place inside its parent.
class TControl : public TComponent {
public:
  explicit TControl(TComponent* owner) : TComponent(owner) {}
  ~TControl() override;

  static const TClass& StaticClass();
  const TClass& ClassType() const override { return StaticClass(); }

  // Bounds in the parent's client area (on the screen for a top-level form).
  virtual void SetBounds(std::int32_t left, std::int32_t top, std::int32_t width,
                         std::int32_t height);
  // Asks for a repaint.
  virtual void Invalidate();
  void SetParentComponent(TComponent* parent) override;

  TWinControl* GetParent() const { return parent_; }
  virtual void SetParent(TWinControl* parent);
  bool GetVisible() const { return visible_; }
  void SetVisible(bool visible);
  std::int32_t GetLeft() const { return BoundsRect().left; }
  void SetLeft(std::int32_t value);
  std::int32_t GetTop() const { return BoundsRect().top; }
  void SetTop(std::int32_t value);
  std::int32_t GetWidth() const { return BoundsRect().width; }
  void SetWidth(std::int32_t value);
  std::int32_t GetHeight() const { return BoundsRect().height; }
  void SetHeight(std::int32_t value);
  std::int32_t GetClientWidth() const { return ClientSize().width; }
  void SetClientWidth(std::int32_t value);
  std::int32_t GetClientHeight() const { return ClientSize().height; }
  void SetClientHeight(std::int32_t value);
  TAlign GetAlign() const { return align_; }
  void SetAlign(TAlign align);
  TAnchors GetAnchors() const { return anchors_; }
  void SetAnchors(TAnchors anchors);

  TProperty<TControl, TWinControl*, &TControl::GetParent, &TControl::SetParent> Parent{*this};
  TProperty<TControl, bool, &TControl::GetVisible, &TControl::SetVisible> Visible{*this};
  TProperty<TControl, std::int32_t, &TControl::GetLeft, &TControl::SetLeft> Left{*this};
  TProperty<TControl, std::int32_t, &TControl::GetTop, &TControl::SetTop> Top{*this};
  TProperty<TControl, std::int32_t, &TControl::GetWidth, &TControl::SetWidth> Width{*this};
  TProperty<TControl, std::int32_t, &TControl::GetHeight, &TControl::SetHeight> Height{*this};
  TProperty<TControl, std::int32_t, &TControl::GetClientWidth, &TControl::SetClientWidth>
      ClientWidth{*this};
  TProperty<TControl, std::int32_t, &TControl::GetClientHeight, &TControl::SetClientHeight>
      ClientHeight{*this};
  TProperty<TControl, TAlign, &TControl::GetAlign, &TControl::SetAlign> Align{*this};
  TProperty<TControl, TAnchors, &TControl::GetAnchors, &TControl::SetAnchors> Anchors{*this};

  // Between this control's client coordinates and the screen's.
  virtual TPoint ClientToScreen(TPoint point) const;
  virtual TPoint ScreenToClient(TPoint point) const;

  // The pointer that the control asks for; the system's edit fields show their own I-beam.
  TCursor Cursor = crDefault;
  void SetCursorValue(const TFormValue& value);

  // Fired by windowed controls from their mouse messages.
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;
  TMouseWheelEvent OnMouseWheel;

protected:
  virtual os::WindowRect BoundsRect() const { return bounds_; }
  virtual os::WindowSize ClientSize() const { return {bounds_.width, bounds_.height}; }
  virtual void VisibleChanged() {}
  // Lets the parent place a control that it aligns.
  void RequestAlign();
  // Moves or stretches the control by as much as its parent's client area has changed since
  // the control was last placed, along the edges it is anchored to.
  void FollowAnchors(os::WindowSize parentClient);

  os::WindowRect bounds_;
  bool visible_ = true;

private:
  friend class TWinControl;

  void RememberParentSize();

  TWinControl* parent_ = nullptr;
  TAlign align_ = TAlign::alNone;
  TAnchors anchors_{TAnchorKind::akLeft, TAnchorKind::akTop};
  os::WindowSize parentSizeWhenPlaced_{-1, -1};
};

} // namespace vcl
