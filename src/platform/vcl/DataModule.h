#pragma once

#include "platform/vcl/Component.h"
#include "platform/vcl/Events.h"

namespace vcl {

// A component that carries non-visual parts and fires OnCreate once it is complete and
// OnDestroy before it is torn down. An exception from either handler goes to the
// application's exception handler.
class TDataModule : public TComponent {
public:
  explicit TDataModule(TComponent* owner) : TComponent(owner) {}

  static const TClass& StaticClass();
  const TClass& ClassType() const override { return StaticClass(); }

  // With the old order a descendant fires OnCreate itself while it is being constructed;
  // otherwise AfterConstruction fires it.
  bool OldCreateOrder = false;
  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;

  void AfterConstruction() override;
  // OnDestroy fires here in both orders: later the descendants' parts are already gone.
  void BeforeDestruction() override;

protected:
  void DoCreate();
  void DoDestroy();
};

} // namespace vcl
