/*
 * Publishes a data module's order flag and its two events to descriptions, and fires the events
 * after construction and before destruction, passing a handler's exception to the application.
 */
#include "platform/vcl/DataModule.h"

#include "platform/vcl/Application.h"
#include "platform/vcl/PublishedProperties.h"

namespace vcl {

const TClass& TDataModule::StaticClass() {
  static const TClass info{"TDataModule",
                           &TComponent::StaticClass(),
                           {
                               Property("OldCreateOrder", &TDataModule::OldCreateOrder),
                               Property("OnCreate", &TDataModule::OnCreate),
                               Property("OnDestroy", &TDataModule::OnDestroy),
                           }};
  return info;
}

void TDataModule::AfterConstruction() {
  if (!OldCreateOrder) DoCreate();
}

void TDataModule::BeforeDestruction() {
  DoDestroy();
}

void TDataModule::DoCreate() {
  // Calling an empty std::function throws std::bad_function_call, which the catch below would
  // report as if a handler had failed.
  if (!OnCreate) return;
  try {
    OnCreate(this);
  } catch (...) {
    Application().HandleException(this);
  }
}

void TDataModule::DoDestroy() {
  // Tested for the same reason as in DoCreate.
  if (!OnDestroy) return;
  try {
    OnDestroy(this);
  } catch (...) {
    Application().HandleException(this);
  }
}

} // namespace vcl
