// The fields and wavelengths editors, their small dialogs, the general and
// notes dialogs and the design wizard as they come on screen, on the
// shipped Cooke triplet. With VIRON_SCREENSHOTS set to a folder, each window
// is saved there as a picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <filesystem>

#include "app/DataModule.h"
#include "app/controls/ui/xpGrid.h"
#include "app/editors/ui/MainWindowFixture.h"
#include "app/editors/ui/DsgWizard.h"
#include "app/editors/ui/FieldsAutoDlg.h"
#include "app/editors/ui/FieldsDlg.h"
#include "app/editors/ui/GeneralDlg.h"
#include "app/forms/ui/InterpolateColorsDlg.h"
#include "app/editors/ui/NotesDlg.h"
#include "app/editors/ui/ShootWindow.h"
#include "app/editors/ui/WLAutoDlg.h"
#include "app/editors/ui/WLListDlg.h"
#include "app/editors/ui/WavelengthsDlg.h"
#include "app/ui/FrmMain.h"
#include "base/ProgramFolder.h"
#include "core/CoreGlobals.h"

using namespace editorfixture;

namespace {

// Each test gets a fresh main window with a copy of the triplet open, builds its dialogs on the
// stack, fills them and checks their size and contents before handing them to Shoot for a picture.
// Most dialogs are shown without a modal loop and closed again by hand. The wizard alone runs
// modally, so its steps are driven by a timer that fires inside its loop. The dialogs are locals
// of the test body and so are gone before TearDown destroys the main window they were given.
class DesignDialogsWindows : public MainWindowFixture {
protected:
    void SetUp() override
    {
        // The base SetUp creates main_ and the data module, so it has to come before any use of
        // main_.
        MainWindowFixture::SetUp();
        // Normal state comes before the geometry, so that the size and place given next are those
        // of an ordinary window.
        main_->showNormal();
        main_->setGeometry(40, 40, 1200, 700);
        main_->OpenDesign(CopyExample("CookeTriplet.dsg"));
        // Handling one event can post another, so a few rounds let the windows and posted messages
        // settle before a dialog is opened.
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    }
};

TEST_F(DesignDialogsWindows, TheFieldsEditorAndItsDialogs)
{
    TFrmFieldsDlg fields(Design(), main_.get());
    fields.FormShow();
    fields.show();
    EXPECT_EQ(fields.size(), QSize(520, 300));
    EXPECT_EQ(fields.windowTitle(), "Fields");
    EXPECT_EQ(fields.Grid()->RecordCount(), Design().Fields.Count());
    const QHeaderView* header = fields.Grid()->Table()->horizontalHeader();
    EXPECT_TRUE(header->isSectionHidden(fldID));
    // The unit in the caption follows the field type, here an angle in degrees.
    EXPECT_EQ(fields.Grid()->View().Column(fldYField).Caption, "Y-Field [deg]");
    fields.Grid()->SetFocusedRecord(1);
    Shoot(fields, "fields-editor.png");

    // Changing the type in the open editor has to enable EdZo at once, without the dialog being
    // opened again.
    fields.ComboFieldTypeChange(fieldObjectHeight);
    EXPECT_TRUE(fields.EdZo()->isEnabled());
    Shoot(fields, "fields-editor-object-height.png");
    fields.close();

    TFrmFieldsAutoDlg autoDlg(fieldAngle, FieldsAutoPreset(fieldAngle, 4), main_.get());
    autoDlg.show();
    EXPECT_EQ(autoDlg.size(), QSize(340, 145));
    Shoot(autoDlg, "fields-auto.png");
    autoDlg.close();

    TFrmInterpolateColorsDlg colors(main_.get());
    colors.show();
    EXPECT_EQ(colors.size(), QSize(235, 110));
    Shoot(colors, "interpolate-colors.png");
    colors.close();
}

TEST_F(DesignDialogsWindows, TheWavelengthsEditorAndItsDialogs)
{
    TFrmWavelengthsDlg wavelengths(Design(), main_.get());
    wavelengths.FormShow();
    // Setting the index only chooses the set, and BtSelectClick applies it. Index 5 is the sixth
    // entry, and it leaves five rows in the grid.
    wavelengths.ComboWLset()->setCurrentIndex(5);
    wavelengths.BtSelectClick();
    wavelengths.show();
    EXPECT_EQ(wavelengths.size(), QSize(566, 300));
    EXPECT_EQ(wavelengths.Grid()->RecordCount(), 5);
    wavelengths.Grid()->SetFocusedRecord(0);
    Shoot(wavelengths, "wavelengths-editor.png");
    wavelengths.close();

    TFrmWLAutoDlg autoDlg(TWavelengthsAutoSettings{5}, main_.get());
    autoDlg.show();
    EXPECT_EQ(autoDlg.size(), QSize(355, 135));
    Shoot(autoDlg, "wavelengths-auto.png");
    autoDlg.close();

    TFrmWLListDlg list(main_.get());
    list.show();
    EXPECT_EQ(list.size(), QSize(210, 219));
    EXPECT_EQ(list.ListBoxWL()->count(), 13);
    Shoot(list, "wavelengths-list.png");
    list.close();
}

TEST_F(DesignDialogsWindows, TheGeneralAndNotesDialogs)
{
    // The notes are put into the design in memory before SettingsToControls copies them to the
    // dialogs. EdNote counts from 0, so EdNote(1) further down holds the second note.
    Design().Notes = {"Stop between the lenses", "Scaled to 50 mm"};
    TFrmGeneralDlg general(main_.get());
    general.SettingsToControls(Design());
    general.show();
    Shoot(general, "general-aperture.png");
    // A picture shows only the current page, so each tab is brought forward before its own shot.
    general.PgGeneral()->setCurrentIndex(1);
    Shoot(general, "general-description.png");
    general.PgGeneral()->setCurrentIndex(2);
    EXPECT_EQ(general.ClbGlassCat()->count(), 9);
    Shoot(general, "general-catalogs.png");
    general.close();

    TFrmNotesDlg notes(main_.get());
    notes.SettingsToControls(Design());
    notes.show();
    EXPECT_EQ(notes.EdNote(1)->text(), "Scaled to 50 mm");
    Shoot(notes, "notes.png");
    notes.close();
}

TEST_F(DesignDialogsWindows, TheWizardsSteps)
{
    // As the program runs it: modal, in front of the main window and the
    // surface editor (the new design closes the other windows, not it).
    TFrmDsgWizardDlg wizard(main_.get());
    wizard.FormShow();
    // Set only inside the timer's handler. If ExecModal came back without running it, the checks
    // in there would be skipped silently, and this flag makes the test fail instead.
    bool shown = false;
    // Queued before ExecModal blocks and run once its event loop turns. With the wizard as context
    // object, the handler cannot fire after the wizard is destroyed.
    QTimer::singleShot(0, &wizard, [&] {
        Shoot(wizard, "wizard-start.png");
        wizard.RadioClick(TWizardChoice::NewDsg);
        Shoot(wizard, "wizard-step1.png");
        const char* pictures[] = {"wizard-step2.png", "wizard-step3.png", "wizard-step4.png"};
        // RadioClick has already led to step 1, so three clicks on Next go through steps 2 and 3
        // to 4, which the label then confirms.
        for (const char* picture : pictures) {
            wizard.BtNextClick();
            Shoot(wizard, picture);
        }
        // Read before done(), which hides the dialog.
        shown = wizard.isVisible();
        EXPECT_EQ(wizard.LbStep()->text(), "Step 4 of 4");
        // Ends the modal loop, so that ExecModal below returns.
        wizard.done(mrCancel);
    });
    wizard.ExecModal();
    EXPECT_TRUE(shown);
}

}  // namespace
