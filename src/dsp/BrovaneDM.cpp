// The module's published methods, opening and closing, and its way to the editor.

#include "dsp/BrovaneDM.h"

#include "dsp/BrovaneDMEditor.h"
#include "platform/vcl/PublishedProperties.h"

#include <algorithm>

// Connects the module's handlers to the names under which they are published, builds and frees its
// filter chains, and reaches its editor. The class table pairs each name with a member function.
// Opening makes the chains before it loads the bank, and closing empties them again. The editor
// form comes from a registered factory and is later reached only through the TBrovaneEditorView
// interface, so this code needs no knowledge of the form's own class.
const vcl::TClass& TBrovaneDataModule::StaticClass() {
  using T = TBrovaneDataModule;
  using vcl::Method;
  // Built once, on the first call, and shared by every instance. The names are plain strings that
  // the compiler doesn't compare with the methods beside them, so renaming a method leaves its
  // published name unchanged.
  static const vcl::TClass info{
      "TBrovaneDataModule",
      &TVSTModule::StaticClass(),
      {},
      {
          Method("VSTModuleCreate", &T::VSTModuleCreate),
          Method("VSTModuleDestroy", &T::VSTModuleDestroy),
          Method("VSTModuleOpen", &T::VSTModuleOpen),
          Method("VSTModuleClose", &T::VSTModuleClose),
          Method("VSTModuleEditOpen", &T::VSTModuleEditOpen),
          Method("VSTModuleSampleRateChange", &T::VSTModuleSampleRateChange),
          Method("VSTModuleProcess", &T::VSTModuleProcess),
          Method("VSTModuleProcessDoubleReplacing", &T::VSTModuleProcessDoubleReplacing),
          Method("VSTModuleProcessMidi", &T::VSTModuleProcessMidi),
          Method("VSTModuleAfterProgramChange", &T::VSTModuleAfterProgramChange),
          Method("BrovaneDataModuleParameterProperties0ParameterChange",
                 &T::BrovaneDataModuleParameterProperties0ParameterChange),
          Method("BrovaneDataModuleParameterProperties1ParameterChange",
                 &T::BrovaneDataModuleParameterProperties1ParameterChange),
          Method("BrovaneDataModuleParameterProperties2ParameterChange",
                 &T::BrovaneDataModuleParameterProperties2ParameterChange),
          Method("BrovaneDataModuleParameterProperties3ParameterChange",
                 &T::BrovaneDataModuleParameterProperties3ParameterChange),
          Method("BrovaneDataModuleParameterProperties4ParameterChange",
                 &T::BrovaneDataModuleParameterProperties4ParameterChange),
          Method("BrovaneDataModuleParameterProperties5ParameterChange",
                 &T::BrovaneDataModuleParameterProperties5ParameterChange),
          Method("BrovaneDataModuleParameterProperties6ParameterChange",
                 &T::BrovaneDataModuleParameterProperties6ParameterChange),
          Method("BrovaneDataModuleParameterProperties7ParameterChange",
                 &T::BrovaneDataModuleParameterProperties7ParameterChange),
          Method("BrovaneDataModuleParameterProperties8ParameterChange",
                 &T::BrovaneDataModuleParameterProperties8ParameterChange),
          Method("BrovaneDataModuleParameterProperties9ParameterChange",
                 &T::BrovaneDataModuleParameterProperties9ParameterChange),
          Method("BrovaneDataModuleParameterProperties10ParameterChange",
                 &T::BrovaneDataModuleParameterProperties10ParameterChange),
          Method("BrovaneDataModuleParameterProperties11ParameterChange",
                 &T::BrovaneDataModuleParameterProperties11ParameterChange),
          Method("BrovaneDataModuleParameterProperties12ParameterChange",
                 &T::BrovaneDataModuleParameterProperties12ParameterChange),
          Method("BrovaneDataModuleParameterProperties13ParameterChange",
                 &T::BrovaneDataModuleParameterProperties13ParameterChange),
          Method("PhaseParameterChange", &T::PhaseParameterChange),
          Method("PhaseParameterDisplay", &T::PhaseParameterDisplay),
          Method("BrovaneDataModuleParameterProperties15CustomParameterDisplay",
                 &T::BrovaneDataModuleParameterProperties15CustomParameterDisplay),
      }};
  return info;
}

// Makes one chain per channel that has both an input and an output: 2 inputs and 1 output give 1
// chain, and a negative count gives none. The member is assigned only after CreateFilterChains has
// returned, so a failure there keeps the previous chains.
void TBrovaneDataModule::VSTModuleOpen(vcl::TObject*) {
  try {
    // Processing sees the chains only once every one of them is complete.
    FFilterChains = CreateFilterChains(
        static_cast<std::size_t>(std::max(std::min(numInputs(), numOutputs()), 0)));
    // Comes after the chains because loading applies the current program again, and its parameters
    // can only tune filters that exist. If the bank raises, the new chains remain in use.
    LoadFactoryBank();
  } catch (...) {
    // Whatever was set up before the failure stays as it is.
  }
}

// Destroying the chains also destroys the filters they own, so references obtained through
// FilterChains() to single chains end here.
void TBrovaneDataModule::VSTModuleClose(vcl::TObject*) {
  FFilterChains.clear();
}

// The factory is read once into a local, so the pointer tested is the one called even if another
// is registered meanwhile. With none registered, GUI keeps the value the caller gave it.
void TBrovaneDataModule::VSTModuleEditOpen(vcl::TObject*, vcl::TCustomForm*& GUI) {
  if (const TBrovaneEditorFactory factory = BrovaneEditorFactory()) GUI = factory(*this);
}

// Yields null when there is no form or when the form doesn't implement the view, so callers must
// test the result before each use.
TBrovaneEditorView* TBrovaneDataModule::EditorView() const {
  return dynamic_cast<TBrovaneEditorView*>(EditorForm());
}

void TBrovaneDataModule::VSTModuleAfterProgramChange(vcl::TObject*) {
  if (TBrovaneEditorView* editor = EditorView()) editor->ShowProgramNameOnLcd();
}
