#pragma once
// The entry routines of the knife-edge reduction windows.

// A new Sinnott mirror profile window on the shared mirror data.
void ShowSinnottMirrorProfil();
