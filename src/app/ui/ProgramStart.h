#pragma once
// The program block on Qt: splash, wait, fade, then the long-lived windows.
#include <memory>
#include <string>

class QtUiServices;
class TFrmBase;
class TFrmMain;

// The long-lived windows of the program block. The main window is the
// application's main form; the base form stays hidden.
struct TProgramForms {
    std::unique_ptr<TFrmMain> Main;
    std::unique_ptr<TFrmBase> Base;
    TProgramForms();
    TProgramForms(TProgramForms&&) noexcept;
    ~TProgramForms();
};

// Runs the start sequence and returns the windows, the main one not yet
// shown; the data module exists once it returns.
TProgramForms StartProgram();

// The program on an application object that exists already: the number
// forms and the dialog font, the services (with the program's own message
// window) installed, the start sequence, the main window shown and the
// event loop run. Returns the program's exit code.
int RunProgram(QtUiServices& services);

// The program's title as the desktop knows it (task bar, window class).
// Window captions stay exactly as the windows set them: no title is
// appended to them.
void SetProgramTitle(const std::string& title);
