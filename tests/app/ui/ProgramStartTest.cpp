#include "app/ui/ProgramStart.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

namespace {

// Qt appends a display name to every window caption ("VIRON KX — VIRON"),
// so the program's title must not become one.
TEST(ProgramTitle, LeavesTheWindowCaptionsAlone)
{
    const QString savedName = QGuiApplication::applicationName();
    SetProgramTitle("VIRON");
    EXPECT_EQ(QGuiApplication::applicationName(), "VIRON");
    // Without a display name of its own, the display name follows the name.
    QGuiApplication::setApplicationName("probe");
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "probe");
    QGuiApplication::setApplicationName(savedName);
}

}  // namespace
