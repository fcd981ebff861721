// Form descriptions: the parser of the text that creates every module and form, and the reader
// that sets a module's published properties, programs and parameters from it.

#include "fuzz_target.h"

#include "framework/DVSTModuleBase.h"
#include "platform/rtl/exception.h"
#include "platform/vcl/FormParser.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/Object.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    (void)vcl::ParseFormDescription(text);
  } catch (const rtl::Exception&) {
    return 0;
  }
  try {
    const vcl::TOwnedPtr<TCustomVSTModule> module(vcl::Create<TCustomVSTModule>(nullptr));
    vcl::ReadComponent(*module, text);
  } catch (const rtl::Exception&) {
  }
  return 0;
}
