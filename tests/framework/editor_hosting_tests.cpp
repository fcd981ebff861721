/*
 * Drives a module's editor through the opcodes a host sends and checks the window that results.
 * The fixture's OnEditOpen hands the module a counting form, opening places it inside a host
 * window, and idle and close calls then act on it. Counters for frees, repaints, idles and closes
 * show which steps ran and how often. Two parameterized suites follow: one lists what marks the
 * editor for repainting, the other checks which parameter values are announced when an editor
 * opens.
 */
#include "fixtures/BareModule.h"

#include "framework/DVSTOpcodes.h"
#include "platform/os/window.h"
#include "platform/vcl/CustomForm.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// An editor form that counts its repaint requests and tells when it is freed.
class TCountingForm : public vcl::TCustomForm {
public:
  TCountingForm(int* frees, int* invalidations)
      : vcl::TCustomForm(nullptr), frees_(frees), invalidations_(invalidations) {
    BorderStyle = vcl::TFormBorderStyle::bsNone;
    // The tests below expect this size again in the window bounds and in the editor rectangle.
    ClientWidth = 653;
    ClientHeight = 262;
  }
  ~TCountingForm() override { ++*frees_; }
  void Invalidate() override {
    ++*invalidations_;
    vcl::TCustomForm::Invalidate();
  }

private:
  int* frees_;
  int* invalidations_;
};

// A module with the editor flag whose OnEditOpen hands over a new counting form, driven through
// its effect record, and a top-level window for the editor to sit in.
class EditorHosting : public ::testing::Test {
protected:
  explicit EditorHosting(int programs = 1, int parameters = 17)
      : Module(NewModule(programs, parameters, {TEffFlag::effFlagsHasEditor})),
        Host(vcl::Create<vcl::TCustomForm>(nullptr)) {
    // The module takes ownership of the form, and Forms keeps plain pointers to it. An entry must
    // not be dereferenced once its form has been closed or replaced.
    Module->OnEditOpen = [this](vcl::TObject* Sender, vcl::TCustomForm*& GUI) {
      EXPECT_EQ(Sender, Module.get());
      Forms.push_back(new TCountingForm(&Frees, &Invalidations));
      GUI = Forms.back();
    };
    Module->OnEditIdle = [this](vcl::TObject*) { ++Idles; };
    Module->OnEditClose = [this](vcl::TObject*) { ++Closes; };
  }

  // Calls through the function pointer in the effect record, as a host does, so the routing of
  // each opcode is exercised along with the module's method.
  intptr_t Dispatch(std::int32_t opcode, void* ptr = nullptr, std::int32_t index = 0,
                    intptr_t value = 0) {
    AEffect* effect = Module->GetEffect();
    return effect->dispatcher(effect, opcode, index, value, ptr, 0);
  }
  intptr_t Open() { return Dispatch(effEditOpen, Host->Handle()); }

  TModulePtr Module;
  vcl::TOwnedPtr<vcl::TCustomForm> Host;
  std::vector<TCountingForm*> Forms; // owned by the module
  int Frees = 0;
  int Invalidations = 0;
  int Idles = 0;
  int Closes = 0;
};

TEST_F(EditorHosting, WithoutAFormNothingOpens) {
  Module->OnEditOpen = nullptr;
  EXPECT_EQ(Open(), 0);
  EXPECT_EQ(Module->EditorForm(), nullptr);

  // A handler that leaves GUI untouched counts the same as no handler: opening answers 0 and no
  // form is kept.
  Module->OnEditOpen = [](vcl::TObject*, vcl::TCustomForm*&) {};
  EXPECT_EQ(Open(), 0);
  EXPECT_EQ(Module->EditorForm(), nullptr);
  ERect* rect = nullptr;
  EXPECT_EQ(Dispatch(effEditGetRect, &rect), 0);
}

TEST_F(EditorHosting, TheFormBecomesABorderlessChildAtTheTopLeftCorner) {
  ASSERT_EQ(Open(), 1);
  ASSERT_EQ(Module->EditorForm(), Forms.at(0));
  vcl::TCustomForm& form = *Forms[0];
  EXPECT_TRUE(form.Visible);
  EXPECT_EQ(form.BorderStyle, vcl::TFormBorderStyle::bsNone);
  EXPECT_EQ(form.GetParentWindow(), Host->Handle());
  EXPECT_EQ(os::WindowParent(form.Handle()), Host->Handle());
  EXPECT_TRUE(os::IsWindowShown(form.Handle()));
  const os::WindowRect bounds = os::WindowBounds(form.Handle());
  EXPECT_EQ(bounds.left, 0);
  EXPECT_EQ(bounds.top, 0);
  EXPECT_EQ(bounds.width, 653);
  EXPECT_EQ(bounds.height, 262);
  // Opening itself asks for one repaint. The idle test starts counting from this 1.
  EXPECT_EQ(Invalidations, 1);

  // The host passes the address of its own pointer, and the module points it at a rectangle.
  // Without a form the same call answers 0.
  ERect* rect = nullptr;
  EXPECT_EQ(Dispatch(effEditGetRect, &rect), 1);
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(rect->right - rect->left, 653);
  EXPECT_EQ(rect->bottom - rect->top, 262);
}

TEST_F(EditorHosting, OpeningAgainWithoutClosingReplacesTheFirstForm) {
  ASSERT_EQ(Open(), 1);
  // The handle has to be read now, because the second opening frees this form and Forms.at(0) then
  // dangles.
  const os::WindowHandle first = Forms.at(0)->Handle();
  ASSERT_EQ(Open(), 1);
  EXPECT_EQ(Frees, 1);
  // Replacing a form runs the close handler too, although the host sent no effEditClose.
  EXPECT_EQ(Closes, 1);
  EXPECT_EQ(Module->EditorForm(), Forms.at(1));
  EXPECT_FALSE(os::IsWindowShown(first));
  EXPECT_EQ(os::WindowParent(Forms[1]->Handle()), Host->Handle());
}

// The close handler fires for each effEditClose, even when no form is left, while the form itself
// is freed just once.
TEST_F(EditorHosting, ClosingTwiceFreesOnceAndTellsTwice) {
  ASSERT_EQ(Open(), 1);
  Dispatch(effEditClose);
  Dispatch(effEditClose);
  EXPECT_EQ(Frees, 1);
  EXPECT_EQ(Closes, 2);
  EXPECT_EQ(Module->EditorForm(), nullptr);
}

TEST_F(EditorHosting, TheModuleFreesAFormStillOpen) {
  ASSERT_EQ(Open(), 1);
  Module.reset();
  EXPECT_EQ(Frees, 1);
}

// Opening leaves no update pending, so the first idle does nothing. A parameter change sets the
// mark, and the next idle fires OnEditIdle, repaints and clears it, which leaves the idle after
// that with nothing to do.
TEST_F(EditorHosting, IdleRepaintsOncePerChange) {
  ASSERT_EQ(Open(), 1);
  Dispatch(effEditIdle);
  EXPECT_EQ(Idles, 0);
  EXPECT_EQ(Invalidations, 1); // the opening's own

  AEffect* effect = Module->GetEffect();
  effect->setParameter(effect, 3, 0.75f);
  Dispatch(effEditIdle);
  EXPECT_EQ(Idles, 1);
  EXPECT_EQ(Invalidations, 2);
  EXPECT_FALSE(Module->EditorNeedsUpdate());
  Dispatch(effEditIdle);
  EXPECT_EQ(Idles, 1);
  EXPECT_EQ(Invalidations, 2);
}

// Without a form, idle neither calls the handler nor clears the mark, so the change is not lost.
TEST_F(EditorHosting, IdleWithoutAFormLeavesTheChangePending) {
  Module->RequestEditorUpdate();
  Dispatch(effEditIdle);
  EXPECT_EQ(Idles, 0);
  EXPECT_TRUE(Module->EditorNeedsUpdate());
}

struct TUpdateCause {
  const char* name;
  // A plain function pointer is enough, since the lambdas in the table capture nothing.
  void (*cause)(TCustomVSTModule& module);
};

class EditorUpdates : public EditorHosting, public ::testing::WithParamInterface<TUpdateCause> {
protected:
  // Two programs and three parameters make program 1 and parameter 1 valid targets for the causes
  // below.
  EditorUpdates() : EditorHosting(2, 3) {}
};

TEST_P(EditorUpdates, MarkTheEditorForRepainting) {
  ASSERT_EQ(Open(), 1);
  // Starts from a cleared mark, so that the cause under test is the one that sets it.
  Dispatch(effEditIdle);
  ASSERT_FALSE(Module->EditorNeedsUpdate());
  GetParam().cause(*Module);
  EXPECT_TRUE(Module->EditorNeedsUpdate());
}

const TUpdateCause kUpdateCauses[] = {
    {"ParameterChange", [](TCustomVSTModule& m) { m.SetParameter(1, 0.5f); }},
    {"ProgramChange", [](TCustomVSTModule& m) { m.SetCurrentProgram(1); }},
    {"Rename", [](TCustomVSTModule& m) { m.SetCurrentProgramName("Renamed"); }},
    {"ChunkLoad",
     [](TCustomVSTModule& m) {
       // Chunk mode has to be on before the chunk is handed over. The editor flag is named again
       // so that the set holds both.
       m.SetFlags({TEffFlag::effFlagsHasEditor, TEffFlag::effFlagsProgramChunks});
       // Eight zero bytes are four for each of the fixture's two programs.
       const std::vector<std::byte> bank(8); // two empty program chunks
       m.SetChunk(bank.data(), static_cast<std::int32_t>(bank.size()), false);
     }},
    {"Request", [](TCustomVSTModule& m) { m.RequestEditorUpdate(); }},
};

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Causes, EditorUpdates, ::testing::ValuesIn(kUpdateCauses),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

struct TOpeningChangesCase {
  const char* name;
  int programs;
  bool chunkMode;
  bool handler;
  // Also the length of the index list the test expects: 17 means the indices 0 to 16 in order.
  int expected; // changes announced
};

class EditorOpeningChanges : public ::testing::TestWithParam<TOpeningChangesCase> {};

// A new editor hears of every stored value once, in index order.
TEST_P(EditorOpeningChanges, AnnounceEveryStoredValue) {
  const TOpeningChangesCase& c = GetParam();
  // The module frees its form last, and the form counts into these.
  int frees = 0;
  int invalidations = 0;
  TEffFlags flags{TEffFlag::effFlagsHasEditor};
  if (c.chunkMode) flags.Include(TEffFlag::effFlagsProgramChunks);
  TModulePtr module = NewModule(c.programs, 17, flags);
  // Each parameter gets a value of its own, exact in float, such as 5 / 32 = 0.15625 for index 5,
  // so a value announced under the wrong index shows up. The handler is attached later and does
  // not hear these calls.
  for (int i = 0; i < 17; ++i) module->SetParameter(i, static_cast<float>(i) / 32);
  std::vector<std::int32_t> indices;
  if (c.handler)
    module->OnParameterChange = [&](vcl::TObject*, std::int32_t index, float& value) {
      EXPECT_FLOAT_EQ(value, static_cast<float>(index) / 32);
      indices.push_back(index);
    };
  module->OnEditOpen = [&](vcl::TObject*, vcl::TCustomForm*& GUI) {
    GUI = new TCountingForm(&frees, &invalidations);
  };
  const vcl::TOwnedPtr<vcl::TCustomForm> host(vcl::Create<vcl::TCustomForm>(nullptr));
  EXPECT_EQ(module->EditOpen(host->Handle()), 1);
  std::vector<std::int32_t> expected;
  for (int i = 0; i < c.expected; ++i) expected.push_back(i);
  EXPECT_EQ(indices, expected);
}

// Values are announced with or without programs, but not in chunk mode. A missing change handler
// must not keep the editor from opening.
const TOpeningChangesCase kOpeningChanges[] = {
    {"WithPrograms", 2, false, true, 17},
    {"WithoutPrograms", 0, false, true, 17},
    {"InChunkMode", 2, true, true, 0},
    {"WithoutHandler", 2, false, false, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, EditorOpeningChanges, ::testing::ValuesIn(kOpeningChanges),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
