#include "dsp/BrovaneDMEditor.h"

#include <atomic>

namespace {
// Registered at load time, read on whichever thread opens an editor.
std::atomic<TBrovaneEditorFactory> registeredFactory = nullptr;
} // namespace

void RegisterBrovaneEditorFactory(TBrovaneEditorFactory factory) {
  registeredFactory.store(factory, std::memory_order_relaxed);
}

TBrovaneEditorFactory BrovaneEditorFactory() {
  return registeredFactory.load(std::memory_order_relaxed);
}
