/*
 * Builds the Qt menus from a flat list of items and later copies each item's state onto its
 * action. The two halves are tied by position: the constructor stores one action per item, menus
 * and separators included, and Show pairs them by index. The list must therefore keep its order
 * and length for as long as the bar lives. A chosen item is reported by its name through run.
 */
#include "analysis/frame/ui/FrameMenuBar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <map>
#include <string>

#include "app/PictureList.h"
#include "app/forms/ui/ImageList16.h"
#include "app/forms/ui/ShortCutKeys.h"
#include "platform/Cp1252.h"

namespace {

using C = TFrameCommand;

// The pictures of the commands that have one in the picture list; the
// check items show their check instead.
int PictureOf(TFrameCommand command)
{
    switch (command) {
    case C::Settings: return piShowSettings;
    case C::Print: return piPrint;
    case C::SaveGraphicAs: return piSaveGraphic;
    case C::CopyToClipboard: return piCopy;
    case C::ShowAsText: return piViewReport;
    case C::ExportToExcel: return piSpreadsheet;
    case C::Duplicate: return piNewWindow;
    case C::Close: return piCloseForm;
    default: return piNone;
    }
}

// Check items must be known by command, since one that starts unchecked cannot be told from a
// plain item by its Checked flag.
bool IsCheckItem(TFrameCommand command)
{
    switch (command) {
    case C::ShowCursor:
    case C::BlackBackground:
    case C::Lock:
    case C::KeyControl:
    case C::Explorer:
    case C::RulerNone:
    case C::RulerVertical:
    case C::RulerHorizontal:
    case C::RulerBoth: return true;
    default: return false;
    }
}

}  // namespace

TFrameMenuBar::TFrameMenuBar(QMenuBar* bar, const TFrameMenu& items, std::function<void(const std::string&)> run)
{
    std::map<std::string, QMenu*> menus;
    for (const TFrameMenuItem& item : items) {
        // A menu must come before its items in the list: at() throws for a parent name not met
        // yet.
        QMenu* parent = item.Parent.empty() ? nullptr : menus.at(item.Parent);
        const QString caption = FromCp1252(item.Caption);
        QAction* action = nullptr;
        if (item.Command == C::Menu) {
            auto* menu = new QMenu(caption, parent ? static_cast<QWidget*>(parent) : bar);
            menu->setObjectName(QString::fromStdString(item.Name + "Menu"));
            menus[item.Name] = menu;
            action = parent ? parent->addMenu(menu) : bar->addMenu(menu);
        } else if (item.Command == C::Separator) {
            // A separator has to name a parent menu; the bar itself gets none.
            action = parent->addSeparator();
        } else {
            action = new QAction(caption, parent ? static_cast<QObject*>(parent) : bar);
            if (parent)
                parent->addAction(action);
            else
                bar->addAction(action);
            if (!item.ShortCut.empty()) action->setShortcut(TextToKeySequence(item.ShortCut));
            // Items directly on the bar show their caption without a picture.
            if (parent && PictureOf(item.Command) != piNone) action->setIcon(ProgramPicture(PictureOf(item.Command)));
            action->setCheckable(IsCheckItem(item.Command) || item.Checked);
            // Qt has already flipped the mark of a checkable action when this runs; the next Show
            // sets it to the frame's state.
            QObject::connect(action, &QAction::triggered, bar, [run, name = item.Name] { run(name); });
        }
        action->setObjectName(QString::fromStdString(item.Name));
        action->setStatusTip(FromCp1252(item.Hint));
        action->setToolTip(FromCp1252(item.Hint));
        actions_.push_back(action);
    }
}

void TFrameMenuBar::Show(const TFrameMenuState& state)
{
    const TFrameMenu& items = state.Items();
    for (size_t i = 0; i < items.size() && i < actions_.size(); ++i) {
        QAction* action = actions_[i];
        action->setEnabled(items[i].Enabled);
        // Qt ignores setChecked on an action that is not checkable, so this comes first. The
        // action stays checkable afterwards, and a later unchecked state removes the mark.
        if (items[i].Checked) action->setCheckable(true);
        if (action->isCheckable()) action->setChecked(items[i].Checked);
    }
}
