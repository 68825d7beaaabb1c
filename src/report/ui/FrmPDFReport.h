#pragma once
// The PDF design report window: a tab per report page (cover, text pages,
// picture pages, the reserved pages), each with its tool panel (generate,
// Paste, Clear, Annotation, "Add to Report") above the page at print size;
// the Report menu's Settings and Create, and Update. Create writes the
// ticked pages with their outline into one PDF file and opens it in the
// PDF viewer.
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>

#include "report/ReportDocument.h"

class QAction;
class QCheckBox;
class QTabWidget;
class QWidget;

class TFrmPDFReport : public QMainWindow {
    Q_OBJECT
public:
    explicit TFrmPDFReport(QWidget* parent = nullptr);

    TReportContents& Contents() { return contents_; }
    QTabWidget* Pages() const { return tabs_; }
    QCheckBox* AddToReport(int page) const { return addBoxes_.at(page); }
    QAction* WindowMenuItem() const { return windowMenuItem_; }

    // Shows the window with its item in the Window menu.
    void Start();

    void MiUpdateClick();
    void MiSettingsClick();
    void MiCreateClick();
    void GenerateClick(int page);
    void PasteClick(int page);
    void ClearClick(int page);
    void AnnotationClick(int page);

    // Writes the ticked pages to the file (no dialog, no viewer).
    void WriteReport(const std::string& fileName);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* MakeTab(const TReportPageRow& row);
    void Repaint(int page);
    // Runs a command as the event loop would: what it raises is shown.
    void Run(const std::function<void()>& command);

    TReportContents contents_;
    QTabWidget* tabs_ = nullptr;
    std::map<int, QCheckBox*> addBoxes_;
    std::map<int, QWidget*> views_;
    QPointer<QAction> windowMenuItem_;
    bool shown_ = false;
};

// ShowPDFReport: a new report window; the shared page flags start again.
TFrmPDFReport* ShowPDFReport();
