#pragma once
// What the main window offers every other window. Windows stand below the
// main window and never include it; they reach it through this interface,
// which the main window implements: the Window menu, the menu style, the
// picture and text services, the current design and its values in the
// status bar.
#include <QString>
#include <string>

class QAction;
class QImage;
class QPlainTextEdit;
class QPoint;
class QWidget;
class TDsgDataObj;

class TMainServices {
public:
    virtual ~TMainServices() = default;

    // The window's item in the Window menu, inserted at index 3 (so the
    // newest window stands first) with Caption trimmed of blanks. Clicking
    // it checks it alone and brings the window forward; it goes when the
    // window is freed. The menu style is applied to it.
    virtual QAction* AddWindowMenuItem(QWidget* window, const QString& caption) = 0;
    // The gradient menu painter on the main window's menus, or off, by the
    // setting ShowGradientMenu.
    virtual void ApplyMenuStyle() = 0;
    // Checks or unchecks an item; under the gradient menus its picture
    // shows the check mark.
    virtual void SetMenuCheckMark(QAction* item, bool checked) = 0;

    // Pictures: the "Save Graphic" dialog and the file of the chosen type,
    // and printing.
    virtual void SaveGraphicAs(const QImage& picture) = 0;
    virtual void PrintImage(const QImage& picture) = 0;

    // Texts: printing, the "Save Text as..." dialog for a memo's lines, and
    // the shared text pop-up menu, whose commands act on the first memo of
    // Window.
    virtual void PrintText(const QString& text) = 0;
    virtual void SaveMemoAs(const QPlainTextEdit& memo) = 0;
    virtual void PopupTextMenu(QWidget* window, const QPoint& globalPos) = 0;

    // The one current design of the program.
    virtual TDsgDataObj& CurrentDesign() = 0;
    // The status bar's design values again, after an editor changed the design.
    virtual void UpdateStatusPanels() = 0;
    // "Save current file?" before a command replaces the design; false when
    // the user cancelled. Then OpenDesign loads a design file into it.
    virtual bool QuerySaveCurrentFile() = 0;
    virtual void OpenDesign(const std::string& fileName) = 0;
    // A new default design named noname.dsg in the examples folder, as
    // File > New makes it (the other windows close; only the settings that
    // describe a design's analysis go back to their defaults); the surface
    // editor shows it unless the caller shows it later (the design wizard).
    virtual void NewDesign(bool showSurfaceEditor) = 0;
};

// The main window's services; nullptr before the main window exists.
TMainServices* MainServices();
