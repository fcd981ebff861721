#pragma once

// One program (preset) of an effect module, and the module's collection of them. A program's
// position in the collection is its VST program number.

#include "framework/DVSTModuleEvents.h"
#include "platform/vcl/Streams.h"
#include "platform/vcl/TypedCollection.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TCustomVSTModule;
class TCustomVstPrograms;

// The most characters a program's name holds.
inline constexpr std::size_t kProgramNameLength = 50;

class TCustomVstProgram : public vcl::TCollectionItem {
public:
  // Joins the collection with "Init" as name and, unless the module works with chunks, a
  // value for every parameter; the first program becomes the current one.
  explicit TCustomVstProgram(TCustomVstPrograms& collection);

  static const vcl::TClass& StaticClass();
  const vcl::TClass& ClassType() const override { return StaticClass(); }

  TNotifyEvent OnInitialize;
  TChunkEvent OnLoadChunk;
  TChunkEvent OnStoreChunk;

  // Real units, one per parameter; empty when the module works with chunks.
  std::vector<float> ParameterValues;

  const std::string& DisplayName() const { return FDisplayName; }
  std::string GetDisplayName() const override { return FDisplayName; }
  void SetDisplayName(const std::string& value) override; // first 50 characters
  TCustomVSTModule& VSTModule() const { return *FVSTModule; }
  // Exists only when the module works with chunks.
  vcl::TMemoryStream* Chunk() const { return FChunk.get(); }

  // Both ignore an index outside the parameters and the stored values (reading answers 0).
  void SetParameter(std::int32_t index, float value);
  float GetParameter(std::int32_t index) const;

  // Copies the values (unless dest's module works with chunks) and the name.
  void AssignTo(vcl::TPersistent* dest) const override;

private:
  std::string FDisplayName = "Init";
  TCustomVSTModule* FVSTModule;
  std::unique_ptr<vcl::TMemoryStream> FChunk;
};

// Frees the programs from the first to the last.
class TCustomVstPrograms
    : public vcl::TTypedCollection<TCustomVstPrograms, TCustomVstProgram, TCustomVSTModule,
                                   vcl::TFreeOrder::FirstToLast> {
public:
  using TTypedCollection::TTypedCollection;

  static const vcl::TClass& StaticClass();
  const vcl::TClass& ClassType() const override { return StaticClass(); }

  TCustomVSTModule& VSTModule() const { return OwnerObject(); }
};
