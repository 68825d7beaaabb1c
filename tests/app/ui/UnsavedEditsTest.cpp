// No edit is lost without a question: a design changed in the surface
// editor is not replaced by Open or New, nor dropped by Exit, before the
// user has answered "Save current file?", whatever ShowModifyDlg says;
// Cancel keeps the edit. A new design is saved under a name the user gives.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <filesystem>
#include <fstream>

#include "app/controls/ui/xpGrid.h"
#include "app/editors/ui/MainWindowFixture.h"
#include "app/editors/ui/Surfaces.h"
#include "app/forms/ui/FormRegistry.h"
#include "core/Settings.h"
#include "support/ScriptedUiServices.h"

using namespace editorfixture;

namespace {

using TLog = std::vector<std::string>;

const std::string SaveQuestion = "MessageBox YesNoCancel [ Confirmation] Save current file?";

std::string ReadBytes(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class UnsavedEdits : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        ASSERT_FALSE(Cfg.ShowModifyDlg) << "the question does not wait for the option";
        lens_ = CopyExample("CookeTriplet.dsg");
        main_->OpenDesign(lens_);
        QApplication::processEvents();
    }
    void TearDown() override
    {
        Cfg = savedCfg_;
        MainWindowFixture::TearDown();
    }

    // Insert Surface after the last surface before the image in the
    // surface editor: a plane surface more, which changes no ray.
    void EditInTheSurfaceEditor()
    {
        auto* editor = FindFormByClass<TFrmSurfaces>();
        ASSERT_NE(editor, nullptr);
        const int count = Count();
        editor->Grid()->SelectRecords({count - 2});
        editor->findChild<QAction*>("MiInsertSurfaceAfter")->trigger();
        ASSERT_EQ(Count(), count + 1);
        ASSERT_TRUE(Globals.DesignModified);
        TestUi().Calls.clear();
    }
    int Count() { return Design().GetSurfaceCount(); }
    TLog Messages() const
    {
        TLog boxes;
        for (const std::string& call : TestUi().Calls)
            if (call.rfind("MessageBox ", 0) == 0) boxes.push_back(call);
        return boxes;
    }

    std::string lens_;
    TConfig savedCfg_ = Cfg;
};

TEST_F(UnsavedEdits, OpenNewAndExitAskAndCancelKeepsTheEdit)
{
    EditInTheSurfaceEditor();
    const int edited = Count();
    const std::string other = CopyExample("Singlet.dsg");
    const std::string caption = main_->windowTitle().toStdString();

    struct TCommand {
        const char* Name;
        std::function<void()> Run;
    };
    const TCommand commands[] = {
        {"Open", [&] {
             TestUi().FileNames = {other};
             main_->findChild<QAction*>("MiOpen")->trigger();
         }},
        {"New", [&] { main_->findChild<QAction*>("MiNew")->trigger(); }},
        {"Exit", [&] {
             TestUi().ModalResults = {mrOk};  // "Want to close VIRON?"
             EXPECT_FALSE(main_->close());
         }},
    };
    for (const TCommand& c : commands) {
        TestUi().Calls.clear();
        TestUi().MessageResults = {mrCancel};
        c.Run();
        EXPECT_EQ(Messages(), TLog{SaveQuestion}) << c.Name;
        EXPECT_EQ(Count(), edited) << c.Name;
        EXPECT_EQ(main_->windowTitle().toStdString(), caption) << c.Name;
        EXPECT_TRUE(main_->isVisible()) << c.Name;
        EXPECT_TRUE(Globals.DesignModified) << c.Name;
    }
    EXPECT_EQ(ReadBytes(lens_), ReadBytes(ShippedData() + "Examples/CookeTriplet.dsg"));

    // No drops the edit; an unchanged design then goes without a question.
    TestUi().MessageResults = {mrNo};
    TestUi().FileNames = {other};
    main_->MiOpenClick();
    EXPECT_EQ(main_->CurrentFile, other);
    TestUi().Calls.clear();
    main_->MiNewClick();
    EXPECT_TRUE(Messages().empty());
}

TEST_F(UnsavedEdits, WithTheOptionOnEveryReplacementAsks)
{
    Cfg.ShowModifyDlg = true;
    TestUi().Calls.clear();
    TestUi().MessageResults = {mrNo};
    main_->MiNewClick();
    EXPECT_EQ(Messages(), TLog{SaveQuestion}) << "a named file, unchanged";
    TestUi().Calls.clear();
    TestUi().MessageResults = {mrNo};
    main_->MiNewClick();
    EXPECT_EQ(Messages(), TLog{SaveQuestion}) << "the new design's name counts as named";
}

TEST_F(UnsavedEdits, ANewDesignIsSavedUnderANameTheUserGives)
{
    // A noname.dsg from an earlier session lies in the examples folder.
    const std::string earlier = Cfg.ExamplesPath + "noname.dsg";
    std::filesystem::copy_file(lens_, earlier);
    const std::string kept = ReadBytes(earlier);
    main_->MiNewClick();
    ASSERT_EQ(main_->CurrentFile, earlier);
    EditInTheSurfaceEditor();

    // Save asks for a name; cancelled, nothing is written.
    TestUi().FileNames = {std::nullopt};
    main_->MiSaveClick();
    ASSERT_EQ(TestUi().FileDialogs.size(), 1u);
    EXPECT_EQ(TestUi().FileDialogs[0].Title, "Save as");
    EXPECT_EQ(TestUi().FileDialogs[0].FileName, "noname");
    EXPECT_EQ(ReadBytes(earlier), kept);

    // The save question's Yes goes the same way; the name given is the file.
    const std::string mine = Cfg.ExamplesPath + "mine.dsg";
    TestUi().MessageResults = {mrYes};
    TestUi().FileNames = {mine};
    main_->MiNewClick();
    EXPECT_EQ(TestUi().FileDialogs.back().Title, "Save as");
    EXPECT_TRUE(std::filesystem::exists(mine));
    EXPECT_EQ(main_->HistoryFiles.Files().front(), mine) << "saved, it is a recent file";
    EXPECT_EQ(ReadBytes(earlier), kept);
    EXPECT_EQ(main_->CurrentFile, earlier) << "then New made the next new design";

    // Saved once, a design's file is its own: Save writes it without asking.
    main_->OpenDesign(mine);
    EditInTheSurfaceEditor();
    Cfg.ShowUniqueNameDlg = false;
    main_->MiSaveClick();
    EXPECT_EQ(TestUi().FileDialogs.size(), 2u) << "no third dialog";
    EXPECT_FALSE(Globals.DesignModified);
}

}  // namespace
