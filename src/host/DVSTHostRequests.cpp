/*
 * Answers the requests that plug-ins send to the host, through a table indexed by opcode.
 * AnswerHostRequest checks the opcode's range and whether the entry needs a slot, then calls the
 * entry's function. Functions marked kSlot may therefore use the slot untested, while those marked
 * kHost must expect a nil one. Answers come from the host's fields, from the library-wide values
 * or from the slot's state and event handlers. An exception from a handler travels up to the
 * callback, which turns it into 0.
 */
#include "framework/DVSTOpcodes.h"
#include "host/DVSTHostFileSelector.h"
#include "host/DVSTHostRequest.h"
#include "host/DVSTHostShared.h"
#include "host/DVSTHostWindows.h"
#include "platform/os/message_box.h"
#include "platform/rtl/float_text.h"
#include "platform/rtl/rounding.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string_view>

namespace {

using R = THostRequest;

// The host's texts go into the plug-in's buffer of 64 bytes.
constexpr std::size_t kMaxHostTextLength = 63;
// Bounds the search for the closing zero in the plug-in's text; of a longer text only the first
// 255 characters are compared.
constexpr std::size_t kMaxCanDoLength = 255;
// The table runs from opcode 0 to audioMasterGetChunkFile, the highest one answered, so its size
// is one more than that.
constexpr std::size_t kRequestCount = audioMasterGetChunkFile + 1;

// Notifies and no more: an unassigned event is skipped, and the answer is 0 either way. Requests
// whose handler's result matters, such as PinConnected and VendorSpecific, call their event
// directly.
template <class Event, class... Args>
intptr_t Fire(const Event& event, Args... args) {
  if (event) event(args...);
  return 0;
}

intptr_t Nothing(const R&) {
  return 0;
}

// Puts the raw arguments on the screen: opcode 60 with index 1, value 2 and opt 3 reads "Check: 60
// - 1 - 2 - 3".
intptr_t CheckWarning(const R& r) {
  os::ShowMessageBox("Check: " + std::to_string(r.Opcode) + " - " + std::to_string(r.Index) +
                         " - " + std::to_string(r.Value) + " - " + rtl::FloatToStr(r.Opt),
                     "Warning", os::MessageBoxIcon::Warning);
  return 0;
}

// Cuts the text to fit and always closes it: 80 characters become 63 plus a zero at index 63,
// which fills the 64 bytes exactly. The answer is 0 even when the text was copied, so a plug-in
// has to look at its buffer.
intptr_t CopyHostText(const std::string& text, void* buffer) {
  if (!buffer) return 0;
  const std::size_t length = std::min(text.size(), kMaxHostTextLength);
  std::copy_n(text.data(), length, static_cast<char*>(buffer));
  static_cast<char*>(buffer)[length] = '\0';
  return 0;
}

// The flag and the event come first in either mode. Without ManageIdleAutomaticly that is all, and
// idling the editors is left to the event's handler; with it, the asking slot's editor gets its
// turn before the loop goes over the slots.
intptr_t Idle(const R& r) {
  r.Slot->NeedIdle = true;
  Fire(r.Slot->OnAudioMasterIdle, r.Slot);
  if (!r.Host.ManageIdleAutomaticly) return 0;
  if (r.Slot->EditVisible()) r.Slot->EditIdle();
  TVstPlugIns& slots = r.Host.VstPlugIns();
  for (int i = 0; i < slots.Count(); ++i)
    if (slots.Items(i).EditVisible()) slots.Items(i).EditIdle();
  return 0;
}

// Idle above serves the editors; this one calls the asking slot's own Idle, and does so before the
// request returns to the plug-in.
intptr_t NeedIdle(const R& r) {
  r.Slot->NeedIdle = true;
  Fire(r.Slot->OnAudioMasterNeedIdle, r.Slot);
  if (r.Host.ManageIdleAutomaticly) r.Slot->Idle();
  return 0;
}

intptr_t PinConnected(const R& r) {
  if (!r.Slot->OnAudioMasterPinConnected) return 0;
  // The interface counts 0 as connected and 1 as not, so the handler's true is turned into 0.
  // Without a handler every pin is reported as connected. A value of 0 asks about an input, any
  // other about an output, and the handler gets that as a bool.
  return r.Slot->OnAudioMasterPinConnected(r.Slot, r.Index, r.Value == 0) ? 0 : 1;
}

// Some plug-ins size their editors themselves and fight the host over it.
bool SizesItsOwnEditor(std::string vendor) {
  // Works on its own copy, so the slot's vendor string keeps its case. The unsigned char matters:
  // toupper is undefined for negative values, which plain chars above 127 can be.
  std::transform(vendor.begin(), vendor.end(), vendor.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return vendor.find("DASH") != std::string::npos || vendor.find("WUSIK") != std::string::npos;
}

// The index carries the width and the value the height. Both set the client area, so the form's
// borders come on top. The answer is 0, and nothing is resized, when the slot has no editor form
// or its vendor sizes editors itself.
intptr_t SizeWindow(const R& r) {
  vcl::TWinControl* const form = r.Slot->EditForm();
  if (!form || SizesItsOwnEditor(r.Slot->GetVendorString())) return 0;
  form->ClientWidth = r.Index;
  form->ClientHeight = static_cast<std::int32_t>(r.Value);
  return 1;
}

// A rate that is no number is not taken over.
intptr_t SetOutputSampleRate(const R& r) {
  if (!std::isfinite(r.Opt)) return 0;
  // This request is also served without a slot; the rate is then taken over with no event. With
  // one, the handler runs before the store and still finds the old rate in HostSampleRate.
  if (r.Slot) Fire(r.Slot->OnAudioMasterSetOutputSampleRate, r.Slot, r.Opt);
  HostSampleRate = r.Opt;
  return 0;
}

// The handler's own result goes back to the plug-in, 0 without a handler. The value is narrowed to
// 32 bits on the way, while the pointer passes whole.
intptr_t VendorSpecific(const R& r) {
  if (!r.Slot->OnVendorSpecific) return 0;
  return r.Slot->OnVendorSpecific(r.Opcode, r.Index, static_cast<std::int32_t>(r.Value), r.Ptr,
                                  r.Opt);
}

// Compared exactly, case included.
intptr_t CanDo(const R& r) {
  if (!r.Ptr) return 0;
  const std::string_view text(static_cast<const char*>(r.Ptr),
                              strnlen(static_cast<const char*>(r.Ptr), kMaxCanDoLength));
  const THostCanDos claimed = HostCanDos;
  // Looks for the text among all known can-dos first and only then asks whether it is claimed, so
  // a known but unclaimed text and an unknown one both answer 0.
  for (int i = 0; i < kHostCanDoCount; ++i) {
    const auto member = static_cast<THostCanDo>(i);
    if (HostCanDoText(member) == text) return claimed.Contains(member) ? 1 : 0;
  }
  return 0;
}

intptr_t GetPreviousPlug(const R&) {
  os::ShowMessageBox("This host does not chain plug-ins.", "Information",
                     os::MessageBoxIcon::Information);
  return 0;
}

// One row of the table. Answer is a plain function pointer, so the lambdas in the rows must not
// capture anything; what they need comes with the request.
struct TRequestEntry {
  std::int32_t Opcode;
  bool NeedsSlot;
  intptr_t (*Answer)(const R&);
};
// Values for NeedsSlot. An effect that asks for the VST version before any slot holds its record
// still gets it, because that row is kHost; a kSlot request from it would answer 0.
constexpr bool kSlot = true;
constexpr bool kHost = false;
// Request 5 is not part of the interface.
constexpr std::int32_t kUnnamedRequest = 5;

// A row's position is its opcode, so a row can be changed in place but not moved or left out; an
// opcode without an effect still needs its row, with Nothing. Tempo and sample rate are rounded
// with halves to even: a tempo of 120.5 becomes 120 and is answered as 1200000.
constexpr std::array<TRequestEntry, kRequestCount> kRequests{{
    // The integer argument, not opt, is the automated value.
    {audioMasterAutomate, kSlot,
     [](const R& r) {
       return Fire(r.Slot->OnAudioMasterAutomate, r.Slot, r.Index,
                   static_cast<std::int32_t>(r.Value));
     }},
    {audioMasterVersion, kHost, [](const R&) -> intptr_t { return HostVstVersion; }},
    {audioMasterCurrentId, kSlot, [](const R& r) { return r.Slot->Identify(); }},
    {audioMasterIdle, kSlot, &Idle},
    {audioMasterPinConnected, kSlot, &PinConnected},
    {kUnnamedRequest, kHost, &CheckWarning},
    {audioMasterWantMidi, kSlot,
     [](const R& r) { return Fire(r.Slot->OnAudioMasterWantMidi, r.Slot); }},
    // The record as it stands, whatever fields are asked for.
    {audioMasterGetTime, kHost,
     [](const R& r) { return reinterpret_cast<intptr_t>(&r.Host.VstTimeInfo().Record()); }},
    {audioMasterProcessEvents, kSlot,
     [](const R& r) {
       // The handler receives the plug-in's pointer as it came, so it has to expect nil.
       return Fire(r.Slot->OnProcessEvents, r.Slot, static_cast<TVstEvents*>(r.Ptr));
     }},
    {audioMasterSetTime, kHost, &Nothing},
    // Whole beats per minute, times 10000.
    {audioMasterTempoAt, kHost,
     [](const R&) -> intptr_t { return rtl::RoundHalfEven64(HostTempo) * 10000; }},
    {audioMasterGetNumAutomatableParameters, kHost,
     [](const R& r) -> intptr_t { return r.Host.NumAutomatableParameters; }},
    {audioMasterGetParameterQuantization, kHost,
     [](const R& r) -> intptr_t { return r.Value == -1 ? r.Host.ParameterQuantization : 0; }},
    {audioMasterIOChanged, kSlot,
     [](const R& r) { return Fire(r.Slot->OnAudioMasterIOChanged, r.Slot); }},
    {audioMasterNeedIdle, kSlot, &NeedIdle},
    {audioMasterSizeWindow, kSlot, &SizeWindow},
    {audioMasterGetSampleRate, kHost,
     [](const R&) -> intptr_t { return rtl::RoundHalfEven64(HostSampleRate); }},
    {audioMasterGetBlockSize, kHost, [](const R&) -> intptr_t { return HostBlockSize; }},
    {audioMasterGetInputLatency, kHost, [](const R& r) -> intptr_t { return r.Host.LatencyInput; }},
    {audioMasterGetOutputLatency, kHost,
     [](const R& r) -> intptr_t { return r.Host.LatencyOutput; }},
    {audioMasterGetPreviousPlug, kHost, &GetPreviousPlug},
    {audioMasterGetNextPlug, kHost, &Nothing},
    {audioMasterWillReplaceOrAccumulate, kSlot,
     [](const R& r) -> intptr_t { return static_cast<intptr_t>(r.Slot->ReplaceOrAccumulate); }},
    {audioMasterGetCurrentProcessLevel, kSlot,
     [](const R& r) -> intptr_t { return static_cast<intptr_t>(r.Slot->CurrentProcessLevel); }},
    {audioMasterGetAutomationState, kSlot,
     [](const R& r) -> intptr_t { return static_cast<intptr_t>(r.Slot->AutomationState); }},
    {audioMasterOfflineStart, kSlot,
     [](const R& r) { return Fire(r.Slot->OnAudioMasterOfflineStart, r.Slot); }},
    {audioMasterOfflineRead, kSlot,
     [](const R& r) {
       // As with the events, the task record is handed on unchecked and stays the plug-in's.
       return Fire(r.Slot->OnAudioMasterOfflineRead, r.Slot, static_cast<TVstOfflineTask*>(r.Ptr));
     }},
    {audioMasterOfflineWrite, kSlot,
     [](const R& r) {
       return Fire(r.Slot->OnAudioMasterOfflineWrite, r.Slot, static_cast<TVstOfflineTask*>(r.Ptr));
     }},
    {audioMasterOfflineGetCurrentPass, kSlot,
     [](const R& r) { return Fire(r.Slot->OnAudioMasterOfflineGetCurrentPass, r.Slot); }},
    {audioMasterOfflineGetCurrentMetaPass, kSlot,
     [](const R& r) { return Fire(r.Slot->OnAudioMasterOfflineGetCurrentMetaPass, r.Slot); }},
    {audioMasterSetOutputSampleRate, kHost, &SetOutputSampleRate},
    {audioMasterGetOutputSpeakerArrangement, kHost, &Nothing},
    {audioMasterGetVendorString, kHost,
     [](const R& r) { return CopyHostText(r.Host.VendorString, r.Ptr); }},
    {audioMasterGetProductString, kHost,
     [](const R& r) { return CopyHostText(r.Host.ProductString, r.Ptr); }},
    {audioMasterGetVendorVersion, kHost,
     [](const R& r) -> intptr_t { return r.Host.VendorVersion; }},
    {audioMasterVendorSpecific, kSlot, &VendorSpecific},
    {audioMasterSetIcon, kHost, &Nothing},
    {audioMasterCanDo, kHost, &CanDo},
    {audioMasterGetLanguage, kHost,
     [](const R& r) -> intptr_t { return static_cast<intptr_t>(r.Host.Language); }},
    {audioMasterOpenWindow, kHost,
     [](const R& r) { return OpenPlugInWindow(r.Host, static_cast<const TVstWindow*>(r.Ptr)); }},
    {audioMasterCloseWindow, kHost, &Nothing},
    {audioMasterGetDirectory, kHost,
     [](const R& r) { return reinterpret_cast<intptr_t>(r.Host.PlugInDir.c_str()); }},
    {audioMasterUpdateDisplay, kSlot,
     [](const R& r) { return Fire(r.Slot->OnAudioMasterUpdateDisplay, r.Slot); }},
    {audioMasterBeginEdit, kSlot,
     [](const R& r) { return Fire(r.Slot->OnAudioMasterBeginEdit, r.Slot, r.Index); }},
    {audioMasterEndEdit, kSlot,
     [](const R& r) { return Fire(r.Slot->OnAudioMasterEndEdit, r.Slot, r.Index); }},
    {audioMasterOpenFileSelector, kHost,
     [](const R& r) { return OpenFileSelector(r.Host, static_cast<TVstFileSelect*>(r.Ptr)); }},
    {audioMasterCloseFileSelector, kHost,
     [](const R& r) { return CloseFileSelector(static_cast<TVstFileSelect*>(r.Ptr)); }},
    {audioMasterEditFile, kHost, &Nothing},
    {audioMasterGetChunkFile, kHost, &Nothing},
}};

// Checks that each row sits at the index of its opcode. A missing row is caught as well: the array
// fills up with zeroed rows at the end, whose opcode 0 does not match their index.
constexpr bool InOpcodeOrder() {
  for (std::size_t i = 0; i < kRequests.size(); ++i)
    if (kRequests[i].Opcode != static_cast<std::int32_t>(i)) return false;
  return true;
}
// AnswerHostRequest indexes without comparing opcodes, so a misplaced row would answer the wrong
// request; this stops the build instead.
static_assert(InOpcodeOrder());

} // namespace

// Opcodes are compared as unsigned numbers, so negative ones are unknown as well.
intptr_t AnswerHostRequest(const THostRequest& request) {
  // An opcode of -1 becomes 4294967295 and fails the range check below, which one comparison then
  // covers at both ends.
  const auto opcode = static_cast<std::uint32_t>(request.Opcode);
  if (opcode >= kRequests.size()) return CheckWarning(request);
  const TRequestEntry& entry = kRequests[opcode];
  // Answers quietly, unlike an unknown opcode: a request from an effect that no slot drives is no
  // reason for a message box.
  if (entry.NeedsSlot && !request.Slot) return 0;
  return entry.Answer(request);
}
