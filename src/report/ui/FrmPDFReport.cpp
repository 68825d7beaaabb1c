/*
 * The window keeps all page material in contents_, and its commands change that store and then
 * repaint the page concerned. The page views only read it, and WriteReport turns the same store
 * into the PDF, so screen and file have one source. Which pages go into the file is decided by the
 * shared flags, which the check boxes and the settings dialog set. Menu and button commands go
 * through Run, and the tabs, boxes and views are all made from the page rows, with the page number
 * as the common key.
 */
#include "report/ui/FrmPDFReport.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "analysis/frame/FrameTexts.h"
#include "app/DataModule.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/MainServices.h"
#include "app/forms/ui/ProgramPictures.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "base/CodePage1252.h"
#include "base/Delay.h"
#include "base/Exceptions.h"
#include "base/UiServices.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "platform/PdfReportWriter.h"
#include "platform/QtUiServices.h"
#include "platform/VironApplication.h"
#include "report/ui/FrmNoticeDlg.h"
#include "report/ui/FrmReportDlg.h"
#include "report/ui/PDFViewer.h"
#include "report/ui/ReportGenerators.h"

namespace {

constexpr const char* FormName = "FrmPDFReport";
constexpr const char* Caption = " VIRON PDF Report";
constexpr const char* BusyCaption = " Please wait, creating PDF...";
constexpr int M = static_cast<int>(ReportPageMargin);

// One page at print size, drawn from what the window holds of it.
class TPageView : public QWidget {
public:
    // Row and contents are held by reference, so a view needs no more than update() after a
    // change; both must stay alive as long as the view can paint.
    TPageView(const TReportPageRow& row, const TReportContents& contents, QWidget* parent)
        : QWidget(parent), row_(row), contents_(contents)
    {
        setFixedSize(static_cast<int>(ReportPageWidth), static_cast<int>(ReportPageHeight));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        const TReportPageContent& c = contents_.Pages[static_cast<size_t>(row_.Number)];
        // The cover is laid out by the builder that also makes the PDF. With only flag 1 set the
        // document holds just the cover, which is why Pages[0] is the right one. The logo is drawn
        // separately, as the PDF writer also takes it as its own argument.
        if (row_.Kind == TReportPageKind::Cover) {
            TReportPageFlags only;
            only.Set[1] = true;
            const TReportDocument doc = BuildReportDocument(contents_, only);
            p.drawPixmap(M + 45, M + 26, ProgramLogo(32));
            for (const TReportRule& r : doc.Pages[0].Rules)
                p.fillRect(QRectF(r.X, r.Y, r.Width, r.Height), QColor::fromRgb(r.Color));
            for (const TReportTextBox& t : doc.Pages[0].Texts) {
                QFont f("Arial");
                f.setPixelSize(static_cast<int>(t.Size));
                f.setBold(t.Font == TReportFont::SansBold);
                p.setFont(f);
                p.setPen(QColor::fromRgb(t.Color));
                // Only the first line of a box is drawn, so a cover box must hold at least one
                // line: front() on an empty list is undefined.
                p.drawText(QRectF(t.X, t.Y, t.Width, t.Height), t.Centred ? Qt::AlignHCenter : Qt::AlignLeft,
                           QString::fromStdString(Utf8Of(t.Lines.front())));
            }
            return;
        }
        if (row_.Kind == TReportPageKind::Text) {
            // Page 6 uses a line step of 9 instead of 10 to get more rows onto the page: the
            // baselines run from 44 to at most 817, which gives 86 lines instead of 78.
            Lines(p, c.Lines, QRect(M, M, 656, 786), "DejaVu Sans Mono", 12, row_.Number == 6 ? 9 : 10);
            return;
        }
        const int top = M + static_cast<int>(row_.Number == 20 ? ContourPictureTop : PictureBox.Y);
        const QRect box(M + static_cast<int>(PictureBox.X), top, 640, 420);
        p.setPen(Qt::lightGray);
        p.drawRect(box.adjusted(0, 0, -1, -1));
        if (!c.Picture.IsEmpty()) {
            p.setClipRect(box);
            // The picture is drawn from the top left corner without scaling. One larger than 640
            // by 420 is cut by the clip, and a smaller one leaves the rest of the frame white.
            p.drawImage(box.topLeft(), ToQImage(c.Picture));
            p.setClipping(false);
        }
        Lines(p, c.Annotation, QRect(M + 6, M + 455, 640, 320), "Arial", 12, 14);
    }

private:
    // Draws lines downwards until the box is full and drops the rest without notice; long lines
    // are cut at the right edge by the clip, not wrapped. The annotation box from 487 to 806, for
    // example, takes 22 lines at a step of 14.
    static void Lines(QPainter& p, const std::vector<std::string>& lines, QRect box, const char* family, int size,
                      int leading)
    {
        QFont f(family);
        f.setPixelSize(size);
        p.setFont(f);
        p.setPen(Qt::black);
        p.setClipRect(box);
        // drawText takes y as the baseline, so the first line starts one font size below the top
        // edge to keep its letters inside the clip.
        int y = box.top() + size;
        for (const std::string& line : lines) {
            if (y > box.bottom()) break;
            p.drawText(box.left(), y, QString::fromStdString(Utf8Of(line)));
            y += leading;
        }
        p.setClipping(false);
    }

    const TReportPageRow& row_;
    const TReportContents& contents_;
};

// The panel must already have its layout, as the button is appended to it; the order of the calls
// is thus the order on screen.
QPushButton* ToolButton(QWidget* panel, const char* name, const QString& caption, const char* hint)
{
    auto* b = new QPushButton(caption, panel);
    b->setObjectName(name);
    SetHint(b, hint);
    panel->layout()->addWidget(b);
    return b;
}

// "12/20/2026   13:05:09": the date, three blanks and the time.
std::string CoverDate()
{
    // The first four characters of the plot text are dropped, and substr throws if there are
    // fewer. After that only the first blank, the one between date and time, is widened.
    std::string text = PlotDateTimeText(Ui().Now()).substr(4);
    const size_t blank = text.find(' ');
    if (blank != std::string::npos) text.replace(blank, 1, "   ");
    return text;
}

}  // namespace

TFrmPDFReport::TFrmPDFReport(QWidget* parent) : QMainWindow(parent, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(UniqueFormName(FormName));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(NumberedCaption(this, Caption));
    resize(795, 478);
    // Has to come before the tabs are made, because MakeTab copies the flags into the check boxes.
    ReportState().Flags.Reset();

    QMenu* report = menuBar()->addMenu("&Report");
    report->setObjectName("MiReport");
    QAction* settings = report->addAction("&Settings...");
    settings->setObjectName("MiSettings");
    report->addSeparator();
    QAction* create = report->addAction("&Create...");
    create->setObjectName("MiCreate");
    QAction* update = menuBar()->addAction("&Update");
    update->setObjectName("MiUpdate");
    // The slots wrap their command in Run because an exception must not escape from a slot into
    // Qt's event loop.
    connect(settings, &QAction::triggered, this, [this] { Run([this] { MiSettingsClick(); }); });
    connect(create, &QAction::triggered, this, [this] { Run([this] { MiCreateClick(); }); });
    connect(update, &QAction::triggered, this, [this] { Run([this] { MiUpdateClick(); }); });

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("RptPageCtrl");
    for (const TReportPageRow& row : ReportPageRows()) tabs_->addTab(MakeTab(row), row.TabCaption);
    setCentralWidget(tabs_);
    CenterOnScreen(this);
}

// Builds one tab and enters its check box and view in the maps under the page number. The kind
// decides the tools: reserved pages get a notice, the cover none, text pages three buttons, and
// picture pages a fourth for the annotation.
QWidget* TFrmPDFReport::MakeTab(const TReportPageRow& row)
{
    const int n = row.Number;
    auto* tab = new QWidget;
    tab->setObjectName(QString("TabSheet%1").arg(n));
    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* panel = new QWidget(tab);
    panel->setObjectName("ToolPanel");
    panel->setFixedHeight(36);
    auto* bar = new QHBoxLayout(panel);
    bar->setContentsMargins(4, 4, 4, 4);
    auto* add = new QCheckBox("Add to Report", panel);
    add->setObjectName("CbAddToReport");
    SetHint(add, "Add current page to report");
    add->setChecked(ReportState().Flags.Set[static_cast<size_t>(n)]);
    // Connected after setChecked, so the starting state is not written back to the flags. The page
    // number is captured by value because n ends with this call.
    connect(add, &QCheckBox::toggled, this, [n](bool on) { ReportState().Flags.Set[static_cast<size_t>(n)] = on; });
    // Hidden boxes are entered too: the cover's box is still set by MiSettingsClick, which looks
    // it up with at().
    addBoxes_[n] = add;
    if (row.Kind == TReportPageKind::Reserved) {
        bar->addWidget(new QLabel("Reserved ! Coming soon !", panel));
        add->hide();
    } else if (row.Kind == TReportPageKind::Cover) {
        add->hide();
    } else {
        connect(ToolButton(panel, "BtGenerate", "Generate", row.Hint), &QPushButton::clicked, this,
                [this, n] { Run([this, n] { GenerateClick(n); }); });
        connect(ToolButton(panel, "BtPaste", "Paste", "Paste"), &QPushButton::clicked, this,
                [this, n] { Run([this, n] { PasteClick(n); }); });
        connect(ToolButton(panel, "BtClear", "Clear", "Clear"), &QPushButton::clicked, this,
                [this, n] { Run([this, n] { ClearClick(n); }); });
        if (row.Kind == TReportPageKind::Picture)
            connect(ToolButton(panel, "BtAnnotation", "Annotation", "Annotation"), &QPushButton::clicked, this,
                    [this, n] { Run([this, n] { AnnotationClick(n); }); });
        bar->addWidget(add);
    }
    bar->addStretch();
    layout->addWidget(panel);
    auto* scroll = new QScrollArea(tab);
    scroll->setObjectName(QString("ScrollBox%1").arg(n));
    auto* view = new TPageView(row, contents_, scroll);
    view->setObjectName(QString("Page%1").arg(n));
    scroll->setWidget(view);
    views_[n] = view;
    layout->addWidget(scroll);
    return tab;
}

// The menu item is added only when main services exist; otherwise windowMenuItem_ stays null and
// closeEvent has nothing to remove. The title is trimmed because the caption starts with a blank.
void TFrmPDFReport::Start()
{
    show();
    if (TMainServices* main = MainServices()) windowMenuItem_ = main->AddWindowMenuItem(this, windowTitle().trimmed());
}

void TFrmPDFReport::Run(const std::function<void()>& command) { VironApplication::Run(command); }

// A page without a view, such as 18, makes at() throw instead of adding an empty entry to the map.
void TFrmPDFReport::Repaint(int page) { views_.at(page)->update(); }

void TFrmPDFReport::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Show events come again when the window is hidden and shown, so the guard keeps a later one
    // from refreshing the cover and jumping back to the first tab.
    if (shown_) return;
    shown_ = true;
    MiUpdateClick();
    tabs_->setCurrentIndex(0);
}

// A refused close leaves the window and its menu item as they are. Once accepted, WA_DeleteOnClose
// destroys the window, so pointers to it end here.
void TFrmPDFReport::closeEvent(QCloseEvent* event)
{
    if (!CloseWindowAllowed(this)) {
        event->ignore();
        return;
    }
    // Deleting the action also takes it out of its menu. The QPointer is null if the action has
    // already been destroyed, which prevents a second delete.
    if (windowMenuItem_) delete windowMenuItem_.data();
    event->accept();
}

void TFrmPDFReport::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QMainWindow::keyPressEvent(event);
}

// Refreshes the cover data alone. Generated or pasted pages keep their content until their own
// buttons are used, even when the global design has changed since.
void TFrmPDFReport::MiUpdateClick()
{
    const TDsgDataObj& design = *Globals.CurrentDesign;
    contents_.Title = Globals.DesignTitle;
    contents_.Designer = design.Designer;
    contents_.Date = CoverDate();
    contents_.DesignFile = "[" + Globals.DsgFileName + "]";
    Repaint(1);
}

void TFrmPDFReport::MiSettingsClick()
{
    if (!TFrmReportDlg::ExecuteReportDlg()) return;
    const TReportChoices& choices = ReportState().Choices;
    // Reserved pages have no choice and are skipped, so this loop leaves their boxes alone.
    for (const TReportPageRow& row : ReportPageRows())
        if (row.Choice) addBoxes_.at(row.Number)->setChecked(choices[*row.Choice]);
    // The boxes' signals set the flags; a box already in that state sends none.
    ReportState().Flags.Apply(choices);
}

// A generator yields either text or a picture. The result goes into a local first and is stored
// only on success, so a failed or cancelled run keeps what the page had. The annotation is not
// touched, and a page without a generator is left alone.
void TFrmPDFReport::GenerateClick(int page)
{
    const TReportGenerator* g = ReportGeneratorOf(page);
    if (!g) return;
    TReportPageContent& c = contents_.Pages[static_cast<size_t>(page)];
    if (g->Text) {
        std::string text;
        if (!GenerateReportText(*g, text)) return;
        c.Lines = TextLines(text);
    } else {
        TPixelImage picture;
        if (!GenerateReportPicture(*g, picture)) return;
        c.Picture = std::move(picture);
    }
    Repaint(page);
}

// The page number must have a row, since the result of ReportPageRow is used without a null check.
void TFrmPDFReport::PasteClick(int page)
{
    TReportPageContent& c = contents_.Pages[static_cast<size_t>(page)];
    if (ReportPageRow(page)->Kind == TReportPageKind::Text) {
        c.Lines = TextLines(Ui().ClipboardText());
    } else {
        TPixelImage picture = Ui().ClipboardImage();
        // Checked before the page is changed, so a clipboard without an image leaves the old
        // picture in place, and Run reports the exception.
        if (picture.IsEmpty()) throw Exception("Unsupported clipboard format");
        c.Picture = std::move(picture);
    }
    Repaint(page);
}

void TFrmPDFReport::ClearClick(int page)
{
    // Both lines and picture are emptied, whatever the page's kind. The annotation stays, as it
    // has its own Clear in the notice editor.
    TReportPageContent& c = contents_.Pages[static_cast<size_t>(page)];
    c.Lines.clear();
    c.Picture = {};
    Repaint(page);
}

void TFrmPDFReport::AnnotationClick(int page)
{
    if (TFrmNoticeDlg::ExecuteNoticeDlg(contents_.Pages[static_cast<size_t>(page)].Annotation)) Repaint(page);
}

// The flags are read at the moment of writing, from the shared state and not from this window's
// boxes.
void TFrmPDFReport::WriteReport(const std::string& fileName)
{
    WriteReportPdf(BuildReportDocument(contents_, ReportState().Flags), FromQImage(ProgramLogo(32).toImage()),
                   fileName);
}

// Asks for a name, writes the file and then opens it. Cancelling the dialog ends the command
// before anything is written, and a failed write never reaches the viewer.
void TFrmPDFReport::MiCreateClick()
{
    TFileDialogRequest& dialog =
        PrepareDialog(DM().SaveDlg, "Save Design Report as...", "Adobe PDF File *.PDF|*.PDF", Cfg.ReportPath, "pdf", 1);
    // Set after PrepareDialog, so that the proposal is what the dialog opens with; "lens.dsg"
    // becomes "lens.pdf".
    dialog.FileName = ProposedReportFileName(Globals.DsgFileName);
    if (!TDM::ExecuteSave(dialog)) return;
    // Copied because dialog refers to a shared request, which another command may fill again.
    const std::string fileName = dialog.FileName;
    QWidget* main = FindMainForm();
    const QString before = main ? main->windowTitle() : QString();
    if (main) main->setWindowTitle(BusyCaption);
    try {
        // The busy caption has to go on both ways out: the handler puts the old title back and
        // passes the exception on, and the line after the block does it on success.
        WriteReport(fileName);
    } catch (...) {
        if (main) main->setWindowTitle(before);
        throw;
    }
    if (main) main->setWindowTitle(before);
    Delay(100);
    ShowPDFViewer(fileName);
}

// The window deletes itself when closed, so the caller doesn't own the pointer and must not use it
// after that.
TFrmPDFReport* ShowPDFReport()
{
    auto* form = new TFrmPDFReport(FindMainForm());
    Delay(100);
    form->Start();
    return form;
}
