/*
 * Checks how a textual form description is parsed and applied to live components. Each test class
 * publishes its properties and methods through StaticClass, and the reader finds them by name
 * there, going on to the base class for inherited ones. Descriptions come either from a string
 * passed to ReadComponent or from a named resource, and InitInheritedComponent applies one per
 * class along the ancestry. Setters and ReadState write into Calls, so the order of reading can be
 * compared as well as the values. Error tests compare the complete message, including line and
 * property path.
 */
#include "platform/vcl/Collection.h"
#include "platform/vcl/Events.h"
#include "platform/vcl/FormParser.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/PublishedProperties.h"
#include "platform/vcl/Streams.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

enum class TColour { clRed, clGreen, clBlue };

// The specialization has to stand before the first Property on a TColour member, which would
// otherwise instantiate the general template.
template <>
struct vcl::TEnumNames<TColour> {
  static std::optional<TColour> FromName(std::string_view name) {
    if (name == "clRed") return TColour::clRed;
    if (name == "clGreen") return TColour::clGreen;
    if (name == "clBlue") return TColour::clBlue;
    // An empty result makes the reader reject the value, as with clPink in the error cases below.
    return std::nullopt;
  }
};

namespace {

using vcl::Property;

class TReaderTestItem : public vcl::TCollectionItem {
public:
  using vcl::TCollectionItem::TCollectionItem;
  static const vcl::TClass& StaticClass() {
    // The arguments are the class name, the base class's information and the published properties.
    // Being a local static, it is built at the first call.
    static const vcl::TClass info{
        "TReaderTestItem",
        &vcl::TCollectionItem::StaticClass(),
        {Property("Label", &TReaderTestItem::Label), Property("Weight", &TReaderTestItem::Weight)}};
    return info;
  }
  const vcl::TClass& ClassType() const override { return StaticClass(); }

  std::string Label;
  // An item whose description leaves Weight out keeps this value.
  std::int32_t Weight = 1;
};

class TReaderTestItems : public vcl::TCollection {
protected:
  // The reader does not need to know the item class: the collection creates its own kind for each
  // item in the description.
  vcl::TCollectionItem& CreateItem() override { return *new TReaderTestItem(*this); }
};

class TReaderTestComponent : public vcl::TComponent {
public:
  using vcl::TComponent::TComponent;
  static const vcl::TClass& StaticClass() {
    using T = TReaderTestComponent;
    // Count and Caption go through setters that log the call, while Ratio and others are written
    // straight to the field. "Font.Size" is a single published name with a dot in it, backed by a
    // plain integer. The last list holds the methods that an event in a description may name.
    static const vcl::TClass info{
        "TReaderTestComponent",
        &vcl::TComponent::StaticClass(),
        {Property("Count", &T::SetCount), Property("Ratio", &T::Ratio),
         Property("Whole", &T::Whole), Property("Enabled", &T::Enabled),
         Property("Caption", &T::SetCaption), Property("Colour", &T::Colour),
         Property("Colours", &T::Colours), Property("NoColours", &T::NoColours),
         vcl::CollectionProperty("Items", &T::Items), Property("OnNotify", &T::OnNotify),
         Property("OnChange", &T::OnChange), Property("Font.Size", &T::FontSize)},
        {vcl::Method("Notified", &T::Notified), vcl::Method("Changed", &T::Changed)}};
    return info;
  }
  const vcl::TClass& ClassType() const override { return StaticClass(); }

  void ReadState(vcl::TFormReader& reader) override {
    vcl::TComponent::ReadState(reader);
    // Logged after the base version returns, so the entry stands behind those of the setters that
    // ran during reading.
    Calls.push_back("ReadState");
  }

  void SetCount(std::int32_t value) {
    Count = value;
    Calls.push_back("Count " + std::to_string(value));
  }
  void SetCaption(const std::string& value) {
    Caption = value;
    Calls.push_back("Caption " + value);
  }
  vcl::TCollection& Items() { return items_; }
  void Notified(vcl::TObject* Sender) { Notified_.push_back(Sender); }
  // The extra parameter fits OnChange but not OnNotify, which one of the error cases relies on.
  void Changed(vcl::TObject*, std::int32_t value) {
    Calls.push_back("Changed " + std::to_string(value));
  }

  std::vector<std::string> Calls;
  std::vector<vcl::TObject*> Notified_;
  std::int32_t Count = 0;
  float Ratio = 0;
  double Whole = 0;
  bool Enabled = false;
  std::int32_t FontSize = 0;
  std::string Caption;
  TColour Colour = TColour::clRed;
  rtl::EnumSet<TColour> Colours;
  // Starts out filled, so that the test can tell an empty set that was read from a property that
  // was skipped.
  rtl::EnumSet<TColour> NoColours{TColour::clRed};
  vcl::TNotifyEvent OnNotify;
  std::function<void(vcl::TObject*, std::int32_t)> OnChange;

private:
  TReaderTestItems items_;
};

class TReaderTestChild : public vcl::TComponent {
public:
  using vcl::TComponent::TComponent;
  static const vcl::TClass& StaticClass() {
    static const vcl::TClass info{"TReaderTestChild",
                                  &vcl::TComponent::StaticClass(),
                                  {Property("Caption", &TReaderTestChild::Caption),
                                   Property("OnNotify", &TReaderTestChild::OnNotify)}};
    return info;
  }
  const vcl::TClass& ClassType() const override { return StaticClass(); }

  std::string Caption;
  vcl::TNotifyEvent OnNotify;
};

class TReaderTestBase : public vcl::TComponent {
public:
  using vcl::TComponent::TComponent;
  static const vcl::TClass& StaticClass() {
    static const vcl::TClass info{"TReaderTestBase",
                                  &vcl::TComponent::StaticClass(),
                                  {Property("Caption", &TReaderTestBase::Caption),
                                   Property("Count", &TReaderTestBase::Count)}};
    return info;
  }
  const vcl::TClass& ClassType() const override { return StaticClass(); }

  std::string Caption;
  std::int32_t Count = 0;
};

class TReaderTestDerived : public TReaderTestBase {
public:
  using TReaderTestBase::TReaderTestBase;
  static const vcl::TClass& StaticClass() {
    // Publishes nothing itself. Caption and Count are found through the base class's information.
    static const vcl::TClass info{"TReaderTestDerived", &TReaderTestBase::StaticClass()};
    return info;
  }
  const vcl::TClass& ClassType() const override { return StaticClass(); }
};

// A class of its own without a description; its base has one.
class TReaderTestUndescribed : public TReaderTestBase {
public:
  using TReaderTestBase::TReaderTestBase;
  static const vcl::TClass& StaticClass() {
    static const vcl::TClass info{"TReaderTestUndescribed", &TReaderTestBase::StaticClass()};
    return info;
  }
  const vcl::TClass& ClassType() const override { return StaticClass(); }
};

// Reading fails with exactly this message.
void ExpectReadError(const std::string& text, const std::string& message) {
  // A fresh component for each case keeps values set before one error from reaching the next. An
  // exception of another type is not caught here and fails the test.
  TReaderTestComponent component(nullptr);
  try {
    vcl::ReadComponent(component, text);
    ADD_FAILURE() << "no error, expected: " << message;
  } catch (const vcl::EReadError& e) {
    EXPECT_EQ(e.Message(), message);
  }
}

class FormReader : public ::testing::Test {
protected:
  // A nested object is created from its class name, so its class must be registered before any
  // description is read. The roots need no registration, because the tests construct them and pass
  // them in.
  static void SetUpTestSuite() { vcl::RegisterClass<TReaderTestChild>(); }
};

TEST_F(FormReader, SetsEveryKindOfValueInFileOrder) {
  TReaderTestComponent root(nullptr);
  ASSERT_TRUE(vcl::ReadComponentRes("TReaderTestComponent", root));

  EXPECT_EQ(root.Name(), "ReaderTest");
  // Count is set twice, first to -3 and later to 4, with Caption in between. This shows that
  // values are applied one by one as they stand in the description, not gathered per property. In
  // Caption, the escaped quotes and backslash arrive as plain characters.
  EXPECT_EQ(root.Calls, (std::vector<std::string>{"Count -3", "Caption Say \"hi\" \\ bye",
                                                  "Count 4", "ReadState"}));
  EXPECT_FLOAT_EQ(root.Ratio, 0.25f);
  EXPECT_DOUBLE_EQ(root.Whole, 7);
  EXPECT_TRUE(root.Enabled);
  EXPECT_EQ(root.FontSize, 9);
  EXPECT_EQ(root.Colour, TColour::clGreen);
  EXPECT_EQ(root.Colours, (rtl::EnumSet<TColour>{TColour::clRed, TColour::clBlue}));
  EXPECT_TRUE(root.NoColours.Empty());
  ASSERT_EQ(root.Items().Count(), 2);
  const auto& second = static_cast<const TReaderTestItem&>(root.Items().Items(1));
  EXPECT_EQ(static_cast<const TReaderTestItem&>(root.Items().Items(0)).Label, "first");
  EXPECT_EQ(second.Label, "second");
  EXPECT_EQ(second.Weight, 2);
}

TEST_F(FormReader, BindsEventsToTheRootsPublishedMethods) {
  TReaderTestComponent root(nullptr);
  // The resource is found although the name is given in capitals, so the lookup ignores case.
  ASSERT_TRUE(vcl::ReadComponentRes("TREADERTESTCOMPONENT", root));
  ASSERT_TRUE(root.OnNotify && root.OnChange);
  root.OnNotify(&root);
  root.OnChange(&root, 9);
  // Calling the events proves that they reach the methods of this very object, with the sender
  // passed through.
  EXPECT_EQ(root.Notified_, std::vector<vcl::TObject*>{&root});
  EXPECT_EQ(root.Calls.back(), "Changed 9");
}

TEST_F(FormReader, CreatesNestedComponentsOwnedByTheRoot) {
  TReaderTestComponent root(nullptr);
  ASSERT_TRUE(vcl::ReadComponentRes("TReaderTestComponent", root));
  // The nested object is owned by the root, so the root's FindComponent reaches it by name.
  auto* child = dynamic_cast<TReaderTestChild*>(root.FindComponent("Child"));
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->Owner(), &root);
  EXPECT_EQ(child->Caption, "child");
  // A nested object's events bind to methods of the root as well.
  ASSERT_TRUE(child->OnNotify);
  child->OnNotify(child);
  EXPECT_EQ(root.Notified_, std::vector<vcl::TObject*>{child});
}

TEST_F(FormReader, ReplacesTheItemsOfACollection) {
  TReaderTestComponent root(nullptr);
  root.Items().Add();
  root.Items().Add();
  root.Items().Add();
  // The three items added before must all go: the description's single item replaces them and is
  // not appended.
  vcl::ReadComponent(root, "object R: TReaderTestComponent Items = < item Weight = 5 end > end");
  ASSERT_EQ(root.Items().Count(), 1);
  EXPECT_EQ(static_cast<const TReaderTestItem&>(root.Items().Items(0)).Weight, 5);
}

TEST_F(FormReader, ReportsWhatItCannotReadAndWhere) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"object R: TReaderTestComponent\n  Missing = 1\nend",
       "Line 2: Error reading R.Missing: Property does not exist"},
      {"object R: TReaderTestComponent\n\n  Count = \"three\"\nend",
       "Line 3: Error reading R.Count: Invalid property value, expected an integer"},
      {"object R: TReaderTestComponent Count = 4294967296 end",
       "Line 1: Error reading R.Count: Invalid property value, expected a 32-bit integer"},
      {"object R: TReaderTestComponent Ratio = fast end",
       "Line 1: Error reading R.Ratio: Invalid property value, expected a number"},
      {"object R: TReaderTestComponent Enabled = Yes end",
       "Line 1: Error reading R.Enabled: Invalid property value, expected True or False"},
      {"object R: TReaderTestComponent Colour = clPink end",
       "Line 1: Error reading R.Colour: Invalid property value clPink"},
      {"object R: TReaderTestComponent Colours = [clRed, clPink] end",
       "Line 1: Error reading R.Colours: Invalid property value clPink"},
      {"object R: TReaderTestComponent OnNotify = Nobody end",
       "Line 1: Error reading R.OnNotify: Method Nobody not found in TReaderTestComponent"},
      {"object R: TReaderTestComponent OnNotify = Changed end",
       "Line 1: Error reading R.OnNotify: Method Changed does not fit the event"},
      {"object R: TReaderTestComponent\n Items = <\n item\n  Weight = 1.5\n end\n >\nend",
       "Line 4: Error reading R.Items[0].Weight: Invalid property value, expected an integer"},
      {"object R: TReaderTestComponent\n object C: TNoSuchClass\n end\nend",
       "Line 2: Class TNoSuchClass not found"},
      {"object R: TReaderTestComponent\n Caption = \"open\nend", "Line 2: unterminated string"},
      {"object R: TReaderTestComponent Caption = \"\\n\" end",
       "Line 1: only \\\" and \\\\ may follow a backslash"},
      {"object R: TReaderTestComponent\n Count = 1\n",
       "Line 3: expected a property name, 'object' or 'end'"},
      {"object R TReaderTestComponent end", "Line 1: expected ':'"},
      {"item R: TReaderTestComponent end", "Line 1: expected 'object'"},
      {"object R: TReaderTestComponent Count = , end", "Line 1: expected a value"},
      {"object R: TReaderTestComponent Count = 1 # end", "Line 1: unexpected character '#'"},
      {"object R: TReaderTestComponent end end", "Line 1: text after the end of the object"},
      {"object R: TReaderTestComponent\n object C: TReaderTestChild end\n Count = 1\nend",
       "Line 3: expected 'end' or a nested object"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ExpectReadError(c.text, c.message);
  }
}

// Objects and item lists nested to a given depth, on one line.
std::string NestedObjects(int depth) {
  std::string text;
  // All levels share one name, which does not matter because this text is parsed but not applied
  // to components. Depth 2 gives two openings followed by two "end".
  for (int i = 0; i < depth; ++i) text += "object C: TReaderTestChild ";
  for (int i = 0; i < depth; ++i) text += "end ";
  return text;
}

std::string NestedItems(int depth) {
  std::string text = "object R: TReaderTestComponent ";
  // Counting starts at 1 because the root object is the first level. Depth 3 therefore opens two
  // item lists inside it.
  for (int i = 1; i < depth; ++i) text += "Items = < item ";
  for (int i = 1; i < depth; ++i) text += "end > ";
  return text + "end";
}

TEST_F(FormReader, RefusesNestingDeeperThanADescriptionNeeds) {
  for (const auto nested : {&NestedObjects, &NestedItems}) {
    // Only parsed, not read: the items here have no Items property, so applying the text would
    // fail for a reason other than its depth.
    EXPECT_NO_THROW(vcl::ParseFormDescription(nested(32)));
    // 33 is the first depth refused. 10000 shows that the limit stops the parser early, instead of
    // letting the nesting go on to its end.
    for (const int depth : {33, 10000}) {
      SCOPED_TRACE(depth);
      ExpectReadError(nested(depth), "Line 1: nesting deeper than 32 levels");
    }
  }
}

TEST_F(FormReader, ReadsTheDescriptionsOfEveryClassBaseClassFirst) {
  TReaderTestDerived derived(nullptr);
  // The second argument is where the walk up the ancestry stops, and that class's own description
  // is not read.
  vcl::InitInheritedComponent(derived, vcl::TComponent::StaticClass());
  EXPECT_EQ(derived.Caption, "from the base");
  // The base's description sets Count to 1, as the undescribed class below shows, and the derived
  // one then sets it to 2. Reading them the other way round would leave 1. Caption comes from the
  // base's description and is kept.
  EXPECT_EQ(derived.Count, 2);
  EXPECT_EQ(derived.Name(), "Derived");

  // The base's own description is enough for a class that has none.
  TReaderTestUndescribed undescribed(nullptr);
  vcl::InitInheritedComponent(undescribed, vcl::TComponent::StaticClass());
  EXPECT_EQ(undescribed.Count, 1);
}

TEST_F(FormReader, AClassWithoutAnyDescriptionIsNotFound) {
  TReaderTestUndescribed undescribed(nullptr);
  try {
    // The base class has a description, but as the stopping point it is left out. No description
    // remains for the walk, and that is an error.
    vcl::InitInheritedComponent(undescribed, TReaderTestBase::StaticClass());
    ADD_FAILURE() << "no error";
  } catch (const vcl::EResNotFound& e) {
    EXPECT_EQ(e.Message(), "Resource TReaderTestUndescribed not found");
  }
  // Asking for a single resource by name reports its absence by returning false, without an
  // exception.
  EXPECT_FALSE(vcl::ReadComponentRes("TReaderTestUndescribed", undescribed));
}

TEST_F(FormReader, ADescriptionMustDescribeItsOwnClass) {
  TReaderTestBase base(nullptr);
  try {
    // The resource exists under this name, but the object in it is declared with another class.
    // The reader refuses it, even though that class is the one of the component passed in.
    vcl::ReadComponentRes("TReaderTestMislabelled", base);
    ADD_FAILURE() << "no error";
  } catch (const vcl::EReadError& e) {
    EXPECT_EQ(e.Message(),
              "The form description TReaderTestMislabelled describes a TReaderTestBase");
  }
}

} // namespace
