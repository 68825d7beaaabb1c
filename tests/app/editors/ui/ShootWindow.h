#pragma once
// With VIRON_SCREENSHOTS set to a folder, a window is saved there as a
// picture (run under xvfb-run with a window manager to look at it as a
// desktop shows it); without it nothing happens.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <cstdlib>

namespace editorfixture {

inline void Shoot(QWidget& window, const char* name)
{
    const char* folder = std::getenv("VIRON_SCREENSHOTS");
    if (!folder) return;
    // The window manager maps and frames the window first.
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 300) QApplication::processEvents(QEventLoop::AllEvents, 20);
    const QRect area = window.frameGeometry().adjusted(-2, -2, 2, 2);
    QPixmap shot = window.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    if (shot.isNull()) shot = window.grab();
    EXPECT_TRUE(shot.save(QString(folder) + "/" + name));
}

}  // namespace editorfixture
