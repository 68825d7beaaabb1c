#pragma once
// The entry routines of the knife-edge reduction windows.

// A new window of a reduction on the shared mirror data.
void ShowMLGraphApproach();
void ShowSinnottMirrorProfil();
void ShowMaksutovMirrorProfil();
void ShowTexereauMirrorProfil();
