#pragma once
// Small helpers every form of the program uses.
#include <QString>
#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QRect;
class QToolButton;
class QWidget;

// The widget's hint, shown as tool tip and in the status bar.
void SetHint(QWidget* widget, const char* hint);

// The forms' font, the 8-point sans serif the forms' sizes are made for
// (11 pixels high).
void SetFormFont(QWidget* form);

// Moves a window to the middle of its screen.
void CenterOnScreen(QWidget* window);

// Enables or disables an edit (or spin edit) and gives it the window colour
// when enabled, the button-face colour when disabled.
void SetEditEnabled(QWidget* edit, bool enabled);

// The lines of a memo (none when it is empty) and the memo from lines.
std::vector<std::string> MemoLines(const QPlainTextEdit& memo);
void SetMemoLines(QPlainTextEdit& memo, const std::vector<std::string>& lines);

// A label of a dialog (text in Windows-1252) at its place.
QLabel* AddLabel(QWidget* parent, const char* name, const char* text, const QRect& at);

// A 28 x 25 button of an editor's side bar with its program picture and
// hint, added to the side bar's layout; it takes no focus.
QToolButton* AddSidebarButton(QWidget* sidebar, const char* name, const char* hint, int picture);

// The selection trees (telescope types, mirror tests): a thin line panel
// joining two buttons, and the look of a button or line panel, black or in
// the highlight colour of the chosen path (the disabled look stays the
// style's).
QWidget* AddTreeLine(QWidget* parent, const QString& name, const QRect& geometry);
void PaintTreeHighlight(QWidget* widget, bool highlighted);

// A memo's text for a Windows-1252 text whose lines end with CR LF (or CR),
// as reports and design texts are: the memo breaks at LF.
QString MemoText(const std::string& text);

// Inserts Text (Windows-1252) into the memo at the caret. Every "<$Cursor$>"
// in it, in any letter case, is left out; where the first one written
// exactly so stood, the caret goes, and the memo gets the focus.
void InsertTextAtCaret(const std::string& text, QPlainTextEdit* memo);
