#pragma once
// The window that shows a PDF file inside the program: the report just
// written, a file chosen with View Report, the tutorial. Numbered in its
// caption, listed in the main window's Window menu; Esc closes it.
#include <QPointer>
#include <QWidget>
#include <string>

class QAction;

// Makes the display of a file in the window (named "Pdf", filling it), or
// nothing when no display can be made.
using TPdfDisplayMaker = QWidget* (*)(QWidget* window, const QString& fileName);

// The display of the program: a page view that reads the file itself.
QWidget* MakePdfDisplay(QWidget* window, const QString& fileName);

class TFrmPDFViewer : public QWidget {
    Q_OBJECT
public:
    explicit TFrmPDFViewer(QWidget* parent = nullptr);

    QWidget* Display() const { return display_; }
    QAction* WindowMenuItem() const { return windowMenuItem_; }

    // Makes the display of the file; false when there is none.
    bool Open(const QString& fileName, TPdfDisplayMaker maker);
    // Shows the window with its item in the Window menu.
    void Start();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* display_ = nullptr;
    QPointer<QAction> windowMenuItem_;
};

// Opens a new viewer of the file (a UTF-8 path). Without a display it shows
// "Acrobat Reader not installed!" and no window, and gives nullptr.
TFrmPDFViewer* ShowPDFViewer(const std::string& fileName, TPdfDisplayMaker maker = MakePdfDisplay);
