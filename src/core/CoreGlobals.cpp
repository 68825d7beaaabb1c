/*
 * Defines the shared state objects, constructed in the order written here.
 */
#include "core/CoreGlobals.h"

#include "core/ArraySystem.h"
#include "core/SelectionSlots.h"

TCoreGlobals Globals;
TSelectionSlots Selection;
TArraySystem ArraySys;
