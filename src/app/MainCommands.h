#pragma once
// Commands of the main window that the file commands, the design wizard and
// the toolbar layout provide. They install them into the main window; the
// start and stop sequence and the recent-files and drop handlers run them.
// An empty entry is a command the program does not offer (yet).
#include <functional>
#include <string>

struct TMainCommands {
    std::function<void(const std::string& fileName)> OpenDesign;
    std::function<void()> ShowDesignWizard;
    // Saves the current design to its file; false when nothing was saved.
    std::function<bool()> SaveCurrentFile;
    // Writes section "Toolbar" of VIRON.INI.
    std::function<void()> SaveToolbarLayout;
};
