// The factory bank's programs.

#include "dsp/BrovaneDM.h"

#include "dsp/BrovaneDMFactoryBank.h"
#include "platform/resources/resource.h"
#include "platform/vcl/Streams.h"

#include <algorithm>

// Copies the bank into the existing program slots, then makes the current program heard.
void TBrovaneDataModule::LoadFactoryBank() {
  vcl::TResourceStream stream(kFactoryBankResourceName, res::kRawData);
  const std::vector<TFactoryProgram> bank =
      ReadFactoryBank(std::span(stream.Memory(), static_cast<std::size_t>(stream.Size())));
  // The bank and the slots may differ in number: surplus bank programs are dropped, surplus slots
  // keep what they hold.
  const std::size_t count = std::min(bank.size(), static_cast<std::size_t>(Programs().Count()));
  for (std::size_t p = 0; p < count; ++p) {
    TCustomVstProgram& program = Programs().Items(static_cast<int>(p));
    program.SetDisplayName(bank[p].name);
    for (std::size_t k = 0; k < bank[p].values.size(); ++k) {
      const auto index = static_cast<std::int32_t>(k);
      // The bank holds normalized values, and a value's position is its parameter index.
      program.SetParameter(index, NormalizedToParameter(index, bank[p].values[k]));
    }
  }
  // Applies the fresh values of the current program through the parameter handlers.
  SetCurrentProgram(CurrentProgram());
}
