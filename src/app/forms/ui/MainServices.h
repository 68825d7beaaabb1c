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
class QTextEdit;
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
    // shows the check mark. Toggle inverts the check.
    virtual void SetMenuCheckMark(QAction* item, bool checked) = 0;
    virtual void ToggleMenuCheckMark(QAction* item) = 0;

    // Pictures: the "Save Graphic" dialog and the file of the chosen type
    // (the chosen type also gives the file its extension); the modal print
    // preview of a picture on a landscape page (report/ui/PrintPreview.h); the picture as
    // "mail.gif" in the temporary folder for a mail, whose path it returns.
    virtual void SaveGraphicAs(const QImage& picture) = 0;
    virtual void PrintImage(const QImage& picture) = 0;
    virtual std::string SaveMailGif(const QImage& picture) = 0;
    // The shared picture pop-up menu (print, save, copy, paste, mail), whose
    // commands act on the first picture control (app/forms/ui/PictureControl.h)
    // of Window.
    virtual void PopupGraphMenu(QWidget* window, const QPoint& globalPos) = 0;

    // Texts: the modal print preview of a text on portrait pages, the "Save
    // Text as..." dialog for a memo's or a rich edit's lines, and the shared
    // text pop-up menu, whose commands act on the first memo of Window.
    virtual void PrintText(const QString& text) = 0;
    virtual void SaveMemoAs(const QPlainTextEdit& memo) = 0;
    virtual void SaveRichTextAs(const QTextEdit& richEdit) = 0;
    virtual void PopupTextMenu(QWidget* window, const QPoint& globalPos) = 0;

    // The commands that need a design on (after a design was made, e.g. by
    // the design wizard) or off (which also closes every other window).
    virtual void EnableDesignCommands(bool enabled) = 0;
    // A maximised lens calculator fills the main window but its margins.
    virtual void PlaceLensCalcWindow(QWidget* lensCalc) = 0;

    // The one current design of the program.
    virtual TDsgDataObj& CurrentDesign() = 0;
    // The full name of its file (a design never saved has the name it will
    // be saved under).
    virtual std::string CurrentFileName() = 0;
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
    // A designer's Apply: a copy of Design becomes the current design (its
    // file name the caption's), the surface editor shows it and the design
    // commands are on. The caller asked QuerySaveCurrentFile first.
    virtual void ApplyDesign(const TDsgDataObj& design) = 0;
    // The "Append Design Settings" dialog over a design of SurfaceCount
    // surfaces: true on OK with the surface to insert before and "Ignore Object".
    virtual bool AskAppendPosition(int surfaceCount, int& insertAt, bool& ignoreObject) = 0;
};

// The main window's services; nullptr before the main window exists.
TMainServices* MainServices();
// The main window's current design; an error when there is no main window.
TDsgDataObj& MainCurrentDesign();
