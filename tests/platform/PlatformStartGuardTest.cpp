/*
 * Runs a TPlatformStartGuard through both outcomes for a Qt message: a fatal one about the
 * platform plugin ends the process with code 2 and a start hint, while an ordinary warning reaches
 * the handler that was installed before the guard.
 */
#include "platform/PlatformStartGuard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QString>
#include <QtGlobal>

// What Qt reports when DISPLAY names a server that does not answer: without
// the guard the process aborts.
TEST(PlatformStartGuardDeathTest, AnUnusableDisplayEndsWithTheStartHint)
{
    // The threadsafe style starts the test program afresh for the child process instead of going
    // on in a bare fork, which matters once threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            TPlatformStartGuard guard("viron");
            qFatal("This application failed to start because no Qt platform plugin could be initialized.\nMore");
        },
        testing::ExitedWithCode(2),
        "viron: the display cannot be used \\(This application failed to start because no Qt platform plugin "
        "could be initialized.\\)\\.\nStart VIRON on a desktop, or without one under a virtual display:\n    "
        "xvfb-run -a viron\n");
}

TEST(PlatformStartGuard, OtherMessagesPassAndTheHandlerIsPutBack)
{
    // Static, since only a lambda without captures converts to the plain function pointer Qt
    // takes.
    static std::vector<std::string> seen;
    seen.clear();
    const QtMessageHandler before = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& m) { seen.push_back(m.toStdString()); });
    {
        TPlatformStartGuard guard("viron");
        qWarning("passed on");
    }
    qWarning("after");
    qInstallMessageHandler(before);
    EXPECT_EQ(seen, (std::vector<std::string>{"passed on", "after"}));
}
