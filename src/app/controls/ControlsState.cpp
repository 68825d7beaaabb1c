/*
 * Holds the one shared state and copies grid captions into it.
 */
#include "app/controls/ControlsState.h"

TControlsState ControlsState;

void SetGridCaptions(const TGridCaptions& captions) { ControlsState.GridCaptions = captions; }
