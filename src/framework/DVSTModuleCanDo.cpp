// The capability query: 1 for a capability the module claims, -1 for one it does not, 0 for a
// text it does not know.

#include "framework/DVSTModuleBase.h"

std::int32_t TCustomVSTModule::CanDo(const char* text) {
  if (!text) return 0;
  std::int32_t answer = 0;
  for (int i = 0; i < kVstCanDoCount; ++i) {
    const auto member = static_cast<TVstCanDo>(i);
    if (CanDoText(member) == text) answer = CanDos.Contains(member) ? 1 : -1;
  }
  if (OnCanDo) OnCanDo(this, text);
  return answer;
}
