// The test plug-in library: a recording effect behind the VST entry function. Definitions make
// a variant misbehave in one way.

#include "RecordingEffect.h"

#include "framework/DVSTOpcodes.h"

#include <optional>

#if defined(_WIN32)
#define TEST_EXPORT extern "C" __declspec(dllexport)
#else
#define TEST_EXPORT extern "C" __attribute__((visibility("default")))
#endif

namespace {

std::optional<TRecordingEffect> effect;

#if defined(TEST_PLUGIN_CHANGES_FPU)
// Like many plug-ins, its initialisation loads an FPU control word of its own.
const bool changesFpu = [] {
  const std::uint16_t word = 0x0272;
  asm volatile("fldcw %0" : : "m"(word));
  return true;
}();
#endif

} // namespace

// Each entry function of the library comes here. The system may keep the library loaded after
// a host frees it: every load starts with a fresh effect.
extern "C" AEffect* TestPluginEntry(TAudioMasterCallback host, const char* entry) {
  TRecordingEffect& plugin = effect.emplace();
  plugin.Host = host;
  plugin.EnteredThrough = entry;
  plugin.HostVersionAtLoad = host(nullptr, audioMasterVersion, 0, 0, nullptr, 0);
#if defined(TEST_PLUGIN_BAD_MAGIC)
  plugin.Record.magic = PackFourChars('N', 'o', 'n', 'e');
#endif
#if defined(TEST_PLUGIN_SHELL)
  plugin.Record.uniqueID = 0;
  plugin.ShellPlugins = {{PackFourChars('S', 'u', 'b', '1'), "First"},
                         {PackFourChars('S', 'u', 'b', '2'), "Second"}};
#endif
#if defined(TEST_PLUGIN_NO_EFFECT)
  return nullptr;
#else
  return plugin.Effect();
#endif
}

#if !defined(TEST_PLUGIN_NO_ENTRY)
TEST_EXPORT AEffect* VSTCALLBACK VSTPluginMain(TAudioMasterCallback host) {
  return TestPluginEntry(host, "VSTPluginMain");
}
#endif
