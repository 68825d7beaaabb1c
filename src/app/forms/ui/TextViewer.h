#pragma once
// The text window of every text result (reports, tables, reader logs): a
// new window for each call, numbered in its caption, listed in the main
// window's Window menu, with print, save, duplicate and an unlock for
// editing. ShowTextViewer is the one way to open it.
#include <QMainWindow>
#include <QPointer>
#include <string>

class QAction;
class QPlainTextEdit;

class TFrmTextViewer : public QMainWindow {
    Q_OBJECT
public:
    explicit TFrmTextViewer(QWidget* parent = nullptr);

    QPlainTextEdit* MemoView() const { return memoView_; }
    QAction* WindowMenuItem() const { return windowMenuItem_; }
    const QString& BaseCaption() const { return baseCaption_; }
    const QString& NumberedCaption() const { return numberedCaption_; }

    // Caption + " " + the window's number, the text whole and read-only,
    // and the item in the Window menu.
    void Start(const QString& caption, const QString& text);

    // Brings the window forward, as its Window-menu item does.
    void FocusIt();
    void MiPrintClick();
    void MiReadOnlyClick();
    void MiSaveTextAsClick();
    void MiDuplicateClick();
    void MiLockClick();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetMemoColor();

    QPlainTextEdit* memoView_ = nullptr;
    QPointer<QAction> windowMenuItem_;
    QString baseCaption_;
    QString numberedCaption_;
};

// Opens a new text window captioned Caption and its number; the text is
// Windows-1252 with CR LF line ends, as reports are. Returns at once.
TFrmTextViewer* ShowTextViewer(const std::string& caption, const std::string& text);
