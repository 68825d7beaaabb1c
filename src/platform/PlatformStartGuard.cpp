/*
 * Replaces Qt's message handler for as long as a guard object lives. Guard and handler share two
 * file-level variables, so only one guard may live at a time. Other messages go on to the earlier
 * handler; a fatal one ends the process.
 */
#include "platform/PlatformStartGuard.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace {
QtMessageHandler previousHandler = nullptr;
std::string guardedHint;

void GuardHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        if (previousHandler) previousHandler(type, context, message);
        return;
    }
    // Only the first line of Qt's message is given as the reason.
    const QString reason = message.section('\n', 0, 0).trimmed();
    std::fprintf(stderr, "viron: the display cannot be used (%s).\n%s", reason.toLocal8Bit().constData(),
                 guardedHint.c_str());
    std::fflush(stderr);
    // _Exit runs no destructors or exit handlers and need not flush streams, hence the flush
    // before it.
    std::_Exit(2);
}
}  // namespace

std::string StartWithoutDisplayHint(const std::string& program)
{
    return "Start VIRON on a desktop, or without one under a virtual display:\n    xvfb-run -a " + program + "\n";
}

TPlatformStartGuard::TPlatformStartGuard(const std::string& program)
{
    // The hint is stored first, so it is ready for the first message the new handler gets.
    guardedHint = StartWithoutDisplayHint(program);
    previousHandler = qInstallMessageHandler(GuardHandler);
}

TPlatformStartGuard::~TPlatformStartGuard() { qInstallMessageHandler(previousHandler); }
