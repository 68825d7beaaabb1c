#pragma once
// The Design Manager: the current design as text in the program's own
// format and in those of the outside programs, one editable page each, with
// a lock per page that keeps an edited text, "View with" that starts the
// page's program on the page's text, and the log of the design readers.
#include <array>

#include "app/forms/ui/FixedDialog.h"
#include "app/tools/DsgViewerPages.h"

class QAction;
class QPlainTextEdit;
class QStatusBar;
class QTabWidget;
class QTextEdit;
class QToolButton;
class QVBoxLayout;

class TFrmDsgViewer : public TFixedDialog {
    Q_OBJECT
public:
    explicit TFrmDsgViewer(QWidget* parent = nullptr);

    QTabWidget* PcDesign() const { return pcDesign_; }
    QPlainTextEdit* Memo(int page) const { return memos_.at(page); }
    QTextEdit* ReLogView() const { return reLogView_; }
    QAction* LockItem(int page) const { return lockItems_.at(page); }
    QToolButton* Button(int page) const { return buttons_.at(page); }
    QWidget* PnButtons() const { return pnButtons_; }
    bool TabsOnTop() const { return tabsOnTop_; }

    // The refresh of the active page: its button alone shown, its text made
    // again from the current design unless the page is locked; the log page
    // shows the reader log.
    void PcDesignChange();
    void LockClick(int page);
    // Writes the page's text to its exchange file and starts the page's program.
    void ViewWithClick(int page);
    // Tabs at the top and the buttons at the bottom, or back.
    void PnButtonsDblClick();

protected:
    bool PreviewKey(int key) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildPage(int page);
    void BuildLogPage();
    void SetMemoColor(int page);

    QVBoxLayout* layout_ = nullptr;
    QWidget* pnButtons_ = nullptr;
    QTabWidget* pcDesign_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
    QTextEdit* reLogView_ = nullptr;
    std::array<QPlainTextEdit*, DsgViewerTextPages> memos_{};
    std::array<QAction*, DsgViewerTextPages> lockItems_{};
    std::array<QToolButton*, DsgViewerTextPages> buttons_{};
    bool tabsOnTop_ = false;
};

// Shows the Design Manager modally on the current design. True only for
// the modal result OK, which the window never gives.
bool ShowDesignManager();
