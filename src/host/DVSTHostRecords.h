#pragma once

// Records of the published VST 2.4 interface that the host hands to plug-ins or that plug-ins
// pass with their requests, in the processor's byte order.

#include <cstddef>
#include <cstdint>

// The host's time information; plug-ins read it in place.
struct TVstTimeInfo {
  double samplePos;
  double sampleRate;
  double nanoSeconds;
  double ppqPos;
  double tempo;
  double barStartPos;
  double cycleStartPos;
  double cycleEndPos;
  std::int32_t timeSigNumerator;
  std::int32_t timeSigDenominator;
  std::int32_t smpteOffset;
  std::int32_t smpteFrameRate;
  std::int32_t samplesToNextClock;
  std::int32_t flags;
};

inline constexpr std::size_t kVstWindowTitleSize = 128;

// A window a plug-in asks the host to open.
struct TVstWindow {
  char title[kVstWindowTitleSize];
  std::int16_t xPos;
  std::int16_t yPos;
  std::int16_t width;
  std::int16_t height;
  std::int32_t style;
  void* parent;
  void* userHandle;
  void* winHandle;
  char future[104];
};

inline constexpr std::size_t kVstFileTypeNameSize = 128;
inline constexpr std::size_t kVstFileTypeExtensionSize = 8;

struct TVstFileType {
  char name[kVstFileTypeNameSize];
  char macType[kVstFileTypeExtensionSize];
  char dosType[kVstFileTypeExtensionSize];
  char unixType[kVstFileTypeExtensionSize];
  char mimeType1[128];
  char mimeType2[128];
};

inline constexpr std::size_t kVstFileSelectTitleSize = 1024;

// A file selector a plug-in asks the host to open or close.
struct TVstFileSelect {
  std::int32_t command;
  std::int32_t type;
  std::int32_t macCreator;
  std::int32_t nbFileTypes;
  TVstFileType* fileTypes;
  char title[kVstFileSelectTitleSize];
  char* initialPath;
  char* returnPath;
  std::int32_t sizeReturnPath;
  char** returnMultiplePaths;
  std::int32_t nbReturnPath;
  intptr_t reserved;
  char future[116];
};

enum TVstFileSelectCommand : std::int32_t {
  kVstFileLoad = 0,
  kVstFileSave = 1,
  kVstMultipleFilesLoad = 2,
  kVstDirectorySelect = 3,
};

static_assert(sizeof(TVstTimeInfo) == 88);
static_assert(offsetof(TVstTimeInfo, timeSigNumerator) == 64);
static_assert(offsetof(TVstTimeInfo, flags) == 84);
static_assert(sizeof(TVstFileType) == 408);
static_assert(offsetof(TVstFileType, dosType) == 136);
#if defined(_WIN32) && !defined(_WIN64)
static_assert(sizeof(TVstWindow) == 256);
static_assert(offsetof(TVstWindow, xPos) == 128);
static_assert(offsetof(TVstWindow, style) == 136);
static_assert(offsetof(TVstWindow, parent) == 140);
static_assert(offsetof(TVstWindow, future) == 152);
static_assert(sizeof(TVstFileSelect) == 1184);
static_assert(offsetof(TVstFileSelect, fileTypes) == 16);
static_assert(offsetof(TVstFileSelect, title) == 20);
static_assert(offsetof(TVstFileSelect, initialPath) == 1044);
static_assert(offsetof(TVstFileSelect, returnPath) == 1048);
static_assert(offsetof(TVstFileSelect, sizeReturnPath) == 1052);
static_assert(offsetof(TVstFileSelect, reserved) == 1064);
static_assert(offsetof(TVstFileSelect, future) == 1068);
#endif
