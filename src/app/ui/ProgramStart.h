#pragma once
// The program block on Qt: splash, wait, fade, then the long-lived windows.
#include <memory>

class TFrmMain;

// Runs the start sequence and returns the main window, not yet shown.
std::unique_ptr<TFrmMain> StartProgram();
