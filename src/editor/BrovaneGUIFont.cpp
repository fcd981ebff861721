#include "editor/BrovaneGUIFont.h"

#include "platform/os/files.h"
#include "platform/os/font_registration.h"
#include "platform/os/temp_files.h"
#include "platform/os/window_messages.h"
#include "platform/resources/resource.h"

#include <filesystem>

namespace {

constexpr std::string_view kFontResource = "BrovFont";
constexpr std::string_view kFontResourceType = "TTFFONT";
constexpr std::string_view kTempFilePrefix = "FONT";

// The temporary font file; empty until the installation has made one, and never cleared.
// Made on first use, as the installation runs while the library's statics are being made.
std::filesystem::path& FontFileName() {
  static std::filesystem::path fileName;
  return fileName;
}

void BroadcastFontChange() {
  os::PostWindowMessage(os::kBroadcastWindow, os::kWmFontChange, 0, 0);
}

} // namespace

void InstallEmbeddedFont() {
  std::filesystem::path& fileName = FontFileName();
  if (const auto font = res::FindResourceData(kFontResource, kFontResourceType)) {
    fileName = os::CreateTempFile(os::TempFolder(), kTempFilePrefix);
    if (!os::WriteFileBytes(fileName, *font)) os::RemoveFile(fileName);
  }
  // Registers nothing when no file was written.
  os::AddFontFile(fileName);
  try {
    BroadcastFontChange();
  } catch (...) {
    // The font is registered all the same; windows that missed the news see it when they next
    // ask for fonts.
  }
}

void RemoveEmbeddedFont() {
  const std::filesystem::path& fileName = FontFileName();
  os::RemoveFontFile(fileName);
  BroadcastFontChange();
  if (os::FileExists(fileName)) os::RemoveFile(fileName);
}
