/*
 * Turns the slot's requests into opcode calls on the plug-in's dispatcher. Every request ends in
 * CallDispatcher; those that return text get there through AskText, mostly by way of TextAnswer.
 * Many requests are sent only while FActive is set and otherwise give a neutral answer such as -1
 * or an empty string. Editor calls depend on FEditVisible instead, which EditOpen sets from the
 * plug-in's answer.
 */
#include "host/DVSTPlugIn.h"

#include "framework/DVSTOpcodes.h"
#include "platform/rtl/fpu.h"

#include <array>
#include <cstring>

namespace {

// Text answers come back in a fresh buffer of this size.
constexpr std::size_t kTextBufferSize = 255;

} // namespace

// A missing effect, a missing dispatcher and an exception caught here all come back as 0, so
// callers cannot tell them from a plug-in that answers 0.
intptr_t TVstPlugIn::CallDispatcher(std::int32_t opcode, std::int32_t index, intptr_t value,
                                    void* ptr, double opt) const {
  try {
    rtl::ResetFpu();
    if (!Effect || !Effect->dispatcher) return 0;
    return Effect->dispatcher(Effect, opcode, index, value, ptr, static_cast<float>(opt));
  } catch (...) {
    return 0;
  }
}

intptr_t TVstPlugIn::AskText(std::int32_t opcode, std::int32_t index, std::string& text) const {
  // Cleared, so that a plug-in that writes no terminating zero still leaves a text behind.
  std::array<char, kTextBufferSize> buffer{};
  const intptr_t answer = CallDispatcher(opcode, index, 0, buffer.data());
  // The length is bounded by the buffer, so 255 characters without a terminating zero give a text
  // of 255.
  text.assign(buffer.data(), strnlen(buffer.data(), buffer.size()));
  return answer;
}

// Real plug-ins answer program and parameter texts with 0 or 1 alike, so their texts are kept
// whatever the answer; the vendor and the product report success with anything but 0.
std::string TVstPlugIn::TextAnswer(std::int32_t opcode, std::int32_t index,
                                   bool answerMatters) const {
  std::string text;
  if (!FActive) return text;
  // AskText stands on the left of the "or" so that it runs in either case; the other way round, a
  // text whose answer does not matter would never be fetched.
  const bool succeeded = AskText(opcode, index, text) != 0 || !answerMatters;
  return succeeded ? text : std::string();
}

std::int32_t TVstPlugIn::GetProgramNr() const {
  // -1 marks an inactive slot, since 0 is a valid program number.
  return FActive ? static_cast<std::int32_t>(CallDispatcher(effGetProgram)) : -1;
}

void TVstPlugIn::SetProgramNr(std::int32_t value) {
  if (FActive) CallDispatcher(effSetProgram, 0, value);
}

std::string TVstPlugIn::GetProgramName() const {
  return TextAnswer(effGetProgramName, 0, false);
}

void TVstPlugIn::SetProgramName(const std::string& value) {
  if (FActive) CallDispatcher(effSetProgramName, 0, 0, const_cast<char*>(value.c_str()));
}

std::string TVstPlugIn::GetParamLabel(std::int32_t index) const {
  return TextAnswer(effGetParamLabel, index, false);
}

std::string TVstPlugIn::GetParamDisplay(std::int32_t index) const {
  return TextAnswer(effGetParamDisplay, index, false);
}

std::string TVstPlugIn::GetParamName(std::int32_t index) const {
  return TextAnswer(effGetParamName, index, false);
}

// Not tied to FActive: for an effect record that was already there, Open sends the sample rate,
// block size and bypass before it sets the flag.
intptr_t TVstPlugIn::SetSampleRate(double value) const {
  return CallDispatcher(effSetSampleRate, 0, 0, nullptr, value);
}

intptr_t TVstPlugIn::SetBlockSize(std::int32_t value) const {
  return CallDispatcher(effSetBlockSize, 0, value);
}

intptr_t TVstPlugIn::MainsChanged(bool on) const {
  return CallDispatcher(effMainsChanged, 0, on ? 1 : 0);
}

void TVstPlugIn::EditGetRect(ERect& rect) const {
  // The plug-in answers with a pointer to a rectangle of its own, which is copied; if it gives
  // none, rect keeps the caller's values.
  ERect* answered = nullptr;
  if (FActive) CallDispatcher(effEditGetRect, 0, 0, &answered);
  if (answered) rect = *answered;
}

void TVstPlugIn::EditOpen(void* parentWindow) {
  // Only an answer above 0 counts as open; after any other, EditIdle and EditClose send nothing.
  FEditVisible = CallDispatcher(effEditOpen, 0, 0, parentWindow) > 0;
}

void TVstPlugIn::EditClose() {
  if (FEditVisible) CallDispatcher(effEditClose);
  // Cleared after the call, so that a second close does not reach the plug-in.
  FEditVisible = false;
}

intptr_t TVstPlugIn::EditIdle() const {
  return FEditVisible ? CallDispatcher(effEditIdle) : 0;
}

intptr_t TVstPlugIn::Identify() const {
  return CallDispatcher(effIdentify);
}

// The plug-in points data at its chunk and returns the size in bytes. A failed call may leave data
// untouched, so WriteChunkProgram sets it to null first and checks it afterwards. The index is 1
// for a single program, 0 for the whole bank.
intptr_t TVstPlugIn::GetChunk(void*& data, bool isPreset) const {
  return CallDispatcher(effGetChunk, isPreset ? 1 : 0, 0, &data);
}

intptr_t TVstPlugIn::SetChunk(const void* data, intptr_t byteSize, bool isPreset) const {
  return CallDispatcher(effSetChunk, isPreset ? 1 : 0, byteSize, const_cast<void*>(data));
}

intptr_t TVstPlugIn::GetPlugCategory() const {
  return FActive ? CallDispatcher(effGetPlugCategory) : -1;
}

intptr_t TVstPlugIn::SetBlockSizeAndSampleRate(std::int32_t blockSize, float sampleRate) const {
  return CallDispatcher(effSetBlockSizeAndSampleRate, 0, blockSize, nullptr, sampleRate);
}

intptr_t TVstPlugIn::SetBypass(bool on) const {
  return CallDispatcher(effSetBypass, 0, on ? 1 : 0);
}

std::string TVstPlugIn::GetVendorString() const {
  return TextAnswer(effGetVendorString, 0, true);
}

std::string TVstPlugIn::GetProductString() const {
  return TextAnswer(effGetProductString, 0, true);
}

intptr_t TVstPlugIn::GetVendorVersion() const {
  return FActive ? CallDispatcher(effGetVendorVersion) : -1;
}

intptr_t TVstPlugIn::CanDo(const std::string& text) const {
  return CallDispatcher(effCanDo, 0, 0, const_cast<char*>(text.c_str()));
}

intptr_t TVstPlugIn::Idle() const {
  // NeedIdle gates this call, and Open clears it, so a newly opened plug-in gets no idle calls
  // until it is set again.
  return NeedIdle ? CallDispatcher(effIdle) : 0;
}

intptr_t TVstPlugIn::GetVstVersion() const {
  return FActive ? CallDispatcher(effGetVstVersion) : -1;
}

intptr_t TVstPlugIn::GetNextShellPlugin(std::string& name) const {
  if (!FActive) return 0;
  std::string next;
  const intptr_t id = AskText(effShellGetNextPlugin, 0, next);
  // An id of 0 ends the list, and name then keeps the last sub-plug-in's name.
  // EnumerateShellPlugins loops until that 0, which an inactive slot gives at once.
  if (id != 0) name = next;
  return id;
}
