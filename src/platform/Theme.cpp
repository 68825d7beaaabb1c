/*
 * Replaces the application-wide Qt style sheet, either with a file's text read as UTF-8 or with
 * the sheet built in here. Both ways go through qApp, so the QApplication must exist first, and
 * the later call wins because setStyleSheet drops the earlier sheet.
 */
#include "platform/Theme.h"

#include <QApplication>
#include <QFile>

namespace {

// Blue selection and frames on the platform's widgets.
constexpr const char* DeepBlueStyle = R"(
QMenuBar { background: #dfe6f2; }
QMenuBar::item:selected, QMenu::item:selected { background: #2a5caa; color: white; }
QStatusBar { background: #dfe6f2; }
QStatusBar QLabel { border: 1px solid #8ea4c8; padding: 0 3px; }
QPushButton { background: #e8eef8; border: 1px solid #2a5caa; border-radius: 2px; padding: 2px 6px; }
QPushButton:hover { background: #cddcf2; }
QPushButton:focus { border: 2px solid #123f85; }
)";

}  // namespace

bool ApplyThemeFile(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return false;
    qApp->setStyleSheet(QString::fromUtf8(file.readAll()));
    return true;
}

void ApplyBuiltInTheme() { qApp->setStyleSheet(DeepBlueStyle); }
