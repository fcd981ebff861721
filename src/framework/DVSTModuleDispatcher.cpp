// The opcodes that a host sends through the effect record's dispatcher. Each opcode has its
// answer in a table; an opcode outside it answers 0 and does nothing.

#include "framework/DVSTModuleOpcodeAnswers.h"

const TCustomVSTModule::TOpcodeAnswers::TTable& TCustomVSTModule::TOpcodeAnswers::Table() {
  static const TTable table = [] {
    TTable answers;
    answers.fill([](M&, const R&) -> intptr_t { return 0; }); // effEditDraw .. effEditKey
    AddStream(answers);
    AddPrograms(answers);
    AddEditor(answers);
    AddIdentity(answers);
    return answers;
  }();
  return table;
}

// Exceptions from the operations and events pass to the caller; only the key requests catch
// their own.
intptr_t TCustomVSTModule::Dispatcher(std::int32_t opcode, std::int32_t index, intptr_t value,
                                      void* ptr, float opt) {
  if (OnDispatcher) OnDispatcher(this, opcode);
  if (opcode < 0 || opcode >= kDispatcherOpcodeCount) return 0;
  return TOpcodeAnswers::Table()[opcode](*this, {index, value, ptr, opt});
}
