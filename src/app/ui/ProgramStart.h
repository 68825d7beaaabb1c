#pragma once
// The program block on Qt: splash, wait, fade, then the long-lived windows.
#include <memory>
#include <string>

class TFrmMain;

// Runs the start sequence and returns the main window, not yet shown.
std::unique_ptr<TFrmMain> StartProgram();

// The program's title as the desktop knows it (task bar, window class).
// Window captions stay exactly as the windows set them: no title is
// appended to them.
void SetProgramTitle(const std::string& title);
