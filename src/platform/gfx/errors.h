#pragma once

#include "platform/rtl/exception.h"

namespace gfx {

// An image that cannot be read or written.
class EInvalidGraphic : public rtl::Exception {
public:
  using rtl::Exception::Exception;
};

// Font data that is not a usable TrueType font, or an unusable size.
class EFontError : public rtl::Exception {
public:
  using rtl::Exception::Exception;
};

} // namespace gfx
