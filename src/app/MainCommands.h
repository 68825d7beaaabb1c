#pragma once
// Commands of the main window that the design wizard and the toolbar layout
// provide. They install them into the main window; the start and stop
// sequence runs them. An empty entry is a command the program does not
// offer (yet).
#include <functional>

struct TMainCommands {
    std::function<void()> ShowDesignWizard;
    // Writes section "Toolbar" of VIRON.INI.
    std::function<void()> SaveToolbarLayout;
};
