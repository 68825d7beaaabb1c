// The drive's own guarantees: the sandbox keeps writes, programs and TCP
// out, the services answer only with the drive folder's files and start
// nothing, and a seed replays its run.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QWindow>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "DriveFolder.h"
#include "DriveKeys.h"
#include "DriveLog.h"
#include "DriveRandom.h"
#include "DriveSandbox.h"
#include "DriveServices.h"
#include "support/TestData.h"

namespace fs = std::filesystem;

namespace {

// Runs the checks in a child process after Setup; the child's exit code
// says which check failed (0: none, 100: the setup).
int InChild(const std::function<bool()>& setup, const std::vector<std::function<bool()>>& checks)
{
    std::fflush(nullptr);
    // The setup and the checks run in a child because a sandbox, once entered, cannot be left: the
    // test process itself must stay free to look at the files and to start the next child.
    const pid_t child = fork();
    if (child == 0) {
        // _exit leaves without the exit handlers and static destructors, which belong to the test
        // process. Checks count from 1, so a failing third check gives 3 and the ones after it are
        // not run.
        if (!setup()) _exit(100);
        for (size_t i = 0; i < checks.size(); ++i)
            if (!checks[i]()) _exit(static_cast<int>(i + 1));
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal has no exit code; 200 stands for that, apart from the 100 of the
    // setup and the small numbers of the checks.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 200;
}

int InSandbox(const std::string& folder, const std::vector<std::string>& programs,
              const std::vector<std::function<bool()>>& checks)
{
    // The error text stays in the child and is dropped; a sandbox that cannot be entered shows as
    // 100.
    return InChild(
        [&] {
            std::string error;
            return EnterSandbox(folder, programs, error);
        },
        checks);
}

bool Writes(const std::string& path)
{
    // Opening truncates a file that is already there, so a refused call must leave the old text as
    // it was. The result rests mainly on the open: "x" may still be in the stream's buffer when
    // good() is asked.
    std::ofstream out(path);
    out << "x";
    return out.good() && fs::exists(path);
}

// The call to be judged is the argument, so it has finished before errno is read here. Other
// errors, such as ENOENT for a missing file, do not count, or a test could pass for the wrong
// reason.
bool Refused(int result) { return result == -1 && (errno == EACCES || errno == EPERM); }

bool Runs(const std::string& program)
{
    // execl replaces the process that calls it, so the program gets a child of its own and the
    // checks after it can go on.
    const pid_t child = fork();
    if (child == 0) {
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        // Reached when execl has failed, as it does not return otherwise. Both codes are nonzero,
        // so the caller reads either as "did not run".
        _exit(errno == EACCES ? 126 : 127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A TCP server on a free port of the loopback; -1 when none can be made.
int ListenOnLoopback(sockaddr_in& address)
{
    const int server = socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, which asks the kernel for a free one. getsockname then writes the port
    // chosen into address, and the tests connect to that.
    address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (bind(server, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || listen(server, 1) != 0 ||
        getsockname(server, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(server);
        return -1;
    }
    return server;
}

// Gives each test two separate temporary folders: one to open to the sandbox and one that must
// stay out of its reach.
class DriveSandbox : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip in SetUp also keeps the test's body from running.
        if (LandlockVersion() == 0) GTEST_SKIP() << "the kernel has no Landlock";
        inside_ = MakeTempFolder();
        outside_ = MakeTempFolder();
        // The unnamed stream is destroyed at the end of the statement, so the text is in the file
        // before a child tries to change it.
        std::ofstream(outside_ + "old.txt") << "old";
    }
    void TearDown() override
    {
        fs::remove_all(inside_);
        fs::remove_all(outside_);
    }
    std::string inside_, outside_;
};

}  // namespace

TEST_F(DriveSandbox, WritesOnlyBelowItsFolder)
{
    const std::string inside = inside_, outside = outside_;
    // The order matters: the third check moves the new.txt of the first, and the seventh needs the
    // a/b/c.txt of the second. A result of 5 means that removing old.txt outside was not refused
    // as expected.
    EXPECT_EQ(InSandbox(inside, {},
                        {
                            [&] { return Writes(inside + "new.txt"); },
                            [&] { return fs::create_directories(inside + "a/b") && Writes(inside + "a/b/c.txt"); },
                            [&] { return std::rename((inside + "new.txt").c_str(), (inside + "a/moved.txt").c_str()) == 0; },
                            [&] { return !Writes(outside + "new.txt"); },
                            [&] { return Refused(std::remove((outside + "old.txt").c_str())); },
                            [&] { return Refused(mkdir((outside + "dir").c_str(), 0700)); },
                            [&] { return Refused(std::rename((inside + "a/b/c.txt").c_str(), (outside + "c.txt").c_str())); },
                            [&] { return !Writes(outside + "old.txt"); },
                            [] { return Writes("/dev/null"); },
                        }),
              0);
    // Asked from the test process, which has no sandbox. An open that got through would have
    // truncated old.txt even if no text followed.
    EXPECT_EQ(ReadFileText(outside + "old.txt"), "old");
    EXPECT_FALSE(fs::exists(outside + "new.txt"));
}

TEST_F(DriveSandbox, StartsOnlyTheProgramsNamed)
{
    // Without this, a missing /bin/true would let the second expectation below pass, as it would
    // not run there either.
    ASSERT_TRUE(fs::exists("/bin/true") && fs::exists("/bin/false"));
    // The two runs differ in the list of programs alone, so the list must be what decides.
    EXPECT_EQ(InSandbox(inside_, {"/bin/true"}, {[] { return Runs("/bin/true"); }}), 0);
    EXPECT_EQ(InSandbox(inside_, {}, {[] { return !Runs("/bin/true"); }}), 0);
}

TEST_F(DriveSandbox, RefusesTcpConnections)
{
    // Having Landlock, as SetUp requires, is not enough here: the TCP rules came with a later
    // version of it than the file rules.
    if (!LandlockRefusesTcp()) GTEST_SKIP() << "this kernel's Landlock cannot refuse TCP";
    sockaddr_in address{};
    const int server = ListenOnLoopback(address);
    ASSERT_GE(server, 0);
    // Makes a new socket for each try. The server need not accept: the kernel completes a
    // connection that waits in the listen queue.
    const auto connects = [address] {
        const int s = socket(AF_INET, SOCK_STREAM, 0);
        const int result = connect(s, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
        close(s);
        return result;
    };
    // The same connection must work outside the sandbox first, or the refusal below would prove
    // nothing.
    ASSERT_EQ(connects(), 0);
    EXPECT_EQ(InSandbox(inside_, {}, {[&] { return Refused(connects()); }}), 0);
    close(server);
}

TEST_F(DriveSandbox, ItsNetworkReachesNothing)
{
    const auto ownNetwork = [] {
        std::string error;
        return EnterOwnNetwork(error);
    };
    // A trial without checks: 0 means that the network could be entered, 100 that it could not.
    if (InChild(ownNetwork, {}) != 0) GTEST_SKIP() << "the kernel gives no network namespace to this user";
    sockaddr_in address{};
    const int server = ListenOnLoopback(address);
    ASSERT_GE(server, 0);
    // The server listens in the test's own network. Inside the new one, the same loopback address
    // belongs to another "lo" where nobody listens, so any failure to connect will do, not just a
    // refusal by permission.
    EXPECT_EQ(InChild(ownNetwork,
                      {
                          [] {
                              // The array ends with an entry whose name is null. "lo" first and a
                              // null name second therefore mean that there is exactly one
                              // interface.
                              const auto names = if_nameindex();
                              const bool loopbackOnly = names && names[0].if_name &&
                                                        std::string(names[0].if_name) == "lo" && !names[1].if_name;
                              if_freenameindex(names);
                              return loopbackOnly;
                          },
                          [address] {
                              const int s = socket(AF_INET, SOCK_STREAM, 0);
                              const bool refused =
                                  connect(s, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0;
                              close(s);
                              return refused;
                          },
                          // The same user, who writes the same files.
                          [uid = getuid(), file = inside_ + "mine.txt"] { return getuid() == uid && Writes(file); },
                      }),
              0);
    close(server);
}

namespace {

// Runs the services on a real drive folder with a fixed seed and without a driver, so their
// answers can be judged with no program window behind them.
class DriveServices : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Paths are joined without a separator, here and below, so the folder's functions must
        // give names that end in a slash.
        fs::create_directories(folder_.Home() + "Examples");
        // Files of different types, so that a filter has something to leave out. Each holds its
        // own name as text.
        for (const char* f : {"Examples/a.dsg", "Examples/b.zmx", "VIRON.INI"}) std::ofstream(folder_.Home() + f) << f;
        std::ofstream(folder_.Saves() + "c.dsg") << "c";
    }
    void TearDown() override { folder_.Remove(); }

    // Compares the start of the text. The root ends in a slash, so a neighbouring folder whose
    // name merely begins alike does not pass.
    bool Inside(const std::string& path) const { return path.rfind(folder_.Root(), 0) == 0; }
    // 300 answers of a file dialog that starts outside the folder.
    std::vector<TFileDialogRequest> Answers(bool (TDriveUiServices::*dialog)(TFileDialogRequest&),
                                            const std::string& filter, int& cancelled)
    {
        std::vector<TFileDialogRequest> answered;
        // A new request each time, so that no answer carries over. The pointer to a member lets
        // the open and save dialogs share this loop; cancelled is added to, not reset, so callers
        // start it at 0.
        for (int i = 0; i < 300; ++i) {
            TFileDialogRequest r;
            r.Filter = filter;
            r.DefaultExt = "dsg";
            // A name and a folder outside the drive: a service that accepted the request unchanged
            // would fail the callers' checks.
            r.FileName = "/etc/passwd";
            r.InitialDir = "/";
            if ((services_.*dialog)(r))
                answered.push_back(r);
            else
                ++cancelled;
        }
        return answered;
    }

    // The order of these members matters: services_ keeps references to the three before it, so
    // they must be built first and destroyed last.
    TDriveFolder folder_ = TDriveFolder::Create();
    TDriveRandom random_{7};
    TDriveLog log_{folder_.LogFile(), 1};
    TDriveUiServices services_{folder_, random_, log_, nullptr};
};

// Counts its runs and answers mrYes, so a test can tell a dialog that was run from one answered
// with mrCancel in its place.
class TRecordedDialog : public TModalDialog {
public:
    explicit TRecordedDialog(std::string name) : name_(std::move(name)) {}
    std::string DialogName() const override { return name_; }
    int ExecModal() override
    {
        ++Runs;
        return mrYes;
    }
    int Runs = 0;

private:
    std::string name_;
};

}  // namespace

namespace {

// Frees itself once events run after Alt is pressed, as a window a key
// closes may; counts the other keys it is sent.
class TClosingOnAlt : public QWidget {
public:
    // Keeps a reference to the counter, which must outlive the window since the test reads it
    // after the window is gone.
    explicit TClosingOnAlt(int& keys) : Keys(keys) {}
    int& Keys;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Alt)
            QMetaObject::invokeMethod(this, [this] { delete this; }, Qt::QueuedConnection);
        else
            ++Keys;
    }
    // Releases count too, so the total shows that none arrived after the window had closed.
    void keyReleaseEvent(QKeyEvent*) override { ++Keys; }
};

}  // namespace

// Keys reach the window as QTest sends them; once a key has closed the
// window, the rest of the click is not sent to the freed window.
TEST(DriveKeys, AKeyClickTypesAndStopsAtAWindowItHasClosed)
{
    QLineEdit ours, qtest;
    ours.show();
    qtest.show();
    // Traced: X and Shift+A give "xa"; Left and Shift+Home select the "x", Ctrl+C copies it, End
    // and Ctrl+V make "xax", and Alt+7 adds "7". The '5' sent further down completes "xax75".
    const TDriveKey keys[] = {{Qt::Key_X, Qt::NoModifier}, {Qt::Key_A, Qt::ShiftModifier}, {Qt::Key_Left, Qt::NoModifier},
                              {Qt::Key_Home, Qt::ShiftModifier}, {Qt::Key_C, Qt::ControlModifier}, {Qt::Key_End, Qt::NoModifier},
                              {Qt::Key_V, Qt::ControlModifier}, {Qt::Key_7, Qt::AltModifier}};
    // Comparing after each key names the first one at which the two ways of sending part.
    for (const TDriveKey& key : keys) {
        ClickKey(ours.windowHandle(), key.Key, key.Modifiers);
        QTest::keyClick(qtest.windowHandle(), key.Key, key.Modifiers);
        EXPECT_EQ(ours.text(), qtest.text()) << KeyName(key);
    }
    ClickKey(ours.windowHandle(), '5');
    QTest::keyClick(qtest.windowHandle(), '5');
    EXPECT_EQ(ours.text(), qtest.text());
    EXPECT_EQ(ours.text(), "xax75");

    int sent = 0;
    // QPointer turns null when the window is destroyed, so the test can ask after it without
    // touching freed memory.
    QPointer<QWidget> window = new TClosingOnAlt(sent);
    window->show();
    // Shift and Ctrl are pressed before Alt, which closes the window. F4 and the releases would
    // bring the count above 2 if they were still sent.
    ClickKey(window->windowHandle(), Qt::Key_F4, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(sent, 2);  // the presses of Shift and Ctrl
}

TEST(DriveFilters, PatternsOfTheChosenFilterMatchFileNames)
{
    const std::string filter = "Designs|*.dsg;*.DSG|ZEMAX|*.zmx|All Files|*.*";
    EXPECT_EQ(FilterPatterns(filter, 1), (std::vector<std::string>{"*.dsg", "*.DSG"}));
    EXPECT_EQ(FilterPatterns(filter, 2), (std::vector<std::string>{"*.zmx"}));
    // The filter has three pairs; an index past them gives "*", which lets any name through.
    EXPECT_EQ(FilterPatterns(filter, 9), (std::vector<std::string>{"*"}));
    EXPECT_TRUE(MatchesPatterns("/x/Lens.DSG", {"*.dsg"}));
    // The pattern must cover the whole name: ".dsg" in the middle is not enough.
    EXPECT_FALSE(MatchesPatterns("/x/lens.dsg.bak", {"*.dsg"}));
    // "*.*" must also take a name without a dot, here "lens", since it is the pattern of All
    // Files.
    EXPECT_TRUE(MatchesPatterns("/x/a.b/lens", {"*.*"}));
    EXPECT_TRUE(MatchesPatterns("/x/lens1.len", {"lens?.len"}));
}

TEST_F(DriveServices, OpenDialogsAnswerExistingFilesOfTheFolderOrCancel)
{
    int cancelled = 0, designs = 0;
    for (const TFileDialogRequest& r : Answers(&TDriveUiServices::OpenFileDialog, "Designs|*.dsg|All Files|*.*", cancelled)) {
        // The ASSERT ends the test at the first path outside the folder, before the checks that
        // look at the file itself.
        ASSERT_TRUE(Inside(r.FileName)) << r.FileName;
        ASSERT_TRUE(fs::is_regular_file(r.FileName)) << r.FileName;
        EXPECT_EQ(r.FileNames, std::vector<std::string>{r.FileName});
        designs += r.FileName.ends_with(".dsg");
    }
    EXPECT_GT(cancelled, 0);
    // Measured against all 300 requests, cancelled ones included: more than half must give a
    // design.
    EXPECT_GT(designs, 150);
}

TEST_F(DriveServices, SaveDialogsAnswerFilesOfTheSavesFolderOfTheChosenType)
{
    int cancelled = 0, overwritten = 0;
    for (const TFileDialogRequest& r :
         Answers(&TDriveUiServices::SaveFileDialog, "Designs|*.dsg|ZEMAX|*.zmx|All Files|*.*", cancelled)) {
        ASSERT_EQ(r.FileName.rfind(folder_.Saves(), 0), 0u) << r.FileName;
        const std::string ext = fs::path(r.FileName).extension().string();
        // Filter 2 brings its own ".zmx". Filter 1 gives ".dsg", and so must filter 3, whose "*.*"
        // names no type: there the default extension set in Answers fits.
        EXPECT_EQ(ext, r.FilterIndex == 2 ? ".zmx" : ".dsg") << r.FileName << " " << r.FilterIndex;
        // SetUp has put c.dsg into the saves folder, so some answers can name an existing file and
        // lead the program to overwrite it.
        overwritten += fs::exists(r.FileName);
    }
    EXPECT_GT(cancelled, 0);
    EXPECT_GT(overwritten, 0);
}

TEST_F(DriveServices, FolderDialogsAnswerFoldersOfTheFolder)
{
    for (int i = 0; i < 50; ++i) {
        // Starts outside the drive folder, so an answer that left it unchanged would fail. A
        // cancelled dialog is allowed and not checked.
        std::string folder = "/";
        if (services_.SelectFolderDialog("Folder", folder)) {
            EXPECT_TRUE(Inside(folder)) << folder;
            EXPECT_TRUE(fs::is_directory(folder)) << folder;
        }
    }
}

TEST_F(DriveServices, NoOutsideProgramMailSoundOrPrinterIsReached)
{
    // The shell command below would create this file, which makes a started process visible even
    // if the service denied having started it.
    const std::string marker = folder_.Root() + "started";
    std::string error;
    EXPECT_FALSE(services_.StartProcess("/bin/sh", {"-c", "touch " + marker}, error));
    EXPECT_FALSE(error.empty());
    // Cleared between the calls, or the text of an earlier refusal would satisfy the next check.
    error.clear();
    EXPECT_FALSE(services_.ShellOpen("https://example.com", error));
    EXPECT_FALSE(error.empty());
    error.clear();
    TMailRequest mail;
    mail.To = "a@b.c";
    EXPECT_FALSE(services_.SendMail(mail, error));
    EXPECT_FALSE(error.empty());
    services_.PlaySoundFile(folder_.Home() + "VIRON.INI");
    // PlaySoundFile returns nothing, so the test looks for a process object below the application
    // instead.
    EXPECT_TRUE(qApp->findChildren<QProcess*>().isEmpty());
    for (const char* name :
         {"GridPrintDialog", "GridPrintPreview", "FrmPrintPreview", "PrinterSetupDialog", "PrintDialog"}) {
        TRecordedDialog print(name);
        EXPECT_EQ(services_.RunModal(print), mrCancel) << name;
        EXPECT_EQ(print.Runs, 0) << name;
    }
    // A name that is not a print dialog must be passed through: mrYes can come from ExecModal
    // here, and it has to run once.
    TRecordedDialog other("FrmSettingsDlg");
    EXPECT_EQ(services_.RunModal(other), mrYes);
    EXPECT_EQ(other.Runs, 1);
    // A started process would run beside the test; this tenth of a second gives it time to create
    // the marker.
    usleep(100000);
    EXPECT_FALSE(fs::exists(marker));
}

TEST_F(DriveServices, TheClockCountsThePumps)
{
    EXPECT_EQ(services_.TickCount(), 0u);
    // With no driver to tell, a pump must still move the clock on by one.
    for (int i = 0; i < 3; ++i) services_.ProcessMessages();
    EXPECT_EQ(services_.TickCount(), 3u);
}

namespace {

// The actions and answers of a drive's log: its debug output and the
// toolkit's warnings hold addresses.
std::string Actions(const std::string& log)
{
    // Only lines that begin with the marks are dropped; an action that mentions such text further
    // on is kept.
    std::string kept;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        if (line.find("      debug: ") != 0 && line.find("      qt: ") != 0) kept += line + "\n";
    return kept;
}

// The actions of a drive of the seed up to the action, and its exit code.
std::string DriveLog(uint64_t seed, const std::string& stop, int& rc)
{
    const std::string out = MakeTempFolder() + "out.txt";
    // --keep leaves the drive folder in place, as its log is read after the program has ended.
    const std::string command = std::string(VIRON_GUI_DRIVE) + " --seed " + std::to_string(seed) + " --stop " +
                                stop + " --keep > " + out + " 2>&1";
    const int status = std::system(command.c_str());
    rc = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    const std::string printed = ReadFileText(out);
    fs::remove_all(fs::path(out).parent_path());
    std::smatch m;
    // The drive prints its folder at the end of its first line. If that is not found, everything
    // printed is returned, so a failed comparison shows what went wrong.
    if (!std::regex_search(printed, m, std::regex("in (/[^\\n]*viron-drive-[^/\\n]+/)\\n"))) return printed;
    const std::string log = ReadFileText(std::string(m[1]) + "drive.log");
    // With --keep the drive does not remove its folder, so this has to.
    fs::remove_all(std::string(m[1]));
    return Actions(log);
}

}  // namespace

TEST(DriveReplay, ASeedReplaysItsRun)
{
    if (LandlockVersion() == 0) GTEST_SKIP() << "the kernel has no Landlock";
    // Whatever the run meets (a finding ends it early), the seed meets it again.
    int rc = 0, again = 0, other = 0;
    const std::string first = DriveLog(5, "1.120", rc);
    // Makes sure that the first action was logged; otherwise two runs that failed alike would pass
    // as a replay.
    EXPECT_NE(first.find("\n1.1  "), std::string::npos) << first;
    EXPECT_EQ(DriveLog(5, "1.120", again), first);
    EXPECT_EQ(again, rc);
    // Another seed must give another run, or equal logs would say nothing about the seed.
    EXPECT_NE(DriveLog(6, "1.120", other), first);
}
