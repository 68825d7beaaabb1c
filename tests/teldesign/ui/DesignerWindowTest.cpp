// The designer window on the main window: numbered windows of one kind
// sharing their working values, the scroll bars as the frame sets them,
// the report in a text window, Apply into the current design, the close
// question and the thumbnails' pop-up menus.
#include <gtest/gtest.h>

#include <filesystem>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include "app/editors/ui/MainWindowFixture.h"
#include "app/editors/ui/Surfaces.h"
#include "app/editors/ui/ShootWindow.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/TextViewer.h"
#include "core/Settings.h"
#include "support/ScriptedUiServices.h"
#include "app/controls/ui/NumEdit.h"
#include "teldesign/OneMirrorDsg.h"
#include "teldesign/TelDesignState.h"
#include "teldesign/ui/DesignerImage.h"
#include "teldesign/ui/FrmDesigner.h"

using namespace editorfixture;

namespace {

// Drives the one-mirror designer window as a user would and checks what each action leaves behind
// in the labels, the shared design values, the current design and the main window's menu. The base
// fixture supplies the main window and a working folder, and each test opens its designer through
// Open. Message boxes and file dialogs are answered from TestUi, so the answers have to be set
// before the click or key that raises the question. Events are processed after actions whose
// effects arrive late, such as opening, closing and showing a report.
class DesignerWindow : public MainWindowFixture {
protected:
    void SetUp() override
    {
        // The base comes first because the paths below are taken from its folder_.
        MainWindowFixture::SetUp();
        Cfg.ConfigPath = Cfg.ExamplesPath = folder_;
    }
    void TearDown() override
    {
        // Designers and text viewers left open by a test are deleted here, so the next test starts
        // its numbering afresh. The main window is skipped because main_ owns it, and deleting it
        // here would free it twice.
        for (QWidget* form : ApplicationForms())
            if (form != main_.get()) delete form;
        MainWindowFixture::TearDown();
    }

    TFrmDesigner* Open()
    {
        TFrmDesigner* w = ShowDesigner(OneMirrorKind());
        QApplication::processEvents();
        return w;
    }
    static std::string Label(TFrmDesigner* w, const char* name) { return w->Label(name)->text().toStdString(); }
    std::vector<TFrmTextViewer*> Viewers() const
    {
        // A report opens as a window of its own and no pointer to it is handed back, so it is
        // found by picking the text viewers out of the application's forms.
        std::vector<TFrmTextViewer*> viewers;
        for (QWidget* form : ApplicationForms())
            if (auto* v = dynamic_cast<TFrmTextViewer*>(form)) viewers.push_back(v);
        return viewers;
    }
    static int WindowMenuItems(QWidget* main, const char* caption)
    {
        // Counting exact captions lets a test tell a missing entry (0) from a doubled one (2 or
        // more).
        int n = 0;
        for (QAction* a : main->findChild<QMenu*>("MiWindowMenu")->actions()) n += a->text() == caption;
        return n;
    }
};

TEST_F(DesignerWindow, TwoWindowsOfOneKindAreNumberedAndShareTheirValues)
{
    TFrmDesigner* first = Open();
    TFrmDesigner* second = Open();
    EXPECT_EQ(first->windowTitle().toStdString(), "One Mirror Telescope Design 1");
    EXPECT_EQ(second->windowTitle().toStdString(), "One Mirror Telescope Design 2");
    // The object name counts from zero and the caption from one, so the second window ends in _1
    // but is titled 2.
    EXPECT_EQ(second->objectName().toStdString(), "FrmOneMirrorDsg_1");
    EXPECT_EQ(WindowMenuItems(main_.get(), "One Mirror Telescope Design 1"), 1);
    EXPECT_EQ(WindowMenuItems(main_.get(), "One Mirror Telescope Design 2"), 1);
    // Opened solved, with the edits' values.
    EXPECT_EQ(Label(first, "LbLAVal"), " 40.85");
    EXPECT_TRUE(first->Button("BtApply")->isEnabled());
    EXPECT_FALSE(first->Button("BtDiagram")->isEnabled());

    // The bar moves in tenths: position 9000 is a focal length of 900. The value goes into
    // TelDesigns.OneMirror, which both windows work on.
    second->ScrollBar("F1ScrollBar")->setValue(9000);
    EXPECT_EQ(TelDesigns.OneMirror.F1, 900);
    EXPECT_EQ(Label(second, "LbF1Val"), "900.00");
    EXPECT_EQ(Label(first, "LbF1Val"), "1200.00");  // its labels wait for its own solve
    // The report is asked of the first window, whose label still reads 1200, yet it must print the
    // 900 set in the second, since it is written from the shared values.
    first->Button("BtReport")->click();
    QApplication::processEvents();
    ASSERT_EQ(Viewers().size(), 1u);
    TFrmTextViewer* report = Viewers().front();
    EXPECT_EQ(report->windowTitle().toStdString(), "One Mirror Telescope Design 1");
    const std::string text = report->MemoView()->toPlainText().toStdString();
    EXPECT_NE(text.find("Focal Length of the Primary Mirror                       900.00"), std::string::npos);
    Shoot(*report, "newtonian_report.png");

    // The window may be gone once the events have run, so the pointer is not used again and only
    // the menu is checked.
    second->close();
    QApplication::processEvents();
    EXPECT_EQ(WindowMenuItems(main_.get(), "One Mirror Telescope Design 2"), 0);
}

TEST_F(DesignerWindow, ScrollBarsTakeTheirRangesBeforeTheirPositions)
{
    TFrmDesigner* w = Open();
    // The upper end is twice the focal length: 1200 gives 2400 here, and 1000 gives 2000 further
    // down.
    QScrollBar* xd = w->ScrollBar("XdScrollBar");
    EXPECT_EQ(xd->minimum(), 1);
    EXPECT_EQ(xd->maximum(), 2400);
    EXPECT_EQ(xd->value(), 1);
    EXPECT_FALSE(xd->isVisible());
    EXPECT_FALSE(w->Check("CbAddAD")->isEnabled());
    w->Combo("ComboMirror")->setCurrentIndex(0);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
    // signal is sent by hand. The index is set first so that a handler reading the box finds the
    // new entry.
    emit w->Combo("ComboMirror")->activated(0);
    ASSERT_TRUE(w->Check("CbAddAD")->isEnabled());
    w->Check("CbAddAD")->click();
    EXPECT_TRUE(xd->isVisible());
    // While the diaphragm is on, the mirror type is locked at Spherical.
    EXPECT_FALSE(w->Combo("ComboMirror")->isEnabled());
    EXPECT_EQ(w->Combo("ComboMirror")->currentText().toStdString(), "Spherical");
    w->Button("BtSolve")->click();
    // A QScrollBar cuts a position to the range it has at that moment, so the maximum has to be in
    // place before a position such as 2400 is written.
    EXPECT_EQ(xd->value(), 2400);
    EXPECT_EQ(Label(w, "LbS2Val"), "0.0000");
    // A shorter focal length pulls the diaphragm's range (and position) in.
    w->ScrollBar("F1ScrollBar")->setValue(10000);
    EXPECT_EQ(xd->maximum(), 2000);
    EXPECT_EQ(xd->value(), 2000);
    // The error label comes and goes with the scrolls.
    w->ScrollBar("F1ScrollBar")->setValue(2);
    EXPECT_TRUE(w->Label("LbError")->isVisible());
    EXPECT_EQ(Label(w, "LbError"), "Error: Some data is out of range!");
    w->ScrollBar("F1ScrollBar")->setValue(12000);
    EXPECT_FALSE(w->Label("LbError")->isVisible());
    Shoot(*w, "newtonian_diaphragm.png");
}

TEST_F(DesignerWindow, ApplyMakesTheDesignCurrentAndKeepsTheWindowOpen)
{
    // A different design is loaded first, so that the title shows whether Apply has replaced it.
    main_->OpenDesign(CopyExample("CookeTriplet.dsg"));
    TFrmDesigner* w = Open();
    Shoot(*w, "newtonian.png");
    Cfg.ShowModifyDlg = true;
    Globals.DesignModified = true;
    TestUi().Reset();
    TestUi().MessageResults = {mrCancel};  // "Save current file?" cancelled: nothing happens
    w->Button("BtApply")->click();
    EXPECT_NE(Design().Title, "Newtonian Telescope");
    EXPECT_FALSE(w->isMinimized());
    ASSERT_FALSE(TestUi().Calls.empty());
    EXPECT_NE(TestUi().Calls.front().find("Save current file?"), std::string::npos);

    // With ShowModifyDlg on the question comes before every Apply.
    Globals.DesignModified = false;
    TestUi().Reset();
    // Answering No lets Apply go on without saving; only Cancel stops it.
    TestUi().MessageResults = {mrNo};
    w->Button("BtApply")->click();
    QApplication::processEvents();
    // The design is unmodified this time, so the single recorded call shows that the question
    // depends on the setting and not on the modified flag.
    EXPECT_EQ(TestUi().Calls.size(), 1u);
    EXPECT_EQ(Design().Title, "Newtonian Telescope");
    EXPECT_EQ(Design().GetSurfaceCount(), 4);
    EXPECT_TRUE(w->isMinimized());
    // Qt still reports a minimized window as visible, so the two checks together mean that it was
    // put aside and not closed.
    EXPECT_TRUE(w->isVisible());
    EXPECT_NE(main_->windowTitle().toStdString().find("NONAME.DSG"), std::string::npos);
    EXPECT_TRUE(IsFormVisible<TFrmSurfaces>());
    // Later scrolls change only the window's design.
    w->ScrollBar("F1ScrollBar")->setValue(8000);
    // The mirror's radius is minus twice the focal length: -2400 belongs to the applied 1200. The
    // 800 just scrolled in reaches the current design only with the next Apply, as -1600.
    EXPECT_DOUBLE_EQ(Design().Surfaces.GetItem(2)->Radius, -2400);
    TestUi().MessageResults = {mrNo};
    w->Button("BtApply")->click();
    EXPECT_DOUBLE_EQ(Design().Surfaces.GetItem(2)->Radius, -1600);
    // No file holds the applied design: Save asks for a name.
    TestUi().Reset();
    // An empty optional plays a file dialog that was cancelled, so no file may appear on disk.
    TestUi().FileNames = {std::nullopt};
    main_->MiSaveClick();
    ASSERT_FALSE(TestUi().Calls.empty());
    EXPECT_NE(TestUi().Calls.front().find("Save as"), std::string::npos) << TestUi().Calls.front();
    EXPECT_FALSE(std::filesystem::exists(folder_ + "NONAME.DSG"));
}

TEST_F(DesignerWindow, EscAsksCloseWindowWhenTheQuestionIsOn)
{
    TFrmDesigner* w = Open();
    // QPointer turns null when its object is destroyed, which lets the test ask about the window
    // after it may have been deleted.
    QPointer<TFrmDesigner> alive(w);
    Cfg.ShowCloseQueryDlg = true;
    TestUi().Reset();
    TestUi().MessageResults = {mrNo};
    // The key goes to an edit and not to the window, so Esc has to work while the focus is in a
    // field.
    QTest::keyClick(w->Edit("EdD1"), Qt::Key_Escape);
    QApplication::processEvents();
    ASSERT_TRUE(alive);
    EXPECT_TRUE(w->isVisible());
    // The whole list is compared, so a second question or any other recorded dialog would fail as
    // well.
    EXPECT_EQ(TestUi().Calls, (std::vector<std::string>{"MessageBox YesNo [ Confirmation] Close window?"}));
    TestUi().MessageResults = {mrYes};
    w->Button("BtClose")->click();
    QApplication::processEvents();
    EXPECT_FALSE(alive);
}

TEST_F(DesignerWindow, ThePopupMenusToggleTheCursorAndTheRuler)
{
    TFrmDesigner* w = Open();
    QMenu* popup = w->Popup(TThumbnailKind::Spot);
    // Actions are looked up by object name, which keeps the test independent of the menu's
    // wording.
    const auto item = [&](const char* name) { return popup->findChild<QAction*>(name); };
    EXPECT_TRUE(item("MiShowCursor")->isChecked());
    EXPECT_TRUE(item("MiNone")->isChecked());
    // Switching the cursor off also disables the ruler and both limit marks, which the loop below
    // checks.
    item("MiShowCursor")->trigger();
    EXPECT_FALSE(item("MiShowCursor")->isChecked());
    for (const char* name : {"MiRuler", "MiShowVisualLimit", "MiShowPhotoLimit"}) EXPECT_FALSE(item(name)->isEnabled()) << name;
    // The cursor goes back on before the visual limit is chosen, because Qt ignores trigger() on a
    // disabled action.
    item("MiShowCursor")->trigger();
    EXPECT_TRUE(item("MiRuler")->isEnabled());
    item("MiBothHV")->trigger();
    EXPECT_TRUE(item("MiBothHV")->isChecked());
    EXPECT_FALSE(item("MiNone")->isChecked());
    item("MiShowVisualLimit")->trigger();
    item("MiBlackBkgr")->trigger();
    EXPECT_TRUE(w->Frame().BlackBackground());
    // The pointer over the spot: the read-out and the marks.
    TDesignerImage* image = w->Image(TThumbnailKind::Spot);
    // The handler is called directly with picture coordinates. At y = 80 the vertical offset reads
    // zero; for dX only the prefix is checked.
    image->OnMouseMove(90, 80);
    EXPECT_EQ(Label(w, "LbdY"), "dY=0.0 mc");
    EXPECT_EQ(Label(w, "LbdX").substr(0, 3), "dX=");
    item("MiClipboard")->trigger();
    EXPECT_EQ(TestUi().ClipboardPicture.Width, 160);
    Shoot(*w, "newtonian_black.png");
}

}  // namespace
