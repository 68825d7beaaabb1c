// The random drive of the program's windows (CONTRIBUTING.md, "The random
// drive"): rounds of the program, each in a child process kept in one
// temporary folder, driven from a seed for a given time. A crash, a
// sanitizer report or a hang ends the drive with the seed, the last actions
// and the command that replays them.
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "DriveProgram.h"
#include "DriveSandbox.h"

// A sanitizer build reports memory faults and undefined behaviour; the
// toolkit's and the program's objects that live until the end are no leak.
extern "C" const char* __asan_default_options() { return "detect_leaks=0:handle_abort=1"; }
// The sanitizer's runtime finds these functions by their C names when it starts; in a build
// without it nothing calls them.
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }

namespace {

// SecondsGiven tells a 60 the user asked for from the default 60, which gives way when a number of
// actions or a stop is named.
struct TOptions {
    uint64_t Seed = 1;
    double Seconds = 60;  // of the whole drive; none when only actions are given
    bool SecondsGiven = false;
    uint64_t Actions = 0;  // of the whole drive; 0: no limit
    uint32_t StopRound = 0;  // with --stop: the round and action the drive ends at
    uint64_t StopAction = 0;
    double HangSeconds = 120;
    bool Keep = false;
};

const char Usage[] =
    "usage: viron_gui_drive [--seed N] [--seconds N] [--actions N] [--stop ROUND.ACTION]\n"
    "                       [--hang-seconds N] [--keep]\n"
    "  Drives the program's windows with random keys, clicks and commands drawn from the seed\n"
    "  (default 1) for the given time (default 60 s) or number of actions, in rounds: when the\n"
    "  drive closes the program, it starts it again. The program writes only into a temporary\n"
    "  folder (removed afterwards unless --keep), starts no other program and opens no network\n"
    "  connection. --stop R.A replays the seed up to action A of round R, whatever the time.\n"
    "  A run that has not handled an event for --hang-seconds (default 120) hangs.\n"
    "  Exit code 0: no finding; 1: a crash, a sanitizer report or a hang; 77: cannot run here.\n";

bool ParseNumber(const char* text, double& value)
{
    char* end = nullptr;
    value = std::strtod(text, &end);
    // The whole argument must be a number: "12x" leaves *end at 'x' and is refused, an empty text
    // leaves end at its start, and NaN fails the comparison with 0.
    return end != text && *end == 0 && value >= 0;
}

bool ParseOptions(int argc, char** argv, TOptions& o)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        double number = 0;
        if (arg == "--keep") {
            o.Keep = true;
            continue;
        }
        // All options but --keep need a value, so one that comes last without it is refused.
        if (!value) return false;
        ++i;
        if (arg == "--stop") {
            unsigned round = 0;
            unsigned long long action = 0;
            // Both parts are needed and count from 1: "5.120" is round 5, action 120. Zero is kept
            // to mean "no stop" in StopRound.
            if (std::sscanf(value, "%u.%llu", &round, &action) != 2 || round == 0 || action == 0) return false;
            o.StopRound = round;
            o.StopAction = action;
        } else if (!ParseNumber(value, number)) {
            return false;
        } else if (arg == "--seed") {
            o.Seed = static_cast<uint64_t>(number);
        } else if (arg == "--seconds") {
            o.Seconds = number;
            o.SecondsGiven = true;
        } else if (arg == "--actions") {
            o.Actions = static_cast<uint64_t>(number);
        } else if (arg == "--hang-seconds") {
            o.HangSeconds = number;
        } else {
            return false;
        }
    }
    // Decided after the loop, so that the order of the options does not matter. With infinity the
    // time left stays infinite and the time check in main does not end the drive.
    if ((o.Actions || o.StopRound) && !o.SecondsGiven) o.Seconds = std::numeric_limits<double>::infinity();
    return true;
}

// The last lines of the log, without the program's debug output.
std::vector<std::string> LastLines(const std::string& fileName, size_t count)
{
    std::ifstream in(fileName);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        // Skipped before the counting, so a talkative program cannot push the actions out of the
        // last lines.
        if (line.find("      debug: ") == 0) continue;
        lines.push_back(line);
        // Keeps a sliding window: with a count of 30, the 31st line drops the first. A log that
        // cannot be opened gives an empty list.
        if (lines.size() > count) lines.erase(lines.begin());
    }
    return lines;
}

std::string LimitText(const TOptions& o)
{
    // A stop takes the place of the other limits in the text. Without one, it reads "60 s", "500
    // actions" or "500 actions or 20 s".
    if (o.StopRound) return "up to action " + std::to_string(o.StopRound) + "." + std::to_string(o.StopAction);
    std::string text = o.Actions ? std::to_string(o.Actions) + " actions" : "";
    // Also keeps an infinite time from being cast to an integer: Seconds is infinite only with a
    // stop or a number of actions and no time given.
    if (o.SecondsGiven || !o.Actions)
        text += (text.empty() ? "" : " or ") + std::to_string(static_cast<long long>(o.Seconds)) + " s";
    return text;
}

// Whether a child process can have a network of its own.
bool HasOwnNetwork(std::string& error)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return false;
    // Tried in a child, since the process that enters the new network stays in it. The reason for
    // a failure comes back through the pipe, the result as the exit code.
    const pid_t child = fork();
    if (child == 0) {
        close(pipeFds[0]);
        std::string reason;
        const bool ok = EnterOwnNetwork(reason);
        [[maybe_unused]] const ssize_t written = write(pipeFds[1], reason.data(), reason.size());
        _exit(ok ? 0 : 1);
    }
    // The parent must close its own writing end: when the child writes nothing, the read below
    // returns once the last writing end is closed.
    close(pipeFds[1]);
    char reason[256] = {};
    // One byte less than the buffer, which is zeroed, so the text is always terminated; a longer
    // reason is cut to 255 characters.
    [[maybe_unused]] const ssize_t got = read(pipeFds[0], reason, sizeof(reason) - 1);
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    error = reason;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Set by SIGINT and SIGTERM: the round's process goes with the drive.
volatile sig_atomic_t Stopped = 0;

// Sets a flag and nothing more, as little else is allowed in a signal handler; WaitForRound looks
// at the flag between its sleeps.
void Stop(int) { Stopped = 1; }

// Ended alone makes main start another round; the other three end the drive.
enum class TOutcome { Ended, LimitReached, Finding, CannotRun };

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Waits for the round's process; one that handles no event for the hang
// time is stopped with SIGABRT, which a sanitizer build answers with the
// stack of the main thread.
TOutcome WaitForRound(pid_t child, const TOptions& o, TDriveBeat& beat, std::string& finding)
{
    // beat lies in memory shared with the round's process, which counts there while this loop
    // watches for a change.
    uint64_t lastBeats = beat.Beats;
    Clock::time_point lastChange = Clock::now();
    bool hung = false;
    for (;;) {
        int status = 0;
        // WNOHANG returns at once while the process runs, so the same loop can watch the beats and
        // the stop flag.
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child) {
            // Asked first, because a process stopped for hanging ends by SIGABRT and would
            // otherwise be reported as a crash.
            if (hung) {
                finding = "a hang: no event handled for " + std::to_string(static_cast<int>(o.HangSeconds)) + " s";
                return TOutcome::Finding;
            }
            // Exit code 0 covers two cases: the flag in the shared memory tells a limit that was
            // reached from a program that was closed.
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
                return beat.LimitReached ? TOutcome::LimitReached : TOutcome::Ended;
            if (WIFEXITED(status) && WEXITSTATUS(status) == DriveCannotRun) return TOutcome::CannotRun;
            if (WIFEXITED(status) && WEXITSTATUS(status) == DriveNoWindowLeft) {
                finding = "a lost program: it shows no window and does not end";
                return TOutcome::Finding;
            }
            if (WIFEXITED(status) && WEXITSTATUS(status) == DriveTakesNoInput) {
                finding = "a hang: the program runs events but takes no input";
                return TOutcome::Finding;
            }
            finding = WIFSIGNALED(status) ? std::string("a crash: signal ") + strsignal(WTERMSIG(status))
                                          : "exit code " + std::to_string(WEXITSTATUS(status)) +
                                                " (a sanitizer report or a failure, see above)";
            return TOutcome::Finding;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        if (Stopped) {
            kill(child, SIGKILL);
            // Waits for the killed process, so that it has ended and is reaped before the drive
            // reports.
            waitpid(child, &status, 0);
            finding = "stopped by a signal";
            return TOutcome::Finding;
        }
        if (beat.Beats != lastBeats) {
            lastBeats = beat.Beats;
            lastChange = Clock::now();
        } else if (!hung && SecondsSince(lastChange) > o.HangSeconds) {
            // lastChange stays as it was, so both limits count from the last beat: with the
            // default, SIGABRT comes after 120 s and SIGKILL after 150 s. The 30 s between leave
            // time to print the stack.
            hung = true;
            kill(child, SIGABRT);
        } else if (hung && SecondsSince(lastChange) > o.HangSeconds + 30) {
            kill(child, SIGKILL);
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    TOptions o;
    if (!ParseOptions(argc, argv, o)) {
        std::fputs(Usage, stderr);
        return 2;
    }
    if (LandlockVersion() == 0) {
        std::printf("viron_gui_drive: the kernel has no Landlock, which keeps the program in its folder: "
                    "the drive does not run here\n");
        return DriveCannotRun;
    }
    std::string noNetwork;
    // Not a reason to stop: the drive goes on and says what is left to refuse TCP connections.
    if (!HasOwnNetwork(noNetwork))
        std::printf("viron_gui_drive: %s; %s\n", noNetwork.c_str(),
                    LandlockRefusesTcp() ? "Landlock refuses TCP connections"
                                         : "nothing refuses TCP connections (Landlock 4 and later does)");
    // One folder for all rounds, so a later round can meet the files an earlier one has saved.
    const TDriveFolder folder = TDriveFolder::Create();
    signal(SIGINT, Stop);
    signal(SIGTERM, Stop);
    // Shared memory, since after a fork ordinary memory is a copy and the parent would not see the
    // child's counts.
    void* shared = mmap(nullptr, sizeof(TDriveBeat), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) {
        std::perror("viron_gui_drive: mmap");
        return 1;
    }
    auto* beat = new (shared) TDriveBeat;
    // The replay test in DriveTest.cpp finds the folder at the end of this line, so its "in" and
    // the line break must stay.
    std::printf("viron_gui_drive: seed %llu, %s, in %s\n", static_cast<unsigned long long>(o.Seed),
                LimitText(o).c_str(), folder.Root().c_str());
    std::fflush(stdout);

    const Clock::time_point start = Clock::now();
    uint64_t actions = 0;
    uint32_t round = 1;
    TOutcome outcome = TOutcome::Ended;
    std::string finding;
    for (;; ++round) {
        TDriveRound r{o.Seed, round, {}};
        // The time left of the whole drive: with 60 s given and 45 s gone, the round gets 15.
        r.Limits.Seconds = o.Seconds - SecondsSince(start);
        // 0 means no limit to a round, so a used-up number must not be passed on; the check at the
        // end of the loop leaves before that can happen.
        r.Limits.Actions = o.Actions ? o.Actions - actions : 0;
        // The rounds before the named one run without this limit, since a replay has to pass
        // through them first.
        if (round == o.StopRound) r.Limits.Actions = o.StopAction;
        // Cleared before the fork, while no round is running; the memory still holds the counts of
        // the last one.
        beat->Beats = 0;
        beat->Actions = 0;
        beat->LimitReached = false;
        // Otherwise the child would inherit a copy of the unwritten text and could print it again.
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child < 0) {
            std::perror("viron_gui_drive: fork");
            return 1;
        }
        if (child == 0) {
            // The inherited handler would merely set the child's own copy of Stopped, so the
            // default, which ends the process, is put back.
            signal(SIGINT, SIG_DFL);
            signal(SIGTERM, SIG_DFL);
            _exit(RunDriveRound(folder, r, *beat));
        }
        outcome = WaitForRound(child, o, *beat, finding);
        // Added before the loop can be left, so the summary includes the last round.
        actions += beat->Actions;
        if (outcome != TOutcome::Ended) break;
        std::printf("viron_gui_drive: round %u: the drive closed the program after %llu actions\n", round,
                    static_cast<unsigned long long>(beat->Actions.load()));
        std::fflush(stdout);
        // A replay that names an action past the end of its round ends there.
        if ((o.StopRound && round >= o.StopRound) || (o.Actions && actions >= o.Actions) ||
            SecondsSince(start) >= o.Seconds)
            break;
    }
    const double seconds = SecondsSince(start);
    if (outcome == TOutcome::CannotRun) {
        // No round has been driven to an end here, so the folder goes even with --keep.
        folder.Remove();
        return DriveCannotRun;
    }
    if (outcome == TOutcome::Finding) {
        // This branch returns before the folder is removed, so the log and files of a finding
        // stay, with or without --keep.
        std::printf("viron_gui_drive: %s in round %u at action %llu of seed %llu\nthe last lines of %s:\n",
                    finding.c_str(), round, static_cast<unsigned long long>(beat->Actions.load()),
                    static_cast<unsigned long long>(o.Seed), folder.LogFile().c_str());
        for (const std::string& line : LastLines(folder.LogFile(), 30)) std::printf("  %s\n", line.c_str());
        // The count still belongs to the failed round, as it is cleared just before a new one
        // starts; with the seed and the round it gives the stop for the replay.
        std::printf("replay: viron_gui_drive --seed %llu --stop %u.%llu\n", static_cast<unsigned long long>(o.Seed),
                    round, static_cast<unsigned long long>(beat->Actions.load()));
        return 1;
    }
    std::printf("viron_gui_drive: seed %llu: %u rounds, %llu actions in %.0f s; no crash, hang or sanitizer report\n",
                static_cast<unsigned long long>(o.Seed), round, static_cast<unsigned long long>(actions), seconds);
    if (o.Keep)
        std::printf("the drive folder is kept: %s\n", folder.Root().c_str());
    else
        folder.Remove();
    return 0;
}
