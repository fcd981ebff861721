/*
 * Maps the host's enumerations to text and back through constant tables in which a string's
 * position is its member's ordinal. HostCanDoText goes from member to text by indexing, while the
 * FromName specialisations go from a form description's name to the member by handing their table
 * to vcl::EnumFromName. THostCanDo has a table for each direction, with different spellings. The
 * tables must keep the order in which the members are declared, and the compiler does not compare
 * the two orders.
 */
#include "host/DVSTHostTypes.h"

#include "platform/vcl/EnumNames.h"

#include <array>

namespace {

// Sized by kHostCanDoCount: one string too many fails to compile, but one too few leaves an empty
// view at the end without an error. A new capability needs the enumeration, the count, this table
// and kCanDoTexts changed together.
constexpr std::array<std::string_view, kHostCanDoCount> kCanDoNames{"hcdSendVstEvents",
                                                                    "hcdSendVstMidiEvent",
                                                                    "hcdSendVstTimeInfo",
                                                                    "hcdReceiveVstEvents",
                                                                    "hcdReceiveVstMidiEvent",
                                                                    "hcdReceiveVstTimeInfo",
                                                                    "hcdReportConnectionChanges",
                                                                    "hcdAcceptIOChanges",
                                                                    "hcdSizeWindow",
                                                                    "hcdAsyncProcessing",
                                                                    "hcdOffline",
                                                                    "hcdSupplyIdle",
                                                                    "hcdSupportShell",
                                                                    "hcdOpenFileSelector",
                                                                    "hcdCloseFileSelector",
                                                                    "hcdEditFile",
                                                                    "hcdShellCategory",
                                                                    "hcdStartStopProcess"};
// The VST canDo spellings, parallel to kCanDoNames: position 8 is hcdSizeWindow there and
// sizeWindow here, and bit 8 in a THostCanDos. An entry moved in one table alone would pair a
// member with another capability's text.
constexpr std::array<std::string_view, kHostCanDoCount> kCanDoTexts{"sendVstEvents",
                                                                    "sendVstMidiEvent",
                                                                    "sendVstTimeInfo",
                                                                    "receiveVstEvents",
                                                                    "receiveVstMidiEvent",
                                                                    "receiveVstTimeInfo",
                                                                    "reportConnectionChanges",
                                                                    "acceptIOChanges",
                                                                    "sizeWindow",
                                                                    "asyncProcessing",
                                                                    "offline",
                                                                    "supplyIdle",
                                                                    "supportShell",
                                                                    "openFileSelector",
                                                                    "closeFileSelector",
                                                                    "editFile",
                                                                    "shellCategory",
                                                                    "startStopProcess"};
constexpr std::array<std::string_view, 2> kGUIStyles{"gsOld", "gsList"};
// In this table and the next two, the digit inside a name equals its position, so roa2Accumulate
// stands at 2 and a misplaced entry shows at a glance.
constexpr std::array<std::string_view, 3> kReplaceOrAccumulate{"roa0NotSupported", "roa1Replace",
                                                               "roa2Accumulate"};
constexpr std::array<std::string_view, 5> kProcessLevels{"cpl0NotSupported", "cpl1UserThread",
                                                         "cpl2AudioThread", "cpl3Sequencer",
                                                         "cpl4OfflineProcessing"};
constexpr std::array<std::string_view, 5> kAutomationStates{"as0NotSupported", "as1Off", "as2Read",
                                                            "as3Write", "as4ReadWrite"};
// The unknown language takes position 0, which puts English at 1 and Japanese at 6, the numbers
// VST gives them.
constexpr std::array<std::string_view, 7> kLanguages{
    "kVstLangUnknown", "kVstLangEnglish", "kVstLangGerman",  "kVstLangFrench",
    "kVstLangItalian", "kVstLangSpanish", "kVstLangJapanese"};

} // namespace

// The index is not checked, so member must be a declared one, 0 to 17. The view refers to a string
// literal and stays valid for the whole run.
std::string_view HostCanDoText(THostCanDo member) {
  return kCanDoTexts[static_cast<std::size_t>(member)];
}

// Looks up the form spelling, not the VST one: hcdOffline stands at position 10, while plain
// offline is not in this table.
std::optional<THostCanDo> vcl::TEnumNames<THostCanDo>::FromName(std::string_view name) {
  return vcl::EnumFromName<THostCanDo>(kCanDoNames, name);
}

std::optional<TGUIStyle> vcl::TEnumNames<TGUIStyle>::FromName(std::string_view name) {
  return vcl::EnumFromName<TGUIStyle>(kGUIStyles, name);
}

std::optional<TReplaceOrAccumulate>
vcl::TEnumNames<TReplaceOrAccumulate>::FromName(std::string_view name) {
  return vcl::EnumFromName<TReplaceOrAccumulate>(kReplaceOrAccumulate, name);
}

std::optional<TCurrentProcessLevel>
vcl::TEnumNames<TCurrentProcessLevel>::FromName(std::string_view name) {
  return vcl::EnumFromName<TCurrentProcessLevel>(kProcessLevels, name);
}

std::optional<TAutomationState> vcl::TEnumNames<TAutomationState>::FromName(std::string_view name) {
  return vcl::EnumFromName<TAutomationState>(kAutomationStates, name);
}

std::optional<TVstHostLanguage> vcl::TEnumNames<TVstHostLanguage>::FromName(std::string_view name) {
  return vcl::EnumFromName<TVstHostLanguage>(kLanguages, name);
}
