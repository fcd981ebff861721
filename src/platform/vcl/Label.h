#pragma once

#include "platform/vcl/WinControl.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vcl {

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

// A line of text drawn by the system. With AutoSize it takes the size of its caption.
class TLabel : public TWinControl {
public:
  explicit TLabel(TComponent* owner) : TWinControl(owner) {}

  static const TClass& StaticClass();
  const TClass& ClassType() const override { return StaticClass(); }

  const std::string& GetCaption() const { return caption_; }
  void SetCaption(const std::string& caption);
  TAlignment GetAlignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);
  bool AutoSize = true;

  TProperty<TLabel, std::string, &TLabel::GetCaption, &TLabel::SetCaption> Caption{*this};
  TProperty<TLabel, TAlignment, &TLabel::GetAlignment, &TLabel::SetAlignment> Alignment{*this};

  // The width of a text in the label's font.
  std::int32_t TextWidth(std::string_view text) const;

protected:
  os::WindowHandle CreateWindowHandle(const os::WindowParams& params,
                                      os::WindowClient* client) override;

private:
  void AdjustBounds();

  std::string caption_;
  TAlignment alignment_ = TAlignment::taLeftJustify;
};

} // namespace vcl
