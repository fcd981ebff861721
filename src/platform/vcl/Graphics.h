#pragma once

// Colours and fonts of controls, as form descriptions give them.

#include "platform/rtl/enum_set.h"
#include "platform/vcl/EnumNames.h"
#include "platform/vcl/Persistent.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vcl {

class TFormValue;

// A colour of a control property: blue in the third byte, green, red in the lowest; values
// with the top bit set stand for a system colour.
using TColor = std::int32_t;
inline constexpr TColor clBtnFace = static_cast<TColor>(0x8000000F);
inline constexpr TColor clWindowText = static_cast<TColor>(0x80000008);

// An integer, or a colour's name (clBtnFace, clWindowText).
TColor ColorFromFormValue(const TFormValue& value);

enum class TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = rtl::EnumSet<TFontStyle>;

// A font by face name and size. Height is the negative pixel height of the characters at
// 96 pixels per inch, Size the same in points; setting one sets the other.
class TFont : public TPersistent {
public:
  static constexpr int kDefaultCharset = 1;

  const std::string& Name() const { return name_; }
  void SetName(const std::string& name);
  std::int32_t Size() const { return size_; }
  void SetSize(std::int32_t points);
  std::int32_t Height() const;
  void SetHeight(std::int32_t height);
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  void SetColorValue(const TFormValue& value) { SetColor(ColorFromFormValue(value)); }
  std::int32_t Charset() const { return charset_; }
  // An integer, or DEFAULT_CHARSET / ANSI_CHARSET.
  void SetCharset(const TFormValue& value);
  TFontStyles Style() const { return style_; }
  void SetStyle(TFontStyles style);

  // Fired after every change.
  std::function<void()> OnChange;

private:
  void Changed() const {
    if (OnChange) OnChange();
  }

  std::string name_ = "MS Sans Serif";
  std::int32_t size_ = 8;
  TColor color_ = clWindowText;
  std::int32_t charset_ = kDefaultCharset;
  TFontStyles style_;
};

} // namespace vcl

namespace vcl {

template <class E>
struct TEnumNames;
template <>
struct TEnumNames<TFontStyle> {
  static std::optional<TFontStyle> FromName(std::string_view name) {
    return EnumFromName<TFontStyle>(
        std::array<std::string_view, 4>{"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"}, name);
  }
};

} // namespace vcl
