#pragma once

// The dispatcher's table of answers, one per opcode, filled by subject in the
// DVSTModuleOpcodes*.cpp files. Only the module's own sources include this.

#include "framework/DVSTModuleBase.h"

#include <array>
#include <utility>

struct TCustomVSTModule::TOpcodeAnswers {
  struct TRequest {
    std::int32_t index;
    intptr_t value;
    void* ptr;
    float opt;
  };
  using M = TCustomVSTModule;
  using R = TRequest;
  using TAnswer = intptr_t (*)(M& module, const R& request);
  using TTable = std::array<TAnswer, kDispatcherOpcodeCount>;

  static const TTable& Table();
  static void AddStream(TTable& t);
  static void AddPrograms(TTable& t);
  static void AddEditor(TTable& t);
  static void AddIdentity(TTable& t);

  // A Boolean answers 1 or 0.
  static intptr_t Bool(bool value) { return value ? 1 : 0; }
  // The host's value argument where the module takes a 32-bit one.
  static std::int32_t Int32(intptr_t value) { return static_cast<std::int32_t>(value); }
  // An event answers 1 when it is assigned and fired, 0 otherwise.
  template <class Event, class... Args>
  static intptr_t Fire(const Event& event, Args&&... args) {
    if (!event) return 0;
    event(std::forward<Args>(args)...);
    return 1;
  }
};
