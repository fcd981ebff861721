/*
 * Stores the parameter values of each program, or a chunk stream in their place when the module
 * works with chunks. The constructor picks one of the two forms and reports the new program count
 * to the module. Values are then read and written by parameter index through bounds-checked atomic
 * accesses, which AssignTo also uses to copy one program into another.
 */
#include "framework/DVSTPrograms.h"

#include "framework/DVSTModuleBase.h"
#include "platform/vcl/PublishedProperties.h"

#include <algorithm>
#include <atomic>

TCustomVstProgram::TCustomVstProgram(TCustomVstPrograms& collection)
    : vcl::TCollectionItem(collection), FVSTModule(&collection.VSTModule()) {
  FVSTModule->SetNumPrograms(collection.Count());
  // The mode is looked at once, here, to choose the storage. New values start at 0, not at a
  // parameter's Min, and the clamp keeps a negative parameter count from turning into a huge
  // size_t.
  if (FVSTModule->IsInChunkMode())
    FChunk = std::make_unique<vcl::TMemoryStream>();
  else
    ParameterValues.resize(static_cast<std::size_t>(std::max(FVSTModule->numParams(), 0)));
  // A negative number means that no program is current yet; a choice already made stays as it is.
  if (FVSTModule->FCurrentProgram < 0) FVSTModule->FCurrentProgram = 0;
}

const vcl::TClass& TCustomVstProgram::StaticClass() {
  using T = TCustomVstProgram;
  using vcl::Property;
  static const vcl::TClass info{"TCustomVstProgram",
                                &vcl::TCollectionItem::StaticClass(),
                                {
                                    Property("DisplayName", &T::SetDisplayName),
                                    Property("OnInitialize", &T::OnInitialize),
                                    Property("OnLoadChunk", &T::OnLoadChunk),
                                    Property("OnStoreChunk", &T::OnStoreChunk),
                                }};
  return info;
}

void TCustomVstProgram::SetDisplayName(const std::string& value) {
  FDisplayName = value.substr(0, kProgramNameLength);
}

void TCustomVstProgram::SetParameter(std::int32_t index, float value) {
  // The module's count and this program's vector can differ in size, so the index has to lie
  // within both.
  if (FVSTModule->IsInChunkMode() || index < 0 || index >= FVSTModule->numParams() ||
      static_cast<std::size_t>(index) >= ParameterValues.size())
    return;
  // The current program's values are set and read on any thread.
  std::atomic_ref(ParameterValues[index]).store(value, std::memory_order_relaxed);
}

float TCustomVstProgram::GetParameter(std::int32_t index) const {
  if (index < 0 || index >= FVSTModule->numParams() ||
      static_cast<std::size_t>(index) >= ParameterValues.size())
    return 0;
  // atomic_ref needs a non-const float, hence the cast; the value is only loaded.
  return std::atomic_ref(const_cast<float&>(ParameterValues[index]))
      .load(std::memory_order_relaxed);
}

void TCustomVstProgram::AssignTo(vcl::TPersistent* dest) const {
  auto* program = dynamic_cast<TCustomVstProgram*>(dest);
  if (!program) return vcl::TCollectionItem::AssignTo(dest);
  // A source without values, as in chunk mode, passes on its name alone. Otherwise dest first
  // takes the source's size, because SetParameter drops any index beyond the vector: copying 5
  // values into a program of 3 would lose the last two.
  if (!ParameterValues.empty()) {
    program->ParameterValues.resize(ParameterValues.size());
    for (std::size_t i = 0; i < ParameterValues.size(); ++i)
      program->SetParameter(static_cast<std::int32_t>(i),
                            GetParameter(static_cast<std::int32_t>(i)));
  }
  program->SetDisplayName(FDisplayName);
}

const vcl::TClass& TCustomVstPrograms::StaticClass() {
  static const vcl::TClass info{"TCustomVstPrograms", &vcl::TOwnedCollection::StaticClass()};
  return info;
}
