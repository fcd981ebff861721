// Form descriptions: the reader of the text that creates every module and form.

#include "fuzz_target.h"

#include "platform/rtl/exception.h"
#include "platform/vcl/FormParser.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    (void)vcl::ParseFormDescription(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const rtl::Exception&) {
  }
  return 0;
}
