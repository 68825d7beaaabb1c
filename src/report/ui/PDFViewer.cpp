#include "report/ui/PDFViewer.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPdfDocument>
#include <QPdfView>
#include <QVBoxLayout>

#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/MainServices.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "base/Messages.h"

namespace {

constexpr const char* FormName = "FrmPDFViewer";
constexpr const char* Caption = " Adobe Acrobat Reader";

}  // namespace

QWidget* MakePdfDisplay(QWidget* window, const QString& fileName)
{
    // The document goes before the view: a document freed after its view
    // would tell the view, which is gone, that it closed.
    auto* document = new QPdfDocument(window);
    auto* view = new QPdfView(window);
    // A file the view cannot read shows no pages; the window opens anyway.
    document->load(fileName);
    view->setDocument(document);
    view->setPageMode(QPdfView::PageMode::MultiPage);
    view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    // The width the page fits must not hang on the scroll bar: a page about
    // as tall as the window would bring the bar, fit the narrower width,
    // lose the bar, fit the wider width... without end.
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return view;
}

TFrmPDFViewer::TFrmPDFViewer(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(UniqueFormName(FormName));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(544, 375);
    setWindowTitle(NumberedCaption(this, Caption));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    CenterOnScreen(this);
}

bool TFrmPDFViewer::Open(const QString& fileName, TPdfDisplayMaker maker)
{
    display_ = maker(this, fileName);
    if (!display_) return false;
    display_->setObjectName("Pdf");
    layout()->addWidget(display_);
    setWindowTitle(windowTitle() + " - [" + QFileInfo(fileName).fileName() + "]");
    return true;
}

void TFrmPDFViewer::Start()
{
    show();
    if (TMainServices* main = MainServices()) windowMenuItem_ = main->AddWindowMenuItem(this, windowTitle());
}

void TFrmPDFViewer::closeEvent(QCloseEvent* event)
{
    if (!CloseWindowAllowed(this)) {
        event->ignore();
        return;
    }
    // The Window-menu item goes with the window (WA_DeleteOnClose).
    if (windowMenuItem_) delete windowMenuItem_.data();
    event->accept();
}

void TFrmPDFViewer::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

TFrmPDFViewer* ShowPDFViewer(const std::string& fileName, TPdfDisplayMaker maker)
{
    auto* viewer = new TFrmPDFViewer(FindMainForm());
    if (!viewer->Open(QString::fromStdString(fileName), maker)) {
        delete viewer;
        ShowError("Acrobat Reader not installed!");
        return nullptr;
    }
    viewer->Start();
    return viewer;
}
