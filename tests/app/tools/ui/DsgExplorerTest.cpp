// The design explorer, run as a user would with the scripted UiServices:
// folders, files, the preview under the cursor and the open on a
// double-click through the one "Save current file?" question.
#include "app/tools/ui/DsgExplorer.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include "app/tools/ui/ToolWindowsFixture.h"

namespace fs = std::filesystem;

namespace {

// Builds a small tree: Examples holds two designs, a text file and a VOB file, and its subfolder
// More holds one design and the folder Deeper. The counts and lists in the tests depend on exactly
// these entries, so a file added here changes them.
class DsgExplorer : public ToolWindowsFixture {
protected:
    void SetUp() override
    {
        ToolWindowsFixture::SetUp();
        cooke_ = Example("Examples/Cooke.dsg");
        singlet_ = Example("Examples/Singlet.dsg", "Singlet.dsg");
        std::ofstream(folder_ + "Examples/notes.txt") << "no design";
        std::ofstream(folder_ + "Examples/lens.os") << "VOB text";
        fs::create_directories(folder_ + "Examples/More/Deeper");
        newton_ = Example("Examples/More/newton.zmx", "Newtonian.dsg");
        fs::rename(newton_, folder_ + "Examples/More/newton.dsg");
        newton_ = folder_ + "Examples/More/newton.dsg";
        // Whatever the preparation recorded must not show up in the call lists the tests compare.
        TestUi().Calls.clear();
    }
    // The menu's first three entries are skipped; what follows is one item for each open window.
    QList<QAction*> WindowItems() const { return main_->MiWindow()->actions().mid(3); }
    static std::vector<std::string> Files(const TFrmDsgExplorer* explorer)
    {
        // The names keep the order shown, so comparing the list checks the sorting as well.
        std::vector<std::string> names;
        for (int i = 0; i < explorer->FileListBox()->count(); ++i)
            names.push_back(explorer->FileListBox()->item(i)->text().toStdString());
        return names;
    }
    static void Select(TFrmDsgExplorer* explorer, const char* name)
    {
        // The ASSERT leaves this helper alone; the test that called it goes on with the old
        // selection.
        const auto found = explorer->FileListBox()->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name;
        explorer->FileListBox()->setCurrentItem(found[0]);
    }
    static void Close(QWidget* window)
    {
        window->close();
        // Closing merely posts the deletion. Delivering it here lets the caller check at once that
        // the window and its menu item are gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::string cooke_, singlet_, newton_;
};

TEST_F(DsgExplorer, EachWindowIsNumberedAndListedInTheWindowMenu)
{
    TFrmDsgExplorer* first = ShowDesignExplorer();
    TFrmDsgExplorer* second = ShowDesignExplorer();
    EXPECT_EQ(first->windowTitle(), "Design Explorer 1");
    EXPECT_EQ(second->windowTitle(), "Design Explorer 2");
    EXPECT_TRUE(first->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    ASSERT_EQ(WindowItems().size(), 2);
    // The newest window comes first in the menu, so the first explorer is found at index 1 below.
    EXPECT_EQ(WindowItems()[0]->text(), "Design Explorer 2");
    first->FocusIt();
    EXPECT_TRUE(WindowItems()[1]->isChecked());

    // Esc closes; the window and its item go.
    QPointer<TFrmDsgExplorer> gone = first;
    // The key is sent straight to the window, so the test does not depend on which window the
    // desktop has made active.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(first, &esc);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
    ASSERT_EQ(WindowItems().size(), 1);
    EXPECT_EQ(WindowItems()[0]->text(), "Design Explorer 2");

    // With the close question on, No keeps the window.
    Cfg.ShowCloseQueryDlg = true;
    // Plain close is used here because the window is expected to survive; no Yes has been scripted
    // yet.
    second->close();
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(Messages(), TLog{"MessageBox YesNo [ Confirmation] Close window?"});
    TestUi().MessageResults = {mrYes};
    Close(second);
    EXPECT_TRUE(WindowItems().isEmpty());
}

TEST_F(DsgExplorer, StartsInTheDesignsFolderWithItsDesignFiles)
{
    TFrmDsgExplorer* explorer = ShowDesignExplorer();
    const std::string examples = folder_ + "Examples";
    EXPECT_EQ(explorer->Folder(), examples);
    ASSERT_NE(explorer->DirectoryListBox()->currentItem(), nullptr);
    EXPECT_EQ(explorer->DirectoryListBox()->currentItem()->text(0), "Examples");
    // The order ignores case: by plain character codes "Singlet.dsg" would come before "lens.os".
    // The text file is filtered out and the subfolder is not listed, while lens.os appears
    // although its content cannot be previewed.
    EXPECT_EQ(Files(explorer), (TLog{"Cooke.dsg", "lens.os", "Singlet.dsg"}));
    EXPECT_EQ(explorer->MemoTitle()->toPlainText(), "") << "no preview before a file is chosen";
    EXPECT_TRUE(explorer->LbLayout()->isVisibleTo(explorer));

    // The tree opens a folder when it is expanded and drives the file list.
    QTreeWidgetItem* examplesItem = explorer->DirectoryListBox()->currentItem();
    // Just the subfolder More is a child; files do not appear in the tree.
    ASSERT_EQ(examplesItem->childCount(), 1);
    QTreeWidgetItem* more = examplesItem->child(0);
    EXPECT_EQ(more->text(0), "More");
    // Making a folder current is enough to change the file list; it does not have to be expanded
    // for that.
    explorer->DirectoryListBox()->setCurrentItem(more);
    EXPECT_EQ(Files(explorer), TLog{"newton.dsg"});
    explorer->DirectoryListBox()->expandItem(more);
    ASSERT_EQ(more->childCount(), 1);
    EXPECT_EQ(more->child(0)->text(0), "Deeper");

    // A folder that is missing shows its nearest parent.
    explorer->SetFolder(examples + "/gone/away");
    EXPECT_EQ(explorer->Folder(), examples);
    EXPECT_EQ(Files(explorer).size(), 3u);
}

TEST_F(DsgExplorer, ThePreviewFollowsTheCursor)
{
    // Remembered before the explorer opens, to show at the end that selecting files left the
    // current design file as it was.
    const std::string current = main_->CurrentFile;
    TFrmDsgExplorer* explorer = ShowDesignExplorer();
    Select(explorer, "Cooke.dsg");
    EXPECT_EQ(explorer->MemoTitle()->toPlainText(), "Title: Cooke Triplet 50 mm f/5");
    EXPECT_EQ(explorer->MemoDescr()->toPlainText(),
              "Description: Cooke triplet of SK16 and F2, stop at the rear face of the negative lens.");
    // The two labels change places: LbLayout shows until there is a preview, LbFirstOrder from
    // then on. isVisibleTo asks about the label relative to the window, so the answer does not
    // depend on the window being on screen.
    EXPECT_FALSE(explorer->LbLayout()->isVisibleTo(explorer));
    EXPECT_TRUE(explorer->LbFirstOrder()->isVisibleTo(explorer));
    EXPECT_NE(explorer->LbFirstOrder()->text().indexOf("10.00 mm"), -1) << "the entrance pupil";
    Select(explorer, "Singlet.dsg");
    EXPECT_EQ(explorer->MemoTitle()->toPlainText(), "Title: Singlet 100 mm f/5 N-BK7");
    // Kept to prove that the failed preview below leaves these values as they were.
    const QString singlet = explorer->LbFirstOrder()->text();

    // A file the readers do not know: their message, and the preview stays.
    TestUi().Calls.clear();
    Select(explorer, "lens.os");
    // The message names the extension, and it is the one box shown for the whole selection.
    EXPECT_EQ(Messages(), TLog{"MessageBox Error [ Error] Unknown design file format .os!"});
    EXPECT_EQ(explorer->MemoTitle()->toPlainText(), "Title: Singlet 100 mm f/5 N-BK7");
    EXPECT_EQ(explorer->LbFirstOrder()->text(), singlet);
    EXPECT_EQ(main_->CurrentFile, current) << "a preview never touches the design";
}

TEST_F(DsgExplorer, ADoubleClickOpensTheDesignAfterTheSaveQuestion)
{
    // The open design lies two folders below Examples. The explorer still starts in Examples,
    // which is why Cooke.dsg can be selected there straight away.
    const std::string lens = Example("Examples/More/Deeper/lens.dsg", "Singlet.dsg");
    main_->OpenDesign(lens);
    Cfg.ShowModifyDlg = true;
    // Switched off so that the save question is the only box a round can show.
    Cfg.ShowUniqueNameDlg = false;
    // The Yes round overwrites this file, so its bytes are kept and written back after each round.
    const std::string saved = ReadBytes(lens);
    TFrmDsgExplorer* explorer = ShowDesignExplorer();
    Select(explorer, "Cooke.dsg");
    struct TCase {
        int Answer;
        bool Saved, Opened;
    };
    // Cancel neither saves nor opens, No opens and drops the change, and Yes saves first and then
    // opens.
    for (const TCase c : {TCase{mrCancel, false, false}, TCase{mrNo, false, true}, TCase{mrYes, true, true}}) {
        // The No and Yes rounds leave Cooke as the current design, so each round begins by opening
        // the lens again. The calls are cleared after this, so nothing recorded while reopening is
        // counted.
        main_->OpenDesign(lens);
        // Undoes the minimising of a round that opened its design; without it the check below
        // could pass on the old state.
        explorer->showNormal();
        Design().Title = "Changed";
        // The title is set directly on the design, so the test also has to mark it as modified for
        // the save question to appear.
        Globals.DesignModified = true;
        TestUi().Calls.clear();
        TestUi().MessageResults = {c.Answer};
        QListWidgetItem* item = explorer->FileListBox()->currentItem();
        // Raising the signal directly avoids having to work out the mouse position of the list
        // entry.
        emit explorer->FileListBox()->itemDoubleClicked(item);
        EXPECT_EQ(Messages(), TLog{"MessageBox YesNoCancel [ Confirmation] Save current file?"}) << c.Answer;
        // The new title reaches the file on disk in the Yes round alone.
        EXPECT_EQ(ReadBytes(lens).find("Changed") != std::string::npos, c.Saved) << c.Answer;
        EXPECT_EQ(main_->CurrentFile, c.Opened ? cooke_ : lens) << c.Answer;
        EXPECT_EQ(Design().Title, c.Opened ? "Cooke Triplet 50 mm f/5" : "Changed") << c.Answer;
        // The explorer gets out of the way when the design was opened and stays as it is after
        // Cancel.
        EXPECT_EQ(explorer->isMinimized(), c.Opened) << c.Answer;
        std::ofstream(lens, std::ios::binary) << saved;
    }
    // The minimised window keeps its Window-menu item.
    ASSERT_EQ(WindowItems().size(), 1);
    EXPECT_EQ(WindowItems()[0]->text(), "Design Explorer 1");

    // With the option off, an unchanged design is replaced without a question.
    Cfg.ShowModifyDlg = false;
    explorer->showNormal();
    TestUi().Calls.clear();
    Select(explorer, "Singlet.dsg");
    emit explorer->FileListBox()->itemDoubleClicked(explorer->FileListBox()->currentItem());
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(main_->CurrentFile, singlet_);
}

}  // namespace
