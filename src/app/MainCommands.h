#pragma once
// What the main window's commands share beyond their table: the design
// wizard's entry (installed by the wizard, which stands above nothing the
// main window includes) and the texts of commands whose window the program
// does not have.
#include <functional>

struct TMainCommands {
    std::function<void()> ShowDesignWizard;
};

// The one text of every command whose window or dialog is not built yet.
inline constexpr const char* UnfinishedPartText = "Analysis under development!";
// Optimization and Tolerancing of the Tools menu.
inline constexpr const char* FeatureUnderDevelopmentText = "Feature under development!";
// A telescope type or mirror test the selection offers without a designer.
inline constexpr const char* UnknownSelectionText = "Feature is under development!";
