#pragma once
// The program's forms as the rest of the program finds them: the main
// window and the windows it owns, in the order in which they were created.
// A window joins by being created with the main window as its parent (it
// stays a top-level window); forms with another owner are not found.
#include <QEvent>
#include <QList>
#include <QString>
#include <QWidget>

// The main window (component name "FrmMain"), or nullptr before it exists.
QWidget* FindMainForm();

// The main window first, then its windows in creation order.
QList<QWidget*> ApplicationForms();

// The first form of class T (or derived from it), else nullptr.
template <class T>
T* FindFormByClass()
{
    for (QWidget* form : ApplicationForms())
        if (auto* t = dynamic_cast<T*>(form)) return t;
    return nullptr;
}

template <class T>
bool IsFormVisible()
{
    const T* form = FindFormByClass<T>();
    return form && form->isVisible();
}

// Brings a window forward: shown, raised, restored when minimised.
void BringFormToFront(QWidget* form);

// The window of class T, created (owned by the main window) when missing,
// then brought to the front.
template <class T>
T* ShowSingletonForm()
{
    T* form = FindFormByClass<T>();
    if (!form) form = new T(FindMainForm());
    BringFormToFront(form);
    return form;
}

// BaseName, or BaseName_1, BaseName_2 ... when a window already uses it.
QString UniqueFormName(const QString& baseName);

// Caption + " " + the form's instance number (from its component name).
QString NumberedCaption(const QWidget* form, const QString& caption);

// Closes every visible window but the main window, the surface editor and
// a modal window that is running, without their close questions.
void CloseAllChildWindows();
// Stacks every window but the main window.
void CascadeAllWindows();

// True while a window is being closed by CloseAllChildWindows: its close
// handler must not ask "Close window?".
bool CloseQuerySkipped(const QWidget* form);

// The close question of a window that asks one ("Close window?" unless the
// window words it otherwise) when the setting ShowCloseQueryDlg is on,
// unless Close All is closing it. True when the window may close.
bool CloseWindowAllowed(const QWidget* form, const char* question = "Close window?");

// The refresh message of an analysis window class (WM_USER based numbers):
// posted to every form, answered by the windows of that class.
class TRefreshEvent : public QEvent {
public:
    explicit TRefreshEvent(int message) : QEvent(EventType()), Message(message) {}
    static QEvent::Type EventType();
    const int Message;
};

void PostRefreshMessage(int message);
