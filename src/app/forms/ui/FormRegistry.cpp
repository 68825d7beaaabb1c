/*
 * Finds the program's windows anew on each call from the main window's children, so no list has to
 * be kept in step as forms come and go. WithFormWindows wraps them in TFormWindow adapters for the
 * close and cascade logic, which works on TAppWindow. A property set on the form during
 * CloseWithoutQuery makes CloseWindowAllowed agree without asking. Refresh messages go to the same
 * list of forms as posted events.
 */
#include "app/forms/ui/FormRegistry.h"

#include <QApplication>
#include <QPointer>
#include <QToolBar>

#include "app/InstanceNames.h"
#include "app/WindowList.h"
#include "base/Messages.h"
#include "base/UiServices.h"
#include "core/Settings.h"

namespace {

constexpr const char* SkipCloseQueryProperty = "vironSkipCloseQuery";

// A form as the window-list logic sees it; tolerates forms that free
// themselves while the list is worked through.
class TFormWindow final : public TAppWindow {
public:
    explicit TFormWindow(QWidget* form) : form_(form) {}
    std::string ComponentName() const override { return form_ ? form_->objectName().toStdString() : ""; }
    bool IsVisible() const override { return form_ && form_->isVisible(); }
    bool IsMinimized() const override { return form_ && form_->isMinimized(); }
    void CloseWithoutQuery() override
    {
        if (!form_) return;
        form_->setProperty(SkipCloseQueryProperty, true);
        form_->close();
        // close() may free the form, which clears the QPointer; a form that stays alive loses the
        // mark, so its next close can ask again.
        if (form_) form_->setProperty(SkipCloseQueryProperty, QVariant());
    }
    void MoveTo(int left, int top) override
    {
        if (form_) form_->move(left, top);
    }
    void Focus() override
    {
        if (!form_) return;
        form_->raise();
        form_->activateWindow();
    }
    void Restore() override
    {
        if (form_) form_->showNormal();
    }

private:
    QPointer<QWidget> form_;
};

template <class Action>
void WithFormWindows(const Action& action, bool withModal = true)
{
    std::vector<TFormWindow> windows;
    for (QWidget* form : ApplicationForms())
        if (withModal || !form->isModal()) windows.emplace_back(form);
    // Pointers are taken only after the first vector is full, since a growing vector would move
    // its elements; they are valid just while action runs.
    std::vector<TAppWindow*> list;
    for (auto& w : windows) list.push_back(&w);
    action(list);
}

}  // namespace

QWidget* FindMainForm()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == MainWindowName) return w;
    return nullptr;
}

QList<QWidget*> ApplicationForms()
{
    QList<QWidget*> forms;
    QWidget* main = FindMainForm();
    if (!main) return forms;
    forms << main;
    // Its pop-up menus and floating toolbars are windows too, but no forms.
    for (QObject* child : main->children())
        if (auto* w = qobject_cast<QWidget*>(child); w && w->isWindow() && w->windowType() != Qt::Popup &&
                                                      w->windowType() != Qt::ToolTip && !qobject_cast<QToolBar*>(w))
            forms << w;
    return forms;
}

void BringFormToFront(QWidget* form)
{
    // show() alone would leave a minimised window minimised.
    if (form->isMinimized()) form->showNormal();
    form->show();
    form->raise();
    form->activateWindow();
}

QString UniqueFormName(const QString& baseName)
{
    // Every window counts, also one that a modal dialog owns while it runs.
    const QList<QWidget*> forms = QApplication::topLevelWidgets();
    const auto inUse = [&](const std::string& name) {
        for (const QWidget* f : forms)
            if (f->objectName().toStdString() == name) return true;
        return false;
    };
    return QString::fromStdString(UniqueComponentName(baseName.toStdString(), inUse));
}

QString NumberedCaption(const QWidget* form, const QString& caption)
{
    return caption + " " + QString::fromStdString(NextInstanceNumber(form->objectName().toStdString()));
}

void CloseAllChildWindows()
{
    // A modal window is the command that is running (the design wizard
    // making a new design): it closes itself when it has done.
    WithFormWindows([](const std::vector<TAppWindow*>& list) { CloseChildWindows(list); }, false);
}

void CascadeAllWindows()
{
    WithFormWindows([](const std::vector<TAppWindow*>& list) { CascadeWindows(list); });
}

bool CloseQuerySkipped(const QWidget* form) { return form->property(SkipCloseQueryProperty).toBool(); }

bool CloseWindowAllowed(const QWidget* form, const char* question)
{
    // The question comes last, so it appears only when the setting is on and the form carries no
    // mark; otherwise the answer is true without asking.
    return !Cfg.ShowCloseQueryDlg || CloseQuerySkipped(form) || AskYesNo(question) == mrYes;
}

QEvent::Type TRefreshEvent::EventType()
{
    // The static keeps one registered number for the whole run; registering on each call would
    // give posted events and the receivers' comparison different types.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void PostRefreshMessage(int message)
{
    // postEvent takes ownership and returns at once, so each form gets an event of its own and
    // handles it later in the event loop.
    for (QWidget* form : ApplicationForms()) QCoreApplication::postEvent(form, new TRefreshEvent(message));
}
