/*
 * Builds a fixed-size modal dialog whose four pages lie on top of each other in one frame, and
 * drives it from a single state object. Clicks on the radios, Back and Next change state_ first,
 * and SetPage then carries the state over to the pages, the buttons, the step label and the memo.
 * When the state asks for a new design, it is made through the main services before the wizard
 * moves on, so the step dialogs work on the design that the main window already holds. Finish
 * opens the surface editor or triggers a menu command of the main window. FormShow has to run
 * before the dialog is displayed, because the constructor sets neither the skip box nor which
 * choices are available.
 */
#include "app/editors/ui/DsgWizard.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>

#include "app/DataModule.h"
#include "app/PictureList.h"
#include "app/ProductInfo.h"
#include "app/ShellOpen.h"
#include "app/editors/ui/FieldsDlg.h"
#include "app/editors/ui/GeneralDlg.h"
#include "app/editors/ui/Surfaces.h"
#include "app/editors/ui/WavelengthsDlg.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/ImageList16.h"
#include "app/forms/ui/MainServices.h"
#include "app/forms/ui/MenuTable.h"
#include "app/forms/ui/ProgramPictures.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "base/IniValues.h"
#include "config/ConfigFile.h"
#include "core/Settings.h"
#include "platform/Cp1252.h"
#include "platform/VironApplication.h"

namespace {

constexpr int ClientWidth = 600, ClientHeight = 370;
constexpr int LeftWidth = 150, ButtonsHeight = 42;
// 600 - 150 - 20 = 430: the frame starts at x 10 of a 450 pixel wide panel, which leaves 10 pixels
// free on both sides.
constexpr int PageWidth = ClientWidth - LeftWidth - 20;
// 370 - 42 - 52 = 276: the frame starts at y 46 below the title and ends at 322, 6 pixels above
// the button bar.
constexpr int PageHeight = ClientHeight - ButtonsHeight - 52;

// A null Command marks a choice that Finish handles itself and that FormShow enables whatever the
// main window offers.
struct TRadioDef {
    TWizardChoice Choice;
    const char* Name;
    const char* Caption;
    const char* Command;  // the main window's command that Finish runs
};

// The order has to follow the values of TWizardChoice from 1 on, because Radio and BtFinishClick
// use the choice minus 1 as index. There must also be one row for each entry of radios_, since the
// loops over radios_ read this table with the same index.
const TRadioDef Radios[] = {
    {TWizardChoice::ExistingDsg, "RbExistingDsg", "Open an existing Design", "MiOpen"},
    {TWizardChoice::LastDsg, "RbLastDsg", "Open your last Design", "HistoryFile1"},
    {TWizardChoice::NewDsg, "RbNewDsg", "Create a new Design", nullptr},
    {TWizardChoice::TelDsg, "RbTelDsg", "Telescope Design", "MiTelescopeTree"},
    {TWizardChoice::MirrorTest, "RbMirrorTest", "Mirror Testing", "MiMirrorTestTree"},
};

// What each step of a new design does.
constexpr const char* GeneralText =
    "Step 2: the general data of the new design.\n\n"
    "Press General to give the design its title, designer and description, to choose its aperture (entrance "
    "pupil diameter, image space F-number or object space numerical aperture) and the glass catalogs whose "
    "glasses it uses.";
constexpr const char* FieldsText =
    "Step 3: the fields.\n\n"
    "Press Fields to choose between field angles and object heights, to set the object location and the "
    "field points at which the design is analysed.";
constexpr const char* WavelengthsText =
    "Step 4: the wavelengths.\n\n"
    "Press Wavelengths to choose the wavelengths and the primary one. Finish then opens the surface editor, "
    "where the surfaces of the new design are entered.";

// Gives null without a main window or with a null name, such as the Command of the new design row,
// so callers test the result before using it.
QAction* MainCommand(const char* name)
{
    QWidget* main = FindMainForm();
    return main && name ? FindMenuItem(main, name) : nullptr;
}

// The bare name of the newest recent file, from its File menu item ("&1 name").
std::string NewestRecentFileName()
{
    const QAction* item = MainCommand("HistoryFile1");
    if (!item) return {};
    const QString caption = item->text();
    // "&1 lens.dsg" has its first space at index 2, so mid(3) leaves "lens.dsg", and later spaces
    // in the name stay. Without a space indexOf gives -1 and mid(0) keeps the whole caption.
    return caption.mid(caption.indexOf(' ') + 1).toStdString();
}

// The parent widget owns the memo, so callers must not delete it. Read-only stops typing, but code
// can still set the text.
QPlainTextEdit* Memo(QWidget* parent, const char* name, QRect at)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(name);
    memo->setGeometry(at);
    memo->setReadOnly(true);
    return memo;
}

}  // namespace

// The child widgets belong to their parents, so the members are plain pointers that last as long
// as the dialog. The object names are more than labels: Button finds the navigation buttons by
// them.
TFrmDsgWizardDlg::TFrmDsgWizardDlg(QWidget* parent)
    : TFixedDialog(DesignWizardName, " Design Wizard", ClientWidth, ClientHeight, {std::nullopt, mrCancel, false},
                   parent)
{
    SetFormFont(this);
    setWindowFlag(Qt::WindowCloseButtonHint, false);

    auto* pnLeft = new QWidget(this);
    pnLeft->setObjectName("PnLeft");
    pnLeft->setGeometry(0, 0, LeftWidth, ClientHeight);
    // The #PnLeft selector keeps the gradient on this panel; without it the style would also apply
    // to the labels inside.
    pnLeft->setStyleSheet("#PnLeft { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #002d59, "
                          "stop:1 #0080ff); }");
    imgLogo_ = new QLabel(pnLeft);
    imgLogo_->setObjectName("ImgLogo");
    imgLogo_->setGeometry((LeftWidth - 64) / 2, 28, 64, 64);
    imgLogo_->setPixmap(ProgramLogo(64));
    imgLogo_->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so eventFilter watches the logo for mouse releases.
    imgLogo_->installEventFilter(this);
    auto* product = new QLabel(FromCp1252(ProductTitle), pnLeft);
    product->setObjectName("LbProduct");
    product->setGeometry(0, 100, LeftWidth, 24);
    product->setAlignment(Qt::AlignCenter);
    product->setStyleSheet("color: white; font-weight: bold; font-size: 15px;");
    auto* splash = new QLabel(pnLeft);
    splash->setObjectName("ImgSplash");
    splash->setPixmap(SplashPicture());
    splash->hide();

    auto* pnPage = new QWidget(this);
    pnPage->setObjectName("PnPage");
    pnPage->setGeometry(LeftWidth, 0, ClientWidth - LeftWidth, ClientHeight - ButtonsHeight);
    auto* title = new QLabel("Welcome to the VIRON Design Wizard!", pnPage);
    title->setObjectName("LbTitle");
    title->setGeometry(12, 14, PageWidth - 40, 22);
    title->setStyleSheet("font-weight: bold; font-size: 14px;");
    auto* picture = new QLabel(pnPage);
    picture->setObjectName("ImgWizard");
    picture->setGeometry(ClientWidth - LeftWidth - 44, 8, 32, 32);
    picture->setPixmap(ProgramPicture(piShowSettings).pixmap(32, 32));
    auto* sbPage = new QScrollArea(pnPage);
    sbPage->setObjectName("SbPage");
    sbPage->setGeometry(10, 46, PageWidth, PageHeight);
    sbPage->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sbPage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sbPage->setFrameShape(QFrame::StyledPanel);
    // Made without a parent, because setWidget below hands it to the scroll area, which then owns
    // it.
    auto* content = new QWidget;
    content->setObjectName("SbPageContent");
    content->resize(PageWidth - 2, PageHeight - 2);
    // Step n sits at index n - 1. The three step pages hide themselves, so the choice page is the
    // one that shows until the first SetPage.
    pages_[0] = ChoicePage(content);
    pages_[1] = StepPage(content, 2, "General", "MemoGeneral", GeneralText);
    pages_[2] = StepPage(content, 3, "Fields", "MemoFLD", FieldsText);
    pages_[3] = StepPage(content, 4, "Wavelengths", "MemoWL", WavelengthsText);
    sbPage->setWidget(content);

    auto* pnButtons = new QWidget(this);
    pnButtons->setObjectName("PnButtons");
    pnButtons->setGeometry(LeftWidth, ClientHeight - ButtonsHeight, ClientWidth - LeftWidth, ButtonsHeight);
    lbStep_ = new QLabel("Step", pnButtons);
    lbStep_->setObjectName("LbStep");
    lbStep_->setGeometry(12, 12, 80, 17);
    // A null Click keeps a button out of the common connection: Close is connected after the loop
    // and Help stays disabled. Back, Next and Finish start disabled and follow state_ from the
    // first SetPage on.
    const struct {
        const char* Name;
        const char* Caption;
        int X;
        bool Enabled;
        void (TFrmDsgWizardDlg::*Click)();
    } buttons[] = {
        {"BtBack", "Back", 96, false, &TFrmDsgWizardDlg::BtBackClick},
        {"BtNext", "Next", 160, false, &TFrmDsgWizardDlg::BtNextClick},
        {"BtFinish", "Finish", 224, false, &TFrmDsgWizardDlg::BtFinishClick},
        {"BtClose", "Close", 300, true, nullptr},
        {"BtHelp", "Help", 364, false, nullptr},
    };
    for (const auto& b : buttons) {
        auto* button = new QPushButton(b.Caption, pnButtons);
        button->setObjectName(b.Name);
        button->setGeometry(b.X, 9, 60, 25);
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter would then
        // press one of them.
        button->setAutoDefault(false);
        button->setEnabled(b.Enabled);
        // The lambda copies the member pointer, since this table is local and gone once the
        // constructor returns.
        if (b.Click)
            connect(button, &QPushButton::clicked, this,
                    [this, click = b.Click] { VironApplication::Run([this, click] { (this->*click)(); }); });
    }
    connect(Button("BtClose"), &QPushButton::clicked, this, [this] { done(mrCancel); });
    // There is no help file yet to open at its contents.
    Button("BtHelp")->setToolTip("Help");
}

QWidget* TFrmDsgWizardDlg::ChoicePage(QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName("Panel1");
    panel->setGeometry(0, 5, PageWidth - 2, PageHeight - 7);
    for (size_t i = 0; i < radios_.size(); ++i) {
        const TRadioDef& d = Radios[i];
        auto* rb = new QRadioButton(d.Caption, panel);
        rb->setObjectName(d.Name);
        // From y 8 in steps of 24: the fifth radio (i = 4) takes 104 to 124 and so ends above the
        // memo at 132.
        rb->setGeometry(14, 8 + static_cast<int>(i) * 24, 240, 20);
        PlayWhooshOnFocusLoss(rb);
        connect(rb, &QRadioButton::clicked, this,
                [this, choice = d.Choice] { VironApplication::Run([this, choice] { RadioClick(choice); }); });
        radios_[i] = rb;
    }
    memoStart_ = Memo(panel, "MemoStart", {14, 132, PageWidth - 32, 64});
    memoStart_->setPlainText("Please select...");
    cbSkip_ = new QCheckBox("Don't display this screen again", panel);
    cbSkip_->setObjectName("CbSkip");
    cbSkip_->setGeometry(14, 204, 260, 20);
    PlayWhooshOnFocusLoss(cbSkip_);
    connect(cbSkip_, &QCheckBox::clicked, this, [this] { VironApplication::Run([this] { CbSkipClick(); }); });
    return panel;
}

// Builds the page of step 2, 3 or 4; other numbers are not allowed, because step - 2 indexes the
// three handlers below. The button text also gives the object name, so "General" becomes
// BtGeneral.
QWidget* TFrmDsgWizardDlg::StepPage(QWidget* parent, int step, const char* button, const char* memo, const char* text)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QString("Panel%1").arg(step));
    panel->setGeometry(0, 5, PageWidth - 2, PageHeight - 7);
    // Hidden explicitly, so that showing the dialog does not show this page too; SetPage reveals
    // it when its step comes.
    panel->hide();
    auto* b = new QPushButton(button, panel);
    b->setObjectName(QString("Bt") + button);
    b->setGeometry(14, 8, 100, 25);
    b->setAutoDefault(false);
    void (TFrmDsgWizardDlg::*clicks[])() = {&TFrmDsgWizardDlg::BtGeneralClick, &TFrmDsgWizardDlg::BtFieldsClick,
                                           &TFrmDsgWizardDlg::BtWavelengthsClick};
    connect(b, &QPushButton::clicked, this,
            [this, click = clicks[step - 2]] { VironApplication::Run([this, click] { (this->*click)(); }); });
    Memo(panel, memo, {14, 42, PageWidth - 32, 150})->setPlainText(text);
    return panel;
}

// Choices 1 to 5 map to indexes 0 to 4. For a value of 0 the unsigned subtraction wraps to a huge
// index, and at() throws std::out_of_range as for any other value outside the range.
QRadioButton* TFrmDsgWizardDlg::Radio(TWizardChoice choice) const
{
    return radios_.at(static_cast<size_t>(choice) - 1);
}

// Searches the whole dialog, so buttons on the step pages such as BtGeneral are found too. An
// unknown name gives null, which the callers here do not expect.
QPushButton* TFrmDsgWizardDlg::Button(const char* name) const { return findChild<QPushButton*>(name); }

void TFrmDsgWizardDlg::FormShow()
{
    // The box and the setting have opposite senses: a ticked box means ShowWizard is false.
    cbSkip_->setChecked(!Cfg.ShowWizard);
    // The choices whose command the main window has; the last design needs a recent file.
    for (size_t i = 0; i < radios_.size(); ++i)
        radios_[i]->setEnabled(!Radios[i].Command || MainCommand(Radios[i].Command));
    SetHint(imgLogo_, MakerHomePage);
}

void TFrmDsgWizardDlg::SetPage()
{
    // Exactly one page is visible as long as WizardStep lies between 1 and WizardSteps.
    for (int step = 1; step <= WizardSteps; ++step) pages_[static_cast<size_t>(step - 1)]->setVisible(step == state_.WizardStep);
    Button("BtNext")->setEnabled(state_.NextEnabled());
    Button("BtBack")->setEnabled(state_.BackEnabled());
    Button("BtFinish")->setEnabled(state_.FinishEnabled);
    lbStep_->setText(QString::fromStdString(state_.StepText()));
    SetMemoLines(*memoStart_, state_.MemoStart);
}

void TFrmDsgWizardDlg::RadioClick(TWizardChoice choice)
{
    // The recent file's name is looked up only for the last design; the other choices pass an
    // empty one.
    state_.Choose(choice, choice == TWizardChoice::LastDsg ? NewestRecentFileName() : std::string());
    // Marks the radio when the call comes from code instead of a click. setChecked does not emit
    // clicked, so this does not call RadioClick again.
    Radio(choice)->setChecked(true);
    SetPage();
}

// Also false without main services, so callers stop in both cases and leave the wizard where it
// is.
bool TFrmDsgWizardDlg::ApplyNewDesign()
{
    TMainServices* main = MainServices();
    if (!main || !main->QuerySaveCurrentFile()) return false;
    main->NewDesign(false);
    // Set only once the design has been made: after a cancelled save question the state is
    // unchanged, and the next attempt asks again.
    state_.NewDesignApplied = true;
    return true;
}

void TFrmDsgWizardDlg::BtNextClick()
{
    if (!state_.NextEnabled()) return;
    // The design has to exist before step 2 offers the General dialog, which edits the current
    // design. If the user cancels the save question, the wizard stays on its page.
    if (state_.NeedsNewDesign() && !ApplyNewDesign()) return;
    state_.Next();
    SetPage();
}

void TFrmDsgWizardDlg::BtBackClick()
{
    state_.Back();
    SetPage();
}

void TFrmDsgWizardDlg::BtGeneralClick()
{
    // After Cancel nothing below runs, so the file dialogs and the design commands keep their
    // state.
    if (!TFrmGeneralDlg::ExecuteGeneralDlg()) return;
    TMainServices* main = MainServices();
    if (!main) return;
    // The caption and the design's file (noname.dsg in the examples folder)
    // are the new design's since Next made it. The file goes on the recent
    // list when it is saved, not before: a name without a file would open
    // nothing.
    DM().OpenDialog.InitialDir = DM().SaveDialog.InitialDir = Cfg.ExamplesPath;
    DM().SaveDialog.FileName = main->CurrentDesign().FileName;
    main->EnableDesignCommands(true);
}

void TFrmDsgWizardDlg::BtFieldsClick()
{
    // The result is not needed, as the wizard stays on its step after OK and Cancel alike. The
    // fields dialog does not open the surface editor while the wizard is visible.
    if (TMainServices* main = MainServices()) TFrmFieldsDlg::ExecuteFieldsDlg(main->CurrentDesign());
}

void TFrmDsgWizardDlg::BtWavelengthsClick()
{
    if (TMainServices* main = MainServices()) TFrmWavelengthsDlg::ExecuteWavelengthsDlg(main->CurrentDesign());
}

// False for a missing or disabled command, which lets ImgLogoClick fall back to opening the
// address itself.
bool TFrmDsgWizardDlg::RunMainCommand(const char* name)
{
    QAction* command = MainCommand(name);
    if (!command || !command->isEnabled()) return false;
    command->trigger();
    return true;
}

void TFrmDsgWizardDlg::BtFinishClick()
{
    if (state_.Choice == TWizardChoice::None) return;
    if (state_.Choice == TWizardChoice::NewDsg) {
        // Covers a finish before Next has made the design. A cancelled save question keeps the
        // wizard open with its choice.
        if (state_.NeedsNewDesign() && !ApplyNewDesign()) return;
        ShowSurfaceEditor();
    } else {
        // The command runs while the wizard is still on screen, since done follows only after it
        // returns.
        RunMainCommand(Radios[static_cast<size_t>(state_.Choice) - 1].Command);
    }
    // Ends with mrCancel like the Close button, so ShowDesignWizard returns false in both cases
    // and its result does not tell them apart.
    done(mrCancel);
}

void TFrmDsgWizardDlg::CbSkipClick()
{
    state_.SkipClicked();
    // Only the memo is refreshed here; the step and the navigation buttons are left alone.
    SetMemoLines(*memoStart_, state_.MemoStart);
    Cfg.ShowWizard = !cbSkip_->isChecked();
    // Written at once, so the setting holds however the wizard ends.
    WriteConfigValue("ShowWizard", BoolToIniText(Cfg.ShowWizard));
}

void TFrmDsgWizardDlg::ImgLogoClick()
{
    if (!RunMainCommand("MiHomePage")) OpenWebAddress(MakerHomePage);
}

bool TFrmDsgWizardDlg::eventFilter(QObject* watched, QEvent* event)
{
    // The type has to be tested before the cast, as only a mouse event may be read as QMouseEvent.
    // The event goes on to the base class in any case.
    if (watched == imgLogo_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        VironApplication::Run([this] { ImgLogoClick(); });
    return TFixedDialog::eventFilter(watched, event);
}

bool TFrmDsgWizardDlg::ShowDesignWizard()
{
    // The dialog lives on the stack although it has a parent; its destructor takes it off the
    // parent's list of children, so it is not deleted twice.
    TFrmDsgWizardDlg dlg(FindMainForm());
    dlg.FormShow();
    return Ui().RunModal(dlg) == mrOk;
}
