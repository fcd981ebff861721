#pragma once

// The VST 2.4 host component: the host with its plug-in slots and time information, the host
// callback with the values it answers from, and the windows and file selectors it opens for
// plug-ins.

#include "host/DVSTHostComponent.h"
#include "host/DVSTHostFileSelector.h"
#include "host/DVSTHostRecords.h"
#include "host/DVSTHostShared.h"
#include "host/DVSTHostTypes.h"
#include "host/DVSTHostWindows.h"
#include "host/DVSTPlugIn.h"
#include "host/DVSTTimeInformation.h"
