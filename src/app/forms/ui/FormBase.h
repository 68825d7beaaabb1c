#pragma once
// The base of forms that want the program's standard treatment: a line in
// the debug log when they are made and freed, translation through the
// language table, the check-mark picture on
// their checked menu items, no hints on the separators of their menus, and
// Enter moving the focus to the next control.
//
// C++ builds a derived form after its base, so the steps that need the
// whole form run in Loaded(); CreateBaseForm makes a form and runs them,
// as the form framework does once it has read a form.
#include <QMainWindow>
#include <string>

class TFrmBase : public QMainWindow {
    Q_OBJECT
public:
    // ClassName is the derived form's class name, for the log line.
    explicit TFrmBase(QWidget* parent = nullptr, const char* className = "TFrmBase");
    ~TFrmBase() override;

    // The form's texts from the language table; checked menu items show
    // picture 12, unchecked ones none; separators of the menu bar's menus
    // lose their hints.
    void Loaded();

    // Off: Enter is handled when it reaches the form itself. On: the form
    // sees the keys of its controls first, so Enter in an edit box moves on.
    void SetKeyPreview(bool on);
    bool KeyPreview() const { return keyPreview_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Swallows Enter and moves the focus on; true when it did.
    bool FormKeyPress(int key);

    std::string className_;
    bool keyPreview_ = false;
};

template <class Form, class... Args>
Form* CreateBaseForm(Args&&... args)
{
    auto* form = new Form(std::forward<Args>(args)...);
    form->Loaded();
    return form;
}
