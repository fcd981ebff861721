/*
 * Builds chains in a local vector and returns them only when every filter exists; an exception on
 * the way destroys whatever was already made.
 */
#include "dsp/BrovaneDMChain.h"

#include "dsp/DFilterMarvex.h"

namespace {

void FillChain(TChannelFilterChain& chain) {
  using C = TChannelFilterChain;
  chain.Filters[C::kLowBoost] = std::make_unique<TMarvexLSFilter>();
  chain.Filters[C::kLowCut] = std::make_unique<TMarvexLSFilter>();
  chain.Filters[C::kHighBoost] = std::make_unique<TMarvexHSFilter>();
  chain.Filters[C::kHighCut] = std::make_unique<TMarvexHSFilter>();
  chain.Filters[C::kLowMidBoost] = std::make_unique<TMarvexPeakFilter>();
  chain.Filters[C::kMidCut] = std::make_unique<TMarvexPeakFilter>();
  chain.Filters[C::kHighMidBoost] = std::make_unique<TMarvexPeakFilter>();
  // Dereferences every slot, so a position added to the chain must be filled above first.
  for (const auto& filter : chain.Filters) filter->SetFrequencyGainBandwidth(20, 0, 1);
}

} // namespace

std::vector<TChannelFilterChain> CreateFilterChains(std::size_t count) {
  // Sized at once: the atomic member makes chains neither copyable nor movable.
  std::vector<TChannelFilterChain> chains(count);
  for (TChannelFilterChain& chain : chains) FillChain(chain);
  return chains;
}
