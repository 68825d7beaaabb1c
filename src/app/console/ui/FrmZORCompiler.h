#pragma once
// The ZOR macro console: an editor for macros with their files, recent
// macros, Compile and Run, Stop and the output of the run. A macro runs on
// the user-interface thread; its line hook lets events run, so the
// console's commands (Stop, closing) and other windows work meanwhile. The
// forms, controls and bitmaps macros make come from the console's macro
// scope; closing the console stops its macro and frees their windows.
#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <string>
#include <vector>

#include "app/console/ZorMacroFile.h"

class QAction;
class QLabel;
class QPlainTextEdit;
class QSplitter;
class QStatusBar;
class TZorEngine;

class TFrmZORCompiler : public QMainWindow, public TZorConsoleView {
    Q_OBJECT
public:
    explicit TFrmZORCompiler(QWidget* parent = nullptr);
    ~TFrmZORCompiler() override;

    QPlainTextEdit* Memo1() const { return memo1_; }
    QPlainTextEdit* Memo2() const { return memo2_; }
    QLabel* StatusPanel(int index) const { return panels_[static_cast<size_t>(index)]; }
    TZorMacroFile& MacroFile() { return file_; }
    bool Running() const;

    void MiNewClick() { file_.New(); }
    void MiOpenClick() { file_.Open(); }
    void MiSaveClick() { file_.Save(); }
    void MiSaveAsClick() { file_.SaveAs(); }
    void MiExitClick() { close(); }
    // Compile and Run (ignored while the macro runs).
    void MiCompileClick();
    void MiStopClick();
    void BtPrintClick();

    // A line at the end of the output (WriteLn of the running macro).
    void WriteLine(const std::string& line);

    // TZorConsoleView
    std::vector<std::string> EditorLines() const override;
    void SetEditorLines(const std::vector<std::string>& lines) override;
    void ClearOutput() override;
    void ShowCaption(const std::string& caption) override;
    void ShowRecentFiles() override;
    int AskOverwrite() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TRunState;
    void BuildMenus();
    QWidget* BuildSidebar(QWidget* parent);
    void BuildStatusBar();
    void ShowCaretPosition();
    void MoveCaret(int line, int column);

    QPlainTextEdit* memo1_ = nullptr;
    QPlainTextEdit* memo2_ = nullptr;
    QSplitter* splitter_ = nullptr;
    std::vector<QLabel*> panels_;
    QAction* miFile_ = nullptr;
    std::vector<QAction*> historyItems_;
    TZorMacroFile file_{*this};
    // The engine and what outlives the window while a run is under way.
    std::shared_ptr<TRunState> run_;
    bool closeAfterRun_ = false;
    bool outputShown_ = false;
};

// Tools > Macros: a new console each time.
void ShowZORCompiler();
