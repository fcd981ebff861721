// Numbers typed into the editor and sent by hosts as text.

#include "fuzz_target.h"

#include "platform/rtl/exception.h"
#include "platform/rtl/float_text.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto number = rtl::TryTextToFloat(text);
  try {
    const double thrown = rtl::TextToFloat(text);
    // Both readings agree: the one that raises is the one that answers nothing.
    if (!number || !(*number == thrown || (std::isnan(*number) && std::isnan(thrown))))
      std::abort();
  } catch (const rtl::Exception&) {
    if (number) std::abort();
  }
  return 0;
}
