/*
 * Lays a picture or a text out on the pages of a TPagePrinter and runs the window around them as a
 * modal dialog. PrintImagePreview and PrintTextPreview store the content first, then RunPreview
 * renders it and hands the dialog to Ui(). Setting content draws nothing by itself, so Render has
 * to follow it. The move buttons change PreviewImageOrigin, which lives outside the window, and
 * render again. Zoom and page changes act on the pages already laid out and only refresh their
 * read-outs.
 */
#include "report/ui/PrintPreview.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/PictureList.h"
#include "app/forms/ui/ImageList16.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "platform/Cp1252.h"
#include "platform/DialogOwner.h"
#include "platform/PagePrinter.h"
#include "platform/VironApplication.h"
#include "report/PrintPreviewModel.h"

namespace {

constexpr int ClientWidth = 648;
constexpr int ClientHeight = 465;
constexpr int BarHeight = 33;
constexpr int ZoomTimerInterval = 50;  // ms from a choice of the zoom list to its read-out
constexpr int RepeatDelay = 250;       // ms a held button waits before it repeats
constexpr int RepeatInterval = 75;

using TFit = TPagePrinter::TFit;

// Fit decides which field counts: with TFit::None the Percent is applied, otherwise the Fit is and
// Percent stays 0 unread.
struct TZoomItem {
    const char* Text;
    int Percent;  // of the first seven
    TFit Fit;     // of the last three
};

// The order is that of the zoom list, since ZoomChosen uses the index of the chosen list item as
// the index here. Index 4 is "100%", index 7 "Fit To Width".
constexpr TZoomItem ZoomItems[] = {
    {"200%", 200, TFit::None}, {"175%", 175, TFit::None},        {"150%", 150, TFit::None},
    {"125%", 125, TFit::None}, {"100%", 100, TFit::None},        {"75%", 75, TFit::None},
    {"50%", 50, TFit::None},   {"Fit To Width", 0, TFit::Width}, {"Fit To Height", 0, TFit::Height},
    {"Whole Page", 0, TFit::WholePage},
};

// The standard printer dialog, for choosing the printer and its paper.
class TPrinterSetupDialog : public TModalDialog {
public:
    // Keeps a reference only, so the printer must outlive the dialog.
    explicit TPrinterSetupDialog(QPrinter& printer) : printer_(printer) {}
    std::string DialogName() const override { return "PrinterSetupDialog"; }
    int ExecModal() override
    {
        QPrintDialog dlg(&printer_);
        OwnModalDialog(dlg);
        return dlg.exec() == QDialog::Accepted ? mrOk : mrCancel;
    }

private:
    QPrinter& printer_;
};

// The lines of a text as a string list splits them: CR LF, CR or LF, and no
// further line after a break at the very end.
QStringList TextLines(const QString& text)
{
    // CR LF stands first in the pattern so that the pair counts as one break; tried after CR it
    // would leave an empty line between the two.
    QStringList lines = text.split(QRegularExpression("\r\n|\r|\n"));
    // Splitting gives at least one part, so back() is valid even for an empty text, which ends as
    // an empty list. "a\r\nb\r\n" splits into "a", "b" and "" and gives two lines; "a\n\n" loses
    // only the last part and keeps its blank second line.
    if (lines.back().isEmpty()) lines.removeLast();
    return lines;
}

}  // namespace

TFrmPrintPreview::TFrmPrintPreview(QWidget* parent) : QDialog(parent)
{
    // DialogName hands out this object name too, so changing it changes the name the dialog runs
    // under.
    setObjectName("FrmPrintPreview");
    setWindowTitle("Print Preview");
    // No system menu in the title bar: the window closes with its Close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    resize(ClientWidth, ClientHeight);
    SetFormFont(this);

    auto* bar = new QWidget(this);
    bar->setObjectName("PnlButtons");
    bar->setFixedHeight(BarHeight);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(2);

    auto* close = new QToolButton(bar);
    close->setObjectName("BtClose");
    close->setText("Close");
    close->setFixedHeight(27);
    SetHint(close, "Close");
    connect(close, &QToolButton::clicked, this, &QDialog::accept);
    row->addWidget(close);
    connect(AddButton(bar, "BtPrint", "Print", piPrint, false), &QToolButton::clicked, this,
            [this] { VironApplication::Run([this] { BtPrintClick(); }); });
    connect(AddButton(bar, "BtPrinterSetup", "Printer Setup", piPrinterSetup, false), &QToolButton::clicked, this,
            [this] { BtPrinterSetupClick(); });
    struct TMove {
        const char* Name;
        const char* Hint;
        int Picture;
        int Dx, Dy;
    };
    // The lambda takes m by value: the list of moves is gone after the loop, while the buttons
    // keep their handlers.
    for (const TMove& m : {TMove{"BtMoveLeft", "Move Left", piMoveLeft, -PreviewMoveStep, 0},
                           TMove{"BtMoveRight", "Move Right", piMoveRight, PreviewMoveStep, 0},
                           TMove{"BtMoveUp", "Move Up", piMoveUp, 0, -PreviewMoveStep},
                           TMove{"BtMoveDown", "Move Down", piMoveDown, 0, PreviewMoveStep}})
        connect(AddButton(bar, m.Name, m.Hint, m.Picture, true), &QToolButton::clicked, this,
                [this, m] { BtMoveClick(m.Dx, m.Dy); });
    row->addSpacing(8);

    auto* zoomLabel = new QLabel("Zoom", bar);
    zoomLabel->setObjectName("LbZoom");
    row->addWidget(zoomLabel);
    zoomBox_ = new QComboBox(bar);
    zoomBox_->setObjectName("CbZoom");
    zoomBox_->setEditable(true);
    // Typed text never becomes a list item, which keeps the list indices equal to those of
    // ZoomItems.
    zoomBox_->setInsertPolicy(QComboBox::NoInsert);
    // A typed zoom is read as typed: completed to an item ("150" to "150%")
    // it would be no number.
    zoomBox_->setCompleter(nullptr);
    zoomBox_->setMaxVisibleItems(10);
    zoomBox_->lineEdit()->setMaxLength(10);
    zoomBox_->setFixedWidth(100);
    SetHint(zoomBox_, "Zoom Preview");
    for (const TZoomItem& item : ZoomItems) zoomBox_->addItem(item.Text);
    // The box hands its keys to its edit without the edit's filters: both watched.
    zoomBox_->installEventFilter(this);
    zoomBox_->lineEdit()->installEventFilter(this);
    // The activated signal comes from a choice by the user, even of the item already current, and
    // not from the text ShowZoom writes.
    connect(zoomBox_, &QComboBox::activated, this, &TFrmPrintPreview::ZoomChosen);
    row->addWidget(zoomBox_);
    connect(AddButton(bar, "BtZoomIn", "Zoom In", piZoomIn, true), &QToolButton::clicked, this,
            &TFrmPrintPreview::BtZoomInClick);
    connect(AddButton(bar, "BtZoomOut", "Zoom Out", piZoomOut, true), &QToolButton::clicked, this,
            &TFrmPrintPreview::BtZoomOutClick);
    row->addStretch(1);

    auto* pageLabel = new QLabel("Page:", bar);
    pageLabel->setObjectName("LbPage");
    row->addWidget(pageLabel);
    pageReadout_ = new QLabel("1 of 1", bar);
    pageReadout_->setObjectName("LbPageNumber");
    pageReadout_->setMinimumWidth(50);
    pageReadout_->setAlignment(Qt::AlignCenter);
    row->addWidget(pageReadout_);
    connect(AddButton(bar, "BtPriorPage", "Previous Page", piPriorPage, false), &QToolButton::clicked, this,
            &TFrmPrintPreview::BtPriorPageClick);
    connect(AddButton(bar, "BtNextPage", "Next Page", piNextPage, false), &QToolButton::clicked, this,
            &TFrmPrintPreview::BtNextPageClick);

    pages_ = new TPagePrinter(this);
    pages_->SetOrientation(QPageLayout::Landscape);
    pages_->SetZoomPercent(PreviewStartZoom);
    connect(pages_, &TPagePrinter::DoubleClicked, this, &TFrmPrintPreview::BtPrinterSetupClick);
    // Needs both the zoom box and the pages, so it comes after the two are made.
    ShowZoom();

    zoomTimer_ = new QTimer(this);
    zoomTimer_->setObjectName("TimerZoom");
    // One choice gives one read-out; a further choice within the interval starts the wait again.
    zoomTimer_->setSingleShot(true);
    zoomTimer_->setInterval(ZoomTimerInterval);
    connect(zoomTimer_, &QTimer::timeout, this, &TFrmPrintPreview::TimerZoomTimer);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(pages_, 1);
}

TFrmPrintPreview::~TFrmPrintPreview() = default;

// Appends the button to the bar's layout, so the order of the calls is the order from left to
// right, and the bar must have its layout before the first call. The caller connects the returned
// button.
QToolButton* TFrmPrintPreview::AddButton(QWidget* bar, const char* name, const char* hint, int picture, bool repeats)
{
    auto* button = new QToolButton(bar);
    button->setObjectName(name);
    button->setIcon(ProgramPicture(picture));
    button->setFixedSize(27, 27);
    button->setAutoRaise(true);
    SetHint(button, hint);
    // A button held down sends clicked again and again, so the connected handler runs once per
    // repeat: first after 250 ms, then every 75 ms.
    if (repeats) {
        button->setAutoRepeat(true);
        button->setAutoRepeatDelay(RepeatDelay);
        button->setAutoRepeatInterval(RepeatInterval);
    }
    bar->layout()->addWidget(button);
    return button;
}

void TFrmPrintPreview::SetPicture(const QImage& picture)
{
    textMode_ = false;
    // A deep copy, so the preview does not depend on pixel memory the caller may free or change
    // while the window is open.
    picture_ = picture.copy();
    pages_->SetOrientation(QPageLayout::Landscape);
}

void TFrmPrintPreview::SetText(const QString& text)
{
    textMode_ = true;
    text_ = text;
    pages_->SetOrientation(QPageLayout::Portrait);
}

// Builds the document anew from the stored content, so it can be called as often as the origin or
// the printer changes. The picture branch makes one drawing and returns without touching the page
// read-out.
void TFrmPrintPreview::Render()
{
    if (!textMode_) {
        pages_->BeginDoc();
        // Position and size are both in page units: at four units per pixel a picture of 600 by
        // 400 pixels covers 2400 by 1600 units from the origin.
        pages_->StretchDraw(QRect(PreviewImageOrigin.X, PreviewImageOrigin.Y, PreviewUnitsPerPixel * picture_.width(),
                                  PreviewUnitsPerPixel * picture_.height()),
                            picture_);
        pages_->EndDoc();
        return;
    }
    const QStringList lines = TextLines(text_);
    // A text without lines starts no document at all; only the read-out is refreshed.
    if (!lines.isEmpty()) {
        pages_->BeginDoc();
        for (const QString& line : lines) pages_->WriteLine(line);
        pages_->EndDoc();
    }
    ShowPageReadout();
}

std::string TFrmPrintPreview::DialogName() const { return objectName().toStdString(); }

void TFrmPrintPreview::TakeOwner() { OwnModalDialog(*this); }

int TFrmPrintPreview::ExecModal()
{
    CenterOnScreen(this);
    return exec();
}

void TFrmPrintPreview::ShowPageReadout()
{
    // The leading :: is needed because the member PageReadout, which returns the label, hides the
    // free function that formats the text.
    pageReadout_->setText(QString::fromStdString(::PageReadout(pages_->CurrentPage(), pages_->PageCount())));
}

// Changes only the text in the edit, not the chosen item, so it does not set off ZoomChosen.
void TFrmPrintPreview::ShowZoom() { zoomBox_->setEditText(QString::number(pages_->ZoomPercent()) + "%"); }

void TFrmPrintPreview::BtPrintClick()
{
    // With no pages laid out there is nothing to print, and the click does nothing.
    if (pages_->PageCount() > 0) pages_->Print();
}

// Reached from the button and from a double click on the pages. OK lays the content out again,
// because another printer or paper can change the page; Cancel leaves the pages as they are.
void TFrmPrintPreview::BtPrinterSetupClick()
{
    TPrinterSetupDialog setup(pages_->Printer());
    if (Ui().RunModal(setup) == mrOk) Render();
}

void TFrmPrintPreview::BtMoveClick(int dx, int dy)
{
    PreviewImageOrigin.X += dx;
    PreviewImageOrigin.Y += dy;
    Render();
}

void TFrmPrintPreview::ZoomChosen(int index)
{
    // Guards the table access, including the -1 Qt uses for no item.
    if (index < 0 || index >= static_cast<int>(std::size(ZoomItems))) return;
    const TZoomItem& item = ZoomItems[index];
    if (item.Fit == TFit::None)
        pages_->SetZoomPercent(item.Percent);
    else
        pages_->FitPage(item.Fit);
    // The edit now shows the item's own text, such as "Fit To Width"; when the timer ends,
    // ShowZoom replaces it with the percentage the pages report.
    zoomTimer_->start();
}

void TFrmPrintPreview::TimerZoomTimer()
{
    // Ends a wait still running when the method is called directly rather than by the timer.
    zoomTimer_->stop();
    ShowZoom();
}

// Text that TypedZoom cannot read leaves the zoom unchanged. The edit is not rewritten in either
// case.
void TFrmPrintPreview::ZoomTyped()
{
    if (const auto zoom = TypedZoom(ToCp1252(zoomBox_->currentText()))) pages_->SetZoomPercent(*zoom);
}

void TFrmPrintPreview::BtZoomInClick()
{
    // Steps from the zoom the pages report, not from the text in the box, so a half-typed number
    // has no effect on it.
    pages_->SetZoomPercent(ZoomedIn(pages_->ZoomPercent()));
    ShowZoom();
}

void TFrmPrintPreview::BtZoomOutClick()
{
    pages_->SetZoomPercent(ZoomedOut(pages_->ZoomPercent()));
    ShowZoom();
}

void TFrmPrintPreview::BtPriorPageClick()
{
    // Pages count from 1, so the first page has no prior one.
    if (pages_->CurrentPage() <= 1) return;
    pages_->SetCurrentPage(pages_->CurrentPage() - 1);
    ShowPageReadout();
}

void TFrmPrintPreview::BtNextPageClick()
{
    // On page 3 of 3 the test 3 >= 3 stops the step; a count of 0 stops it as well.
    if (pages_->CurrentPage() >= pages_->PageCount()) return;
    pages_->SetCurrentPage(pages_->CurrentPage() + 1);
    ShowPageReadout();
}

bool TFrmPrintPreview::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == zoomBox_ || watched == zoomBox_->lineEdit()) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return is the key of the main keyboard, Enter that of the keypad.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ZoomTyped();
            return true;  // consumed, whatever was typed
        }
    }
    return QDialog::eventFilter(watched, event);
}

namespace {

void RunPreview(TFrmPrintPreview& preview)
{
    // Rendering comes first so that the pages and the read-out are ready when the dialog appears.
    preview.Render();
    Ui().RunModal(preview);
}

}  // namespace

void PrintImagePreview(const QImage& picture)
{
    // The preview can live on the stack because RunModal has finished with it before the function
    // returns.
    TFrmPrintPreview preview;
    preview.SetPicture(picture);
    RunPreview(preview);
}

void PrintTextPreview(const QString& text)
{
    TFrmPrintPreview preview;
    preview.SetText(text);
    RunPreview(preview);
}
