#pragma once
// The entry routine of the wavefront aberration fans' window; the window
// has no clipboard copy of its own.

// A new window on the current design.
void ShowFansWF();
