#pragma once
// The menu bar of an analysis window from its frame menu: one action per
// item, named after it (a menu's QMenu is named after it + "Menu"), with
// its caption, short cut, hint and the picture of its command. Triggering
// an item passes its command on; the check marks and enabled states are
// always the frame's.
#include <functional>
#include <string>
#include <vector>

#include "analysis/frame/FrameMenus.h"

class QAction;
class QMenuBar;

class TFrameMenuBar {
public:
    // run: an item was chosen, by its name.
    TFrameMenuBar(QMenuBar* bar, const TFrameMenu& items, std::function<void(const std::string&)> run);

    // Each action as the state has its item.
    void Show(const TFrameMenuState& state);
    // The action of the item at this position of the menu.
    QAction* Action(size_t index) const { return actions_.at(index); }

private:
    std::vector<QAction*> actions_;
};
