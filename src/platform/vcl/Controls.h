#pragma once

// Controls and forms: windowed controls created on demand, forms with their window-creation
// hook, and the standard panel and timer.

#include "platform/vcl/Control.h"
#include "platform/vcl/CustomForm.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/Timer.h"
#include "platform/vcl/WinControl.h"
