/*
 * Shows one page of a stack at a time and places its tab buttons by hand in as many rows as they
 * need. A tab's button id, its place in tabs_ and its page's index in the stack are the same
 * number, so pages may only be added at the end.
 */
#include "app/controls/ui/RowTabs.h"

#include <QButtonGroup>
#include <QStackedWidget>
#include <QToolButton>

namespace {

constexpr int TabHeight = 20;

// Tabs drawn as the tab row of a page control: the current one joins the
// page below it.
constexpr const char* TabStyle =
    "QToolButton { border: 1px solid palette(mid); border-bottom: none; border-top-left-radius: 3px;"
    " border-top-right-radius: 3px; background: palette(button); color: palette(button-text); padding: 1px 6px; }"
    "QToolButton:!checked { background: palette(midlight); margin-top: 2px; }"
    "QToolButton:checked { background: palette(window); border-top: 2px solid palette(highlight); }";

}  // namespace

TRowTabs::TRowTabs(QWidget* parent) : QWidget(parent), group_(new QButtonGroup(this)), stack_(new QStackedWidget(this))
{
    stack_->setObjectName("Pages");
    stack_->setFrameShape(QFrame::StyledPanel);
    group_->setExclusive(true);
    connect(group_, &QButtonGroup::idClicked, this, &TRowTabs::SetCurrentIndex);
}

QWidget* TRowTabs::AddPage(const char* pageName, const QString& caption)
{
    auto* page = new QWidget;
    page->setObjectName(pageName);
    stack_->addWidget(page);
    auto* tab = new QToolButton(this);
    tab->setObjectName(QString("Tab") + pageName);
    tab->setText(caption);
    tab->setCheckable(true);
    tab->setStyleSheet(TabStyle);
    // Count is still the index of the new page here, because the tab joins tabs_ on the next line.
    group_->addButton(tab, Count());
    tabs_.push_back(tab);
    if (Count() == 1) tab->setChecked(true);
    Arrange();
    return page;
}

QWidget* TRowTabs::Page(int index) const { return stack_->widget(index); }

int TRowTabs::CurrentIndex() const { return stack_->currentIndex(); }

void TRowTabs::SetCurrentIndex(int index)
{
    if (index < 0 || index >= Count()) return;
    // setChecked does not raise idClicked, so this does not call itself again. A click on the
    // current tab ends below without a signal.
    tabs_[static_cast<size_t>(index)]->setChecked(true);
    if (index == stack_->currentIndex()) return;
    stack_->setCurrentIndex(index);
    emit CurrentChanged(index);
}

void TRowTabs::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Arrange();
}

void TRowTabs::Arrange()
{
    int x = 0, row = 0;
    for (QAbstractButton* tab : tabs_) {
        const int w = tab->sizeHint().width();
        // A tab wider than the whole widget stays at the start of its row. At width 200, three
        // tabs of 80 put the third in row 1, and the pages start at 40.
        if (x > 0 && x + w > width()) {
            x = 0;
            ++row;
        }
        tab->setGeometry(x, row * TabHeight, w, TabHeight);
        x += w;
    }
    const int top = tabs_.empty() ? 0 : (row + 1) * TabHeight;
    stack_->setGeometry(0, top, width(), height() - top);
}
