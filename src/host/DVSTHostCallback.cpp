#include "host/DVSTHostRequest.h"
#include "host/DVSTHostShared.h"
#include "platform/rtl/fpu.h"

namespace {

// The first slot that drives the effect; a nil effect finds the first slot without one.
TVstPlugIn* FindSlot(TVstHost& host, const AEffect* effect) {
  TVstPlugIns& slots = host.VstPlugIns();
  for (int i = 0; i < slots.Count(); ++i)
    if (slots.Items(i).Effect == effect) return &slots.Items(i);
  return nullptr;
}

} // namespace

intptr_t VSTCALLBACK HostAudioMasterCallback(AEffect* effect, std::int32_t opcode,
                                             std::int32_t index, intptr_t value, void* ptr,
                                             float opt) {
  try {
    TVstHost* const host = GlobalHost;
    if (!host) return 0;
    TVstPlugIn* const slot = FindSlot(*host, effect);
    rtl::ResetFpu();
    return AnswerHostRequest({*host, slot, opcode, index, value, ptr, opt});
  } catch (...) {
    return 0;
  }
}
