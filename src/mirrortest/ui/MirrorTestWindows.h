#pragma once
// The entry routines of the simulated mirror-test windows.

// A new Foucault window on the shared mirror-test settings.
void ShowFoucault();
// A new Ronchi window on the shared mirror-test settings.
void ShowRonchi();
// New Mosby and Terebizh null-test windows.
void ShowMosby();
void ShowTerebizh();
