#pragma once

// The effect module that concrete effects derive from: it publishes the module's properties
// and events, and streams the form descriptions of the effect's classes once the effect is
// constructed (create it with vcl::Create). A class without a description fails with
// "Resource <class> not found".

#include "framework/DVSTModuleBase.h"

class TVSTModule : public TCustomVSTModule {
public:
  explicit TVSTModule(vcl::TComponent* AOwner) : TCustomVSTModule(AOwner) {}

  static const vcl::TClass& StaticClass();
  const vcl::TClass& ClassType() const override { return StaticClass(); }

  void AfterConstruction() override;
};
