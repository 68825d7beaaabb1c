#pragma once
// The Analysis menu's aberration report commands: the ray and wave
// aberration tables (after their settings dialog when the setting ShowDlg
// is on) in text windows, and the OPD grid files for Aberrator (always
// after its dialog) under the hourglass. An error of a report or of the
// export reaches the caller.

void ShowRayAberrations();
void ShowWaveAberrations();
void ExportToAberrator();
