// A plug-in that says anything through its record, its answers and its requests to the host,
// driven by the host component as the front end drives it. It hands the host only memory that
// is there: texts within the host's buffer, chunks no longer than it holds.

#include "fuzz_input.h"
#include "fuzz_target.h"

#include "framework/DVSTOpcodes.h"
#include "host/DVSTHost.h"
#include "host/DVSTHostShared.h"
#include "platform/rtl/exception.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace {

constexpr int kMaxOperations = 32;
// The host's text buffers hold this many bytes.
constexpr std::size_t kTextBufferSize = 255;

class THostilePlugIn {
public:
  explicit THostilePlugIn(TFuzzInput& input) : input_(input) {
    record_.magic = PackFourChars('V', 's', 't', 'P');
    record_.dispatcher = &DispatcherProc;
    record_.setParameter = [](AEffect*, std::int32_t, float) {};
    record_.getParameter = [](AEffect* e, std::int32_t) { return Of(e).input_.Take<float>(); };
    record_.process = &ProcessProc;
    record_.processReplacing = &ProcessProc;
    record_.processDoubleReplacing = [](AEffect* e, double**, double**, std::int32_t) {
      Of(e).AskHost();
    };
    TakeCounts();
    record_.flags = input.Take<std::int32_t>();
    record_.uniqueID = input.Take<std::int32_t>();
    record_.version = input.Take<std::int32_t>();
    record_.object = this;
  }

  AEffect* Effect() { return &record_; }

private:
  // A plug-in may change its counts at any time, and tell the host or not.
  void TakeCounts() {
    record_.numPrograms = input_.Take<std::int32_t>();
    record_.numParams = input_.Take<std::int32_t>();
    record_.numInputs = input_.Take<std::int32_t>();
    record_.numOutputs = input_.Take<std::int32_t>();
  }

  static THostilePlugIn& Of(AEffect* effect) {
    return *static_cast<THostilePlugIn*>(effect->object);
  }

  static intptr_t VSTCALLBACK DispatcherProc(AEffect* effect, std::int32_t opcode, std::int32_t,
                                             intptr_t, void* ptr, float) {
    return Of(effect).Dispatch(opcode, ptr);
  }

  static void VSTCALLBACK ProcessProc(AEffect* effect, float** inputs, float** outputs,
                                      std::int32_t frames) {
    // Only the pins that the host must have given, as many frames as it said.
    const auto pins = std::min(effect->numInputs, effect->numOutputs);
    Of(effect).AskHost();
    for (std::int32_t c = 0; c < pins; ++c)
      for (std::int32_t i = 0; i < frames; ++i) outputs[c][i] = inputs[c][i];
  }

  intptr_t Dispatch(std::int32_t opcode, void* ptr) {
    AskHost();
    const auto answer = static_cast<intptr_t>(input_.Take<std::int32_t>());
    switch (opcode) {
    case effGetProgramName:
    case effGetParamLabel:
    case effGetParamDisplay:
    case effGetParamName:
    case effGetVendorString:
    case effGetProductString:
    case effShellGetNextPlugin:
    case effGetEffectName: {
      // Any bytes, terminated or not.
      const auto text = input_.TakeBytes(input_.Take<std::uint8_t>() % (kTextBufferSize + 1));
      if (ptr && !text.empty()) std::memcpy(ptr, text.data(), text.size());
      return answer;
    }
    case effGetChunk: {
      const auto bytes = input_.TakeBytes(input_.Take<std::uint16_t>());
      chunk_.assign(bytes.begin(), bytes.end());
      const bool nil = (answer & 1) != 0;
      if (ptr) *static_cast<void**>(ptr) = nil ? nullptr : chunk_.data();
      // Without data the plug-in may claim any size; with data at most what it holds.
      return nil ? answer : std::min<intptr_t>(answer, static_cast<intptr_t>(chunk_.size()));
    }
    case effEditGetRect:
      rect_ = input_.Take<ERect>();
      if (ptr) *static_cast<ERect**>(ptr) = (answer & 1) ? nullptr : &rect_;
      return answer;
    default:
      return answer;
    }
  }

  // Now and then new counts, or a request to the host with anything in it but pointers to
  // structures.
  void AskHost() {
    const auto choice = input_.Take<std::uint8_t>();
    if (choice == 0xFF) TakeCounts();
    if ((choice & 7) != 0) return;
    const auto opcode = static_cast<std::int32_t>(input_.Take<std::int8_t>());
    const auto index = input_.Take<std::int32_t>();
    const auto value = static_cast<intptr_t>(input_.Take<std::int32_t>());
    const auto opt = input_.Take<float>();
    std::array<char, 256> text{};
    const auto bytes = input_.TakeBytes(text.size() - 1);
    std::copy(bytes.begin(), bytes.end(), text.begin());
    const bool structure = opcode == audioMasterProcessEvents || opcode == audioMasterOpenWindow ||
                           opcode == audioMasterOpenFileSelector ||
                           opcode == audioMasterCloseFileSelector;
    void* ptr = structure || (index & 1) ? nullptr : text.data();
    HostCallback(&record_, opcode, index, value, ptr, opt);
  }

  TFuzzInput& input_;
  AEffect record_{};
  std::vector<std::uint8_t> chunk_;
  ERect rect_{};
};

void Operate(TVstPlugIn& slot, std::uint8_t operation, std::int32_t index) {
  switch (operation % 12) {
  case 0:
    slot.SetActive(!slot.Active());
    break;
  case 1:
    (void)slot.GetProgramName();
    break;
  case 2:
    (void)slot.GetParamName(index);
    (void)slot.GetParamLabel(index);
    (void)slot.GetParamDisplay(index);
    break;
  case 3:
    (void)slot.GetVendorString();
    (void)slot.GetProductString();
    break;
  case 4: {
    vcl::TMemoryStream stream;
    slot.SaveProgramToStream(stream);
    break;
  }
  case 5: {
    ERect rect{};
    slot.EditGetRect(rect);
    break;
  }
  case 6: {
    TArrayOfSingleArray buffers(2, TSingleArray(32, 0.5f));
    slot.ProcessReplacing(buffers, buffers, 32);
    slot.Process(buffers, buffers, 32);
    break;
  }
  case 7: {
    TArrayOfDoubleArray buffers(2, TDoubleArray(32, 0.5));
    slot.ProcessDoubleReplacing(buffers, buffers, 32);
    break;
  }
  case 8: {
    std::string name;
    (void)slot.GetNextShellPlugin(name);
    break;
  }
  case 9:
    slot.SetParameter(index, slot.GetParameter(index));
    break;
  case 10: {
    void* data = nullptr;
    (void)slot.GetChunk(data, (index & 1) != 0);
    break;
  }
  default:
    (void)slot.Idle();
    (void)slot.EditIdle();
    (void)slot.GetProgramNr();
    break;
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TFuzzInput input({data, size});
  THostilePlugIn plugin(input);
  vcl::TOwnedPtr<TVstHost> host(vcl::Create<TVstHost>(nullptr));
  host->VstPlugIns().Add();
  TVstPlugIn& slot = host->GetVstPlugIn(0);
  slot.Effect = plugin.Effect();
  for (int i = 0; i < kMaxOperations && !input.Empty(); ++i) {
    const auto operation = input.Take<std::uint8_t>();
    const auto index = input.Take<std::int32_t>();
    try {
      Operate(slot, operation, index);
    } catch (const rtl::Exception&) {
    }
  }
  try {
    slot.SetActive(false);
  } catch (const rtl::Exception&) {
  }
  return 0;
}
