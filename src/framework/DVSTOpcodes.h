#pragma once

// Published VST 2.4 request numbers: the effect's dispatcher opcodes and the host callback's.

#include <cstdint>

enum TDispatcherOpcode : std::int32_t {
  effOpen = 0,
  effClose = 1,
  effSetProgram = 2,
  effGetProgram = 3,
  effSetProgramName = 4,
  effGetProgramName = 5,
  effGetParamLabel = 6,
  effGetParamDisplay = 7,
  effGetParamName = 8,
  effSetSampleRate = 10,
  effSetBlockSize = 11,
  effMainsChanged = 12,
  effGetChunk = 23,
  effSetChunk = 24,
  effSetBlockSizeAndSampleRate = 43,
};

enum TAudioMasterOpcode : std::int32_t {
  audioMasterAutomate = 0,
  audioMasterVersion = 1,
  audioMasterCurrentId = 2,
  audioMasterWantMidi = 6,
  audioMasterProcessEvents = 8,
  audioMasterIOChanged = 13,
  audioMasterGetProductString = 33,
  audioMasterCanDo = 37,
  audioMasterUpdateDisplay = 42,
};
