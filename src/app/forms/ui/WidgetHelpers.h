#pragma once
// Small helpers every form of the program uses.
class QWidget;

// The widget's hint, shown as tool tip and in the status bar.
void SetHint(QWidget* widget, const char* hint);

// Moves a window to the middle of its screen.
void CenterOnScreen(QWidget* window);

// Enables or disables an edit (or spin edit) and gives it the window colour
// when enabled, the button-face colour when disabled.
void SetEditEnabled(QWidget* edit, bool enabled);
