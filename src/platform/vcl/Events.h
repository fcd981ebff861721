#pragma once

#include <functional>

namespace vcl {

class TObject;

// Events are optional: an unassigned one is empty and is tested before it is fired.
using TNotifyEvent = std::function<void(TObject* Sender)>;

} // namespace vcl
