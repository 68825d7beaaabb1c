#pragma once
// Who owns a modal dialog while it runs, and how it stands in front. A
// window manager keeps a dialog above the window it belongs to, but above
// the stay-on-top windows (the surface editor, the analysis and tool
// windows) only when the dialog stays on top as well; without an owner it
// may open anywhere, behind them.
class QWidget;

// The window the dialog is called from: the active window, else the modal
// dialog that runs, else the program's main window.
QWidget* DialogOwner();

// Makes Dialog (not shown yet) a dialog window of Owner that stays on top,
// so that it opens in front of Owner and of every stay-on-top window.
void OwnModalDialog(QWidget& dialog, QWidget* owner = DialogOwner());
