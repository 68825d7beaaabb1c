#pragma once
// The dialog frame moved to app/forms/ui, where every window's dialogs
// reach it; this header keeps code written before the move building.
#include "app/forms/ui/FixedDialog.h"
