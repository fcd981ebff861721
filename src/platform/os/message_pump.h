#pragma once

namespace os {

// Handles the messages waiting for this thread's windows and returns once none is left.
void ProcessPendingMessages();

} // namespace os
