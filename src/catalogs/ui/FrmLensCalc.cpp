/*
 * Shows the single-lens calculator's model in a tabbed window and passes what the user does back
 * to it. User actions that change the model go through Handle, which copies the widgets into
 * calc_.Controls(), runs one model method and copies the result back into the widgets. The model
 * therefore holds the state, and the widgets are refreshed as a whole after each such step. The
 * syncing_ flag marks that refresh, so that signals it causes do not start another round. The
 * constructor must build the pages and the button bar before the first refresh, because reading
 * and showing use the widget pointers without testing them.
 */
#include "catalogs/ui/FrmLensCalc.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "analysis/frame/ui/DialogControls.h"
#include "analysis/frame/ui/PlotImage.h"
#include "app/DataModule.h"
#include "app/MainCaption.h"
#include "app/MainCommands.h"
#include "app/PictureList.h"
#include "app/dialogs/ui/ToolControls.h"
#include "app/forms/ui/DragStarter.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/ImageList16.h"
#include "app/forms/ui/MainServices.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "base/Messages.h"
#include "base/UiServices.h"
#include "catalogs/LensDrawings.h"
#include "catalogs/LensFile.h"
#include "catalogs/ui/FrmLensSheet.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "platform/Cp1252.h"
#include "platform/PictureFiles.h"
#include "platform/RasterCanvas.h"
#include "platform/VironApplication.h"

namespace {

constexpr int ClientWidth = 560, PagesHeight = 340, BarHeight = 36;
constexpr int ButtonWidth = 60, ButtonHeight = 25, GlyphWidth = 25;
const QColor DisabledEditColor(240, 240, 215);

// One result or input line of the page: Edit is the index into edits_ and into the model's Edits,
// so the order of the rows sets only the layout. Name is the edit's object name and also the base
// of its labels' names, as in "LbEdDiameter" and "LbSymEdDiameter".
struct TEditRow {
    TLensEdit Edit;
    const char* Name;
    const char* Caption;
    const char* Symbol;
};

// The right column of "General", top to bottom.
const TEditRow EditRows[] = {
    {leD, "EdDiameter", "Diameter", "D"},
    {leFL, "EdFocalLength", "Focal Length", "EFL"},
    {leTe, "EdEdgeThickness", "Edge Thickness", "Te"},
    {leTc, "EdCenterThickness", "Center Thickness", "Tc"},
    {leR1, "EdFirstRadii", "First Radii", "R1"},
    {leR2, "EdSecondRadii", "Second Radii", "R2"},
    {leX1, "EdFirstSagitta", "First Sagitta", "X1"},
    {leX2, "EdSecondSagitta", "Second Sagitta", "X2"},
    {leFFL, "EdFrontFL", "Front Focal Length", "FFL"},
    {leBFL, "EdBackFL", "Back Focal Length", "BFL"},
    {leN, "EdRefIndex", "Refractive Index", "N"},
};

struct TTextRow {
    const char* Edit;
    const char* Check;
    const char* Caption;
};

// Here the position counts: row i belongs to Texts[i] and ShowTexts[i] of the model, and i is what
// ShowTextClick receives. Moving a row without moving the model's entries would attach a caption
// to another text.
const TTextRow TextRows[LensTextCount] = {
    {"EdComment1", "CbComment1", "Comment 1:"}, {"EdComment2", "CbComment2", "Comment 2:"},
    {"EdComment3", "CbComment3", "Comment 3:"}, {"EdComment4", "CbComment4", "Comment 4:"},
    {"EdComment5", "CbComment5", "Comment 5:"}, {"EdTitle", "CbTitle", "Title"},
    {"EdDesigner", "CbDesigner", "Designer"},   {"EdProject", "CbProject", "Project"},
    {"EdRevision", "CbRevision", "Revision"},
};

// The order must match the two option arrays in ReadControls and ShowControls, which pair widgets
// and model flags by position alone.
const char* const OptionRows[][2] = {
    {"CbLogo", "Logo"},         {"CbDate", "Date"},       {"CbTickLines", "Tick Lines"},
    {"CbBoldFont", "Bold Font"}, {"CbSymbols", "Symbols"}, {"CbPortrait", "Portrait"},
};

// Enabled edits have the window colour, disabled ones a pale yellow; the
// results they show stay as readable as the inputs.
void ShowEditState(QLineEdit* edit, bool enabled)
{
    edit->setEnabled(enabled);
    QPalette pal = edit->palette();
    // The base colour comes from the application's palette, not from the edit's own, which may
    // still hold the pale yellow of an earlier call.
    const QColor colour = enabled ? QApplication::palette().color(QPalette::Base) : DisabledEditColor;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(group, QPalette::Base, colour);
    // Qt greys the text of a disabled edit by default; giving it the active text colour keeps
    // calculated values legible.
    pal.setColor(QPalette::Disabled, QPalette::Text, QApplication::palette().color(QPalette::Active, QPalette::Text));
    edit->setPalette(pal);
}

QLineEdit* AddTextEdit(QWidget* parent, const char* name, QRect geometry, bool numeric)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(geometry);
    if (numeric) edit->setAlignment(Qt::AlignRight);
    return edit;
}

// Writes only a differing text, since setText moves the cursor to the end and drops the selection
// and undo history even when the text is the same. The refresh after each handler would otherwise
// disturb the field being edited.
void SetText(QLineEdit* edit, const std::string& text)
{
    const QString shown = FromCp1252(text);
    if (edit->text() != shown) edit->setText(shown);
}

// The widget separates lines with a single line feed, while the model's description uses carriage
// return and line feed. "a", line feed, "b" thus grows from three characters to four. ReadControls
// and the comparison in ShowControls both rely on this same form.
std::string MemoToText(const QPlainTextEdit& memo)
{
    QString text = memo.toPlainText();
    text.replace("\n", "\r\n");
    return ToCp1252(text);
}

}  // namespace

TFrmLensCalc::TFrmLensCalc(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName("FrmLensCalc");
    setWindowTitle("Lens");
    SetFormFont(this);
    auto* client = new QWidget(this);
    client->setObjectName("PnClient");
    setCentralWidget(client);
    pages_ = new QTabWidget(client);
    pages_->setObjectName("PageControl");
    // The order of the entries fixes the tab indices 0, 1 and 2, which the model receives as Page
    // and which BtPrnPrvClick compares with lpLensDraw.
    for (const auto& [name, caption, make] :
         {std::tuple{"TsGeneral", "General", &TFrmLensCalc::MakeGeneral},
          std::tuple{"TsComments", "Comments", &TFrmLensCalc::MakeComments},
          std::tuple{"TsLensDraw", "Lens Draw", &TFrmLensCalc::MakeLensDraw}}) {
        // The page starts without a parent; addTab hands it to the tab widget, which then owns it
        // and its controls.
        auto* page = new QWidget;
        page->setObjectName(name);
        (this->*make)(page);
        pages_->addTab(page, caption);
    }
    // Connected only after the pages are added, because adding the first tab already emits
    // currentChanged, and Handle would then use buttons not yet made. When the user changes the
    // tab, Handle stores the new index in Page before PageControlChange runs.
    connect(pages_, &QTabWidget::currentChanged, this, [this] {
        if (!syncing_) Handle([this] { calc_.PageControlChange(); });
    });
    MakeButtons();
    resize(ClientWidth, PagesHeight + BarHeight);
    PlacePanels();
    // Key presses go to the child with the focus, so the filter is put on each child existing at
    // this point. A widget added after this loop would need its own installEventFilter call to
    // take part in the Escape, F10 and Enter handling.
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
    // The first display goes from model to widgets without a preceding ReadControls, so the
    // model's starting values are not overwritten by the empty controls.
    ShowControls();
}

TFrmLensCalc::~TFrmLensCalc()
{
    // The menu entry was made by the main window, which may have deleted it already; the QPointer
    // is null in that case.
    if (windowMenuItem_) delete windowMenuItem_.data();
}

void TFrmLensCalc::MakeGeneral(QWidget* page)
{
    // Describes one combo box: the member that receives the pointer, its names, and the model
    // method to run on a choice. A null Handler means that the loop connects nothing.
    struct TComboRow {
        QComboBox** Combo;
        const char* Name;
        const char* Caption;
        void (TLensCalc::*Handler)();
    };
    const TComboRow combos[] = {
        {&comboInput_, "ComboInput", "Data Entering", &TLensCalc::ComboInputChange},
        {&comboLens_, "ComboLens", "Lens Type", &TLensCalc::ComboLensChange},
        {&comboCatalog_, "ComboCatalog", "Glass Catalog", &TLensCalc::ComboCatalogChange},
        {&comboGlass_, "ComboGlass", "Glass Type", &TLensCalc::ComboGlassClick},
        {&comboWL_, "ComboWL", "Wavelength nm", nullptr},
    };
    int y = 12;
    for (const TComboRow& row : combos) {
        AddLabel(page, (std::string("Lb") + row.Name).c_str(), row.Caption, 10, y + 3);
        QComboBox* combo = AddComboList(page, row.Name, {100, y, 160, 21}, {}, "");
        *row.Combo = combo;
        // The activated signal comes only from a user's choice, not from setCurrentIndex, so these
        // combos need no syncing_ test. The handler is captured by value because the row array is
        // gone when the signal arrives.
        if (row.Handler)
            connect(combo, &QComboBox::activated, this, [this, handler = row.Handler] {
                Handle([this, handler] { (calc_.*handler)(); });
            });
        y += 28;
    }
    // The model knows the choices by index, so the items must stay in the order of these tables.
    for (const char* item : LensInputModeItems) comboInput_->addItem(FromCp1252(item));
    for (const char* item : LensShapeItems) comboLens_->addItem(FromCp1252(item));
    for (const TGlassTable& table : GlassTables()) comboCatalog_->addItem(FromCp1252(table.ListItem));
    comboWL_->setEditable(true);
    for (const char* item : LensWavelengthItems) comboWL_->addItem(item);
    // This signal also fires for typed text and for setEditText, hence the syncing_ test. The
    // connection follows the addItem calls because the first item already changes the text, at a
    // time when edits_ still holds null pointers that ReadControls would use.
    connect(comboWL_, &QComboBox::currentTextChanged, this, [this] {
        if (!syncing_) Handle([this] { calc_.ComboWLClick(); });
    });
    // The offset is that of the fifth combo row: 12 + 4 * 28 + 3 gives 127, level with the
    // wavelength's own label.
    AddLabel(page, "LbWL", "WL", 266, 12 + 4 * 28 + 3);
    cbGlasses_ = AddCheckBox(page, "CbGlasses", "Use glass catalog", {10, y, 200, 21});
    // The empty handler is enough: Handle reads the new check state into the model, and the
    // refresh then enables or disables the catalog and glass lists from it.
    connect(cbGlasses_, &QCheckBox::clicked, this, [this] { Handle([] {}); });
    lensIcon_ = new QLabel(page);
    lensIcon_->setObjectName("ImageLensType");
    lensIcon_->setGeometry(10, y + 36, LensIconSize, LensIconSize);
    lbFL_ = new QLabel(page);
    lbFL_->setObjectName("LbFL");
    lbFL_->setGeometry(56, y + 42, 200, 21);
    QFont bold = lbFL_->font();
    bold.setBold(true);
    lbFL_->setFont(bold);
    MakeValueLabel(lbFL_);

    y = 12;
    for (const TEditRow& row : EditRows) {
        AddLabel(page, (std::string("Lb") + row.Name).c_str(), row.Caption, 300, y + 3);
        // Stored by enumerator, so each index below LensEditCount needs a row in EditRows;
        // ReadControls and ShowControls go through them all without a null test.
        edits_[row.Edit] = AddTextEdit(page, row.Name, {415, y, 90, 21}, true);
        AddLabel(page, (std::string("LbSym") + row.Name).c_str(), row.Symbol, 512, y + 3);
        y += 26;
    }
}

void TFrmLensCalc::MakeComments(QWidget* page)
{
    for (int i = 0; i < LensTextCount; ++i) {
        const TTextRow& row = TextRows[i];
        const int y = 10 + 26 * i;
        showTexts_[i] = AddCheckBox(page, row.Check, row.Caption, {10, y, 95, 21});
        // The signal is clicked rather than toggled, so setChecked during the refresh does not
        // call the model. The index is captured by value, as the loop variable changes.
        connect(showTexts_[i], &QCheckBox::clicked, this, [this, i] { Handle([this, i] { calc_.ShowTextClick(i); }); });
        texts_[i] = AddTextEdit(page, row.Edit, {110, y, 250, 21}, false);
        texts_[i]->setMaxLength(static_cast<int>(LensTextLength));
    }
    AddLabel(page, "LbDescription", "Description", 375, 13);
    memoDscrpt_ = new QPlainTextEdit(page);
    memoDscrpt_->setObjectName("MemoDscrpt");
    memoDscrpt_->setGeometry(375, 30, 175, 150);
    // The starter is attached to the viewport because a scroll area receives its mouse events
    // there. The text is taken when the function runs, not when the page is built.
    new TDragStarter(memoDscrpt_->viewport(),
                     [this] { Ui().DragText(MemoToText(*memoDscrpt_)); });
    for (size_t i = 0; i < options_.size(); ++i) {
        // Fills two columns row by row: option 3 has column 1 and row 1, so it lies at x = 465 and
        // y = 216.
        const QRect at(375 + 90 * static_cast<int>(i % 2), 192 + 24 * static_cast<int>(i / 2), 85, 21);
        options_[i] = AddCheckBox(page, OptionRows[i][0], OptionRows[i][1], at);
    }
}

void TFrmLensCalc::MakeLensDraw(QWidget* page)
{
    lensImage_ = new TPlotImage(page);
    lensImage_->setObjectName("LensImage");
    lensImage_->move(5, 5);
    lensImage_->setContextMenuPolicy(Qt::NoContextMenu);
}

void TFrmLensCalc::MakeButtons()
{
    bar_ = new QWidget(centralWidget());
    bar_->setObjectName("BtnPanel");
    // One button of the bar, placed from left to right in table order. Picture decides between a
    // captioned button of 60 pixels and a glyph button of 25.
    struct TButtonRow {
        const char* Name;
        const char* Caption;
        const char* Hint;
        int Picture;
        void (TFrmLensCalc::*Click)();
    };
    const TButtonRow rows[] = {
        {"BtCalc", "Calc", "Calculate current selected lens type", piNone, &TFrmLensCalc::BtCalcClick},
        {"BtSheet", "Sheet", "Show lens data sheet", piNone, &TFrmLensCalc::BtSheetClick},
        {"BtClear", "Clear", "Clear fields", piNone, &TFrmLensCalc::BtClearClick},
        {"BtPrnPrv", "", "Print Preview", piPrint, &TFrmLensCalc::BtPrnPrvClick},
        {"BtLoadLens", "Load", "Open existing lens file", piNone, &TFrmLensCalc::BtLoadLensClick},
        {"BtSaveLens", "Save", "Save current lens file", piNone, &TFrmLensCalc::BtSaveLensClick},
        {"BtApply", "Apply", "Apply lens design data", piNone, &TFrmLensCalc::BtApplyClick},
        {"BtClose", "", "Close lens settings window", piExit, &TFrmLensCalc::BtCloseClick},
    };
    int x = 5;
    for (const TButtonRow& row : rows) {
        const int width = row.Picture == piNone ? ButtonWidth : GlyphWidth;
        const std::function<void()> click = [this, c = row.Click] { (this->*c)(); };
        QAbstractButton* button = AddCommandButton(bar_, row.Name, row.Caption, {x, 5, width, ButtonHeight}, row.Hint, click);
        if (row.Picture != piNone) button->setIcon(ProgramPicture(row.Picture));
        x += width + 5;
        // These three are kept because they are used later: ShowControls enables Clear and Apply,
        // and PlacePanels moves Close to the right edge.
        if (QString(row.Name) == "BtClear") btClear_ = button;
        if (QString(row.Name) == "BtApply") btApply_ = button;
        if (QString(row.Name) == "BtClose") btClose_ = button;
    }
}

void TFrmLensCalc::PlacePanels()
{
    // Before the central widget has a usable size, the design size stands in, so that the first
    // layout is not made from zero.
    const int w = centralWidget()->width() > 0 ? centralWidget()->width() : ClientWidth;
    const int h = centralWidget()->height() > 0 ? centralWidget()->height() : PagesHeight + BarHeight;
    // At 560 by 376 the bar normally lies at y = 340, and the pages take 338 pixels from y = 2,
    // ending where it starts. With the bar on top the pages begin at y = 36, and their tabs move
    // to the lower edge, away from the bar.
    bar_->setGeometry(0, barOnTop_ ? 0 : h - BarHeight, w, BarHeight);
    pages_->setGeometry(2, barOnTop_ ? BarHeight : 2, w - 4, h - BarHeight - 2);
    pages_->setTabPosition(barOnTop_ ? QTabWidget::South : QTabWidget::North);
    // Thirty pixels from the right edge leave a margin of 5 beside the button's width of 25.
    btClose_->move(w - 30, btClose_->y());
}

QImage TFrmLensCalc::LensDrawing() const { return lensImage_->Picture(); }

void TFrmLensCalc::Handle(const std::function<void()>& handler)
{
    VironApplication::Run([&] {
        ReadControls();
        // The destructor does the refresh, so the widgets show the model after a normal end, after
        // an early return in the handler and when the handler throws. It is set up after
        // ReadControls, as the model has nothing new to show before that.
        struct TShow {
            TFrmLensCalc& f;
            ~TShow() { f.ShowControls(); }
        } show{*this};
        handler();
    });
}

// Copies the whole state of the widgets, not just the changed one, so a model method can rely on
// all inputs being current. The combos give -1 when nothing is selected. Whatever a handler writes
// into the model comes after this and wins.
void TFrmLensCalc::ReadControls()
{
    TLensControls& c = calc_.Controls();
    for (int e = 0; e < LensEditCount; ++e) c.Edits[e].Text = ToCp1252(edits_[e]->text());
    c.InputMode = comboInput_->currentIndex();
    c.LensType = comboLens_->currentIndex();
    c.Catalog = comboCatalog_->currentIndex();
    c.Glass = comboGlass_->currentIndex();
    c.Wavelength = ToCp1252(comboWL_->currentText());
    c.UseGlassCatalog = cbGlasses_->isChecked();
    c.Page = pages_->currentIndex();
    for (int i = 0; i < LensTextCount; ++i) {
        c.Texts[i] = ToCp1252(texts_[i]->text());
        c.ShowTexts[i] = showTexts_[i]->isChecked();
    }
    c.Description = MemoToText(*memoDscrpt_);
    bool* options[] = {&c.Logo, &c.Date, &c.TickLines, &c.BoldFont, &c.Symbols, &c.Portrait};
    for (size_t i = 0; i < options_.size(); ++i) *options[i] = options_[i]->isChecked();
}

void TFrmLensCalc::ShowControls()
{
    const TLensControls& c = calc_.Controls();
    // Set for the whole refresh, because setCurrentIndex on the tabs and setEditText on the
    // wavelength emit the same signals as a user's action, and Handle would run again from inside
    // itself.
    syncing_ = true;
    for (int e = 0; e < LensEditCount; ++e) {
        SetText(edits_[e], c.Edits[e].Text);
        ShowEditState(edits_[e], c.Edits[e].Enabled);
    }
    comboInput_->setCurrentIndex(c.InputMode);
    comboLens_->setCurrentIndex(c.LensType);
    comboCatalog_->setCurrentIndex(c.Catalog);
    QStringList glasses;
    for (const std::string& name : c.GlassItems) glasses << FromCp1252(name);
    QStringList shown;
    for (int i = 0; i < comboGlass_->count(); ++i) shown << comboGlass_->itemText(i);
    // The list is rebuilt only when its names differ, which spares an unchanged list the clearing.
    // It must be done before the glass index is set below, since that index refers to the new
    // list.
    if (shown != glasses) {
        comboGlass_->clear();
        comboGlass_->addItems(glasses);
    }
    comboGlass_->setCurrentIndex(c.Glass);
    if (comboWL_->currentText() != FromCp1252(c.Wavelength)) comboWL_->setEditText(FromCp1252(c.Wavelength));
    cbGlasses_->setChecked(c.UseGlassCatalog);
    comboCatalog_->setEnabled(c.GlassListsEnabled());
    comboGlass_->setEnabled(c.GlassListsEnabled());
    lbFL_->setText(FromCp1252(c.FLLabel));
    pages_->setCurrentIndex(c.Page);
    for (int i = 0; i < LensTextCount; ++i) {
        SetText(texts_[i], c.Texts[i]);
        showTexts_[i]->setChecked(c.ShowTexts[i]);
        ShowEditState(texts_[i], c.TextEnabled[i]);
    }
    // Replaced only when different, because setPlainText resets the cursor and the undo history of
    // the memo.
    if (MemoToText(*memoDscrpt_) != c.Description) memoDscrpt_->setPlainText(MemoText(c.Description));
    const bool options[] = {c.Logo, c.Date, c.TickLines, c.BoldFont, c.Symbols, c.Portrait};
    for (size_t i = 0; i < options_.size(); ++i) options_[i]->setChecked(options[i]);
    btApply_->setEnabled(c.ApplyEnabled);
    btClear_->setEnabled(c.ClearEnabled);
    ShowLensPictures();
    syncing_ = false;
}

// Redraws both views of the chosen lens shape, the small icon on "General" and the drawing on
// "Lens Draw". It runs at each refresh, so both follow the lens type without a signal of their
// own.
void TFrmLensCalc::ShowLensPictures()
{
    const int shape = calc_.Controls().LensType;
    QImage icon(LensIconSize, LensIconSize, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    {
        // The inner block ends the canvas before the image is turned into a pixmap; the same holds
        // for the drawing below.
        RasterCanvas canvas(icon);
        DrawLensIcon(canvas, shape, 0, 0);
    }
    lensIcon_->setPixmap(QPixmap::fromImage(icon));
    lensImage_->Resize(LensDrawingWidth, LensDrawingHeight);
    {
        RasterCanvas canvas(lensImage_->Image());
        DrawLensShapeIcon(0, 0, canvas, shape, Cfg.LayoutPath);
    }
    // The canvas drew straight into the widget's image, which Qt does not notice, so a repaint has
    // to be requested.
    lensImage_->update();
}

void TFrmLensCalc::ShowIt()
{
    // Showing a visible window sends no show event; hiding it first makes showEvent run, and with
    // it the model's FormShow.
    if (isVisible()) hide();
    show();
    raise();
    activateWindow();
}

void TFrmLensCalc::BtCalcClick()
{
    Handle([this] { calc_.BtCalcClick(); });
}

void TFrmLensCalc::BtSheetClick()
{
    // The sheet is built from Controls() after Handle has read the widgets, so it includes values
    // typed since the last calculation.
    Handle([this] { ShowLensSheet(calc_.Controls()); });
}

namespace {

// Prepares the program's shared dialog record in place and returns the same object. The file name
// is cleared so that a name left by another use is not offered.
TFileDialogRequest& LensFileDialog(TFileDialogRequest& dialog, const char* title)
{
    dialog.Title = title;
    dialog.InitialDir = Cfg.LensCalcPath;
    dialog.Filter = LensFileFilter;
    dialog.DefaultExt = "clc";
    dialog.FileName.clear();
    return dialog;
}

}  // namespace

void TFrmLensCalc::BtLoadLensClick()
{
    Handle([this] {
        TFileDialogRequest& dialog = LensFileDialog(DM().OpenDialog, "Open Lens File");
        // The record is shared, so the chosen name is copied out first and the prepared state,
        // with its empty file name, is put back whether or not the user cancelled.
        const TFileDialogRequest kept = dialog;
        const bool ok = TDM::ExecuteOpen(dialog);
        const std::string file = dialog.FileName;
        dialog = kept;
        // A cancelled dialog or a failed load leaves the title alone and skips FormShow.
        if (!ok || !LoadLensFile(calc_, file)) return;
        setWindowTitle(FromCp1252(" Lens - [" + BareFileName(file) + "]"));
        calc_.FormShow();
    });
}

void TFrmLensCalc::BtSaveLensClick()
{
    Handle([this] {
        TFileDialogRequest& dialog = LensFileDialog(DM().SaveDialog, "Save Lens File");
        const TFileDialogRequest kept = dialog;
        const bool ok = TDM::ExecuteSave(dialog);
        const std::string file = dialog.FileName;
        dialog = kept;
        if (!ok) return;
        // The title changes only after the save call has returned, so an exception from it leaves
        // the old name in the caption.
        SaveLensFile(calc_, file);
        setWindowTitle(FromCp1252(" Lens - [" + BareFileName(file) + "]"));
    });
}

void TFrmLensCalc::BtClearClick()
{
    Handle([this] { calc_.BtClearClick(); });
}

void TFrmLensCalc::BtPrnPrvClick()
{
    // The picture goes to the preview in memory.
    QImage picture;
    // On the drawing page only the picture itself is printed. From the other pages the client area
    // is grabbed, with the bar hidden meanwhile so that its buttons do not appear on paper.
    if (pages_->currentIndex() == lpLensDraw) {
        picture = LensDrawing();
    } else {
        bar_->hide();
        picture = centralWidget()->grab().toImage();
        bar_->show();
    }
    if (TMainServices* main = MainServices()) main->PrintImage(picture);
}

void TFrmLensCalc::BtApplyClick()
{
    Handle([this] {
        // The order matters: the lens data are taken first, then the user may refuse to give up
        // the current file, and only after that is the design built and handed over. A refusal
        // leaves the main window's design untouched.
        calc_.GetLensData();
        TMainServices* main = MainServices();
        if (main && !main->QuerySaveCurrentFile()) return;
        TDsgDataObj design;
        calc_.ApplyLensData(design);
        if (main) main->ApplyDesign(design);
    });
}

void TFrmLensCalc::BtCloseClick()
{
    // The values are taken into the model before the window closes; close() then goes through
    // closeEvent, where the close may still be refused.
    Handle([this] { calc_.GetLensData(); });
    close();
}

void TFrmLensCalc::BtnPanelDblClick()
{
    barOnTop_ = !barOnTop_;
    PlacePanels();
}

void TFrmLensCalc::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (event->spontaneous()) return;  // restored from the task bar: nothing new to show
    // Centred on the first showing only, so that later ones keep the place the user gave the
    // window.
    if (!centred_) {
        centred_ = true;
        CenterOnScreen(this);
    }
    // The entry exists only while the window is open; the null test prevents a second one.
    if (TMainServices* main = MainServices(); main && !windowMenuItem_)
        windowMenuItem_ = main->AddWindowMenuItem(this, windowTitle());
    Handle([this] { calc_.FormShow(); });
}

void TFrmLensCalc::hideEvent(QHideEvent* event)
{
    QMainWindow::hideEvent(event);
    // A spontaneous hide comes from the window system, for instance on minimizing. The window
    // still counts as open then, so its menu entry stays. Otherwise deleting the action clears the
    // QPointer, and the next showEvent adds a new entry.
    if (event->spontaneous()) return;
    if (windowMenuItem_) delete windowMenuItem_.data();
}

void TFrmLensCalc::closeEvent(QCloseEvent* event)
{
    const bool ok = closeOk_;
    // The permission given by F10 is used up at once, so it covers a single close and the next one
    // asks again.
    closeOk_ = false;
    if (!ok && !CloseWindowAllowed(this)) {
        event->ignore();
        return;
    }
    event->accept();
}

void TFrmLensCalc::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (TMainServices* main = MainServices()) main->PlaceLensCalcWindow(this);
    PlacePanels();
}

bool TFrmLensCalc::eventFilter(QObject* watched, QEvent* event)
{
    // Only double clicks that reach the bar itself move it; those on a button arrive with that
    // button as the watched object.
    if (watched == bar_ && event->type() == QEvent::MouseButtonDblClick) {
        BtnPanelDblClick();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            // Unlike F10 and the close button, Escape closes without calling GetLensData.
            close();
            return true;
        }
        if (key == Qt::Key_F10) {
            // OK keeps what the window shows, as the close button does.
            Handle([this] { calc_.GetLensData(); });
            // Must be set before close(), which calls closeEvent directly and reads the flag
            // there.
            closeOk_ = true;
            close();
            return true;
        }
        // Enter moves on, but makes a new line in the description.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && watched != memoDscrpt_) {
            focusNextChild();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

TFrmLensCalc* LensCalcWindow()
{
    // The window is looked up among the live widgets instead of being kept in a static pointer, so
    // there is no pointer to go stale when the main form destroys its child. If none is found, a
    // new one is made with the main form as parent.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* calc = dynamic_cast<TFrmLensCalc*>(window)) return calc;
    return new TFrmLensCalc(FindMainForm());
}

void ShowLensCalc() { LensCalcWindow()->ShowIt(); }
