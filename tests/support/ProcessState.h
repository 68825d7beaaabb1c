#pragma once
// The program's process-wide state (settings, core globals, array system,
// ray-sampling globals, selection slots, settings records, optimizer state, the designers' working values,
// the print preview's picture origin,
// debug-log flags, the data module, the language table) as the program has
// it before anything runs. The test main puts it back before and after every
// test, so tests pass in any order and as one process.
void KeepPristineProcessState();
void RestorePristineProcessState();
