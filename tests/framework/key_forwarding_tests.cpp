#include "fixtures/MessageTarget.h"
#include "fixtures/TestEffect.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using TMessages = std::vector<TReceivedMessage>;

constexpr float kShift = 1;
constexpr float kAlt = 2;

// A module that wants keys, with an editor form whose focused control is the message target.
class KeyForwarding : public ::testing::Test {
protected:
  void SetUp() override {
    module_.SetKeysRequired(true);
    vcl::TOwnedPtr<vcl::TCustomForm> form(vcl::Create<vcl::TCustomForm>(nullptr));
    control_ = vcl::Create<vcl::TWinControl>(form.get());
    control_->SetHandle(target_.Handle());
    form->ActiveControl = control_;
    module_.SetEditorForm(std::move(form));
  }
  intptr_t Key(std::int32_t opcode, std::int32_t character, intptr_t virt, float modifier) {
    return effect_.Dispatch(opcode, character, virt, nullptr, modifier);
  }
  // A refused key request posts nothing and reaches neither key event.
  void ExpectRefusedUntouched() {
    int calls = 0;
    module_.OnEditorKeyDown = [&](vcl::TObject*, TVstKeyCode&) { ++calls; };
    module_.OnCheckKey = [&](vcl::TObject*, char) {
      ++calls;
      return true;
    };
    EXPECT_EQ(Key(effEditKeyDown, 0, 15, 0), -1);
    EXPECT_TRUE(target_.Take().empty());
    EXPECT_EQ(calls, 0);
  }

  TMessageTarget target_;
  TTestEffect effect_;
  TTestVSTModule& module_ = effect_.Module();
  vcl::TWinControl* control_ = nullptr;
};

TEST_F(KeyForwarding, KeysBecomeMessagesToTheFocusedControl) {
  const struct {
    std::int32_t opcode;
    std::int32_t character;
    intptr_t virt;
    float modifier;
    TMessages messages;
  } cases[] = {
      // Page up translates to the up arrow; a virtual key marks the messages extended.
      {effEditKeyDown, 0, 15, 0, {{os::kWmKeyDown, 0x26, 0x100}, {os::kWmChar, 0x26, 0x100}}},
      {effEditKeyDown,
       0,
       15,
       kAlt,
       {{os::kWmSysKeyDown, 0x26, 0x2000}, {os::kWmChar, 0x26, 0x100}}},
      {effEditKeyUp, 0, 15, 0, {{os::kWmKeyUp, 0x26, 0x100}}},
      {effEditKeyUp, 0, 15, kAlt, {{os::kWmSysKeyUp, 0x26, 0x2000}}},
      {effEditKeyDown, 'q', 0, kShift, {{os::kWmKeyDown, 'Q', 0}, {os::kWmChar, 'Q', 0}}},
      {effEditKeyUp, 'q', 0, kShift + kAlt, {{os::kWmSysKeyUp, 'Q', 0x2000}}},
      {effEditKeyDown, 'a', 4, 0, {{os::kWmKeyDown, 'a', 0x100}, {os::kWmChar, 'a', 0x100}}},
      // An unknown virtual key still goes out, as code 0; only the low byte of value counts.
      {effEditKeyUp, 0, 58, 0, {{os::kWmKeyUp, 0, 0x100}}},
      {effEditKeyUp, 0, 0x10F, 0, {{os::kWmKeyUp, 0x26, 0x100}}},
      // The modifier is opt rounded to the nearest integer, halves to even.
      {effEditKeyUp, 0, 15, 2.4f, {{os::kWmSysKeyUp, 0x26, 0x2000}}},
      {effEditKeyUp, 0, 15, 2.5f, {{os::kWmSysKeyUp, 0x26, 0x2000}}},
      {effEditKeyUp, 0, 15, 1.5f, {{os::kWmSysKeyUp, 0x26, 0x2000}}},
      {effEditKeyUp, 0, 15, 0.5f, {{os::kWmKeyUp, 0x26, 0x100}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Key(c.opcode, c.character, c.virt, c.modifier), -1); // no OnCheckKey
    EXPECT_EQ(target_.Take(), c.messages)
        << c.opcode << " " << c.character << " " << c.virt << " " << c.modifier;
  }
}

TEST_F(KeyForwarding, OnCheckKeyDecidesOnTheTranslatedCharacter) {
  std::vector<char> asked;
  bool accept = true;
  module_.OnCheckKey = [&](vcl::TObject* sender, char key) {
    EXPECT_EQ(sender, &module_);
    asked.push_back(key);
    return accept;
  };
  EXPECT_EQ(Key(effEditKeyDown, 'q', 0, kShift), 1);
  accept = false;
  EXPECT_EQ(Key(effEditKeyUp, 'q', 0, kShift), -1);
  EXPECT_EQ(asked, (std::vector<char>{'Q', 'Q'}));
}

TEST_F(KeyForwarding, KeyEventsSeeTheKeyButTheirChangesAreNotUsed) {
  std::vector<std::string> events;
  module_.OnEditorKeyDown = [&](vcl::TObject*, TVstKeyCode& key) {
    events.push_back("down " + std::to_string(key.character) + " " + std::to_string(key.virt) +
                     " " + std::to_string(key.modifier));
    key.character = 'z';
  };
  module_.OnEditorKeyUp = [&](vcl::TObject*, TVstKeyCode&) { events.push_back("up"); };
  module_.OnCheckKey = [](vcl::TObject*, char key) { return key == 'Q'; };
  EXPECT_EQ(Key(effEditKeyDown, 'q', 0, kShift), 1);
  EXPECT_EQ(Key(effEditKeyUp, 'q', 0, 0), -1);
  EXPECT_EQ(events, (std::vector<std::string>{"down 113 0 1", "up"}));
}

TEST_F(KeyForwarding, AModuleThatWantsNoKeysRefusesThemUntouched) {
  module_.SetKeysRequired(false);
  ExpectRefusedUntouched();
}

TEST_F(KeyForwarding, AFormWithoutAFocusedControlEndsTheRequest) {
  module_.EditorForm()->ActiveControl = nullptr;
  ExpectRefusedUntouched();
}

// The focused control goes while the editor stays open: the form forgets it, and the keys that
// follow go nowhere.
TEST_F(KeyForwarding, AFreedControlGetsNoKeys) {
  vcl::Free(control_);
  ExpectRefusedUntouched();
}

TEST_F(KeyForwarding, WithoutAnEditorTheEventsStillDecide) {
  module_.SetEditorForm(nullptr);
  int downs = 0;
  module_.OnEditorKeyDown = [&](vcl::TObject*, TVstKeyCode&) { ++downs; };
  module_.OnCheckKey = [](vcl::TObject*, char) { return true; };
  EXPECT_EQ(Key(effEditKeyDown, 0, 15, 0), 1);
  EXPECT_EQ(downs, 1);
  EXPECT_TRUE(target_.Take().empty());
}

TEST_F(KeyForwarding, AFailingHandlerAnswersMinusOne) {
  module_.OnEditorKeyDown = [](vcl::TObject*, TVstKeyCode&) { throw rtl::Exception("refused"); };
  module_.OnCheckKey = [](vcl::TObject*, char) { return true; };
  EXPECT_EQ(module_.Dispatcher(effEditKeyDown, 'a', 0, nullptr, 0), -1);
  EXPECT_EQ(target_.Take().size(), 2u); // posted before the handler failed
}

} // namespace
