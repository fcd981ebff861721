#pragma once

#include "platform/gfx/bitmap32.h"
#include "platform/gfx/text_renderer.h"

#include <memory>
#include <string>
#include <string_view>

namespace gfx {

// The font of a bitmap's texts: a face chosen by name among the fonts that the system has
// registered, at a size in points (96 pixels per inch), drawn with antialiasing. The face is
// looked up at the first use after a change; without such a font texts measure 0 and draw
// nothing.
class TFont32 {
public:
  const std::string& Name() const { return name_; }
  void SetName(std::string name);
  int Size() const { return size_; }
  void SetSize(int points);

  bool Available() const { return Renderer() != nullptr; }
  int TextWidth(std::string_view text) const;
  int TextHeight() const;
  // The top-left corner of the text's cell at (x, y); the colour's alpha scales the ink.
  void RenderText(TBitmap32& target, int x, int y, std::string_view text, TColor32 color) const;

private:
  const TTextRenderer* Renderer() const;

  std::string name_ = "Arial";
  int size_ = 8;
  mutable bool lookedUp_ = false;
  mutable std::unique_ptr<TTextRenderer> renderer_;
};

} // namespace gfx
