#pragma once
// The console's widgets as macros see them: its two memos (TMemo, with
// their lines as TStrings), its window (TForm) and the application
// (TApplication). Each object holds its widget weakly: a macro that reaches
// a widget which has gone gets a run-time error, never a dangling widget.
#include <QPointer>

#include "zor/ZorForms.h"

class QPlainTextEdit;
class QWidget;

// What every control of the console has, over its widget W.
template <class Base, class W>
class TZorWidget : public Base {
public:
    TZorWidget(const TZorClass* cls, W* widget) : Base(cls), widget_(widget) {}
    std::string Name() const override;
    void SetVisible(bool visible) override;
    bool Enabled() const override;
    void SetEnabled(bool enabled) override;
    std::string Hint() const override;
    void SetHint(const std::string& hint) override;

protected:
    // The widget; an error for a widget that has gone.
    W& Widget() const;

private:
    QPointer<W> widget_;
};

// The lines of a memo: one per paragraph; an empty memo has none, and a
// text that ends with a line break has no empty last line.
class TZorMemoLines : public TZorStringsObj {
public:
    TZorMemoLines(const TZorClass* cls, QPlainTextEdit* memo);
    int Count() const override;
    std::string Get(int index) const override;
    void Put(int index, const std::string& s) override;
    void Insert(int index, const std::string& s) override;
    void Delete(int index) override;
    void Clear() override;

private:
    QPlainTextEdit& Memo() const;
    QPointer<QPlainTextEdit> memo_;
};

class TZorMemo : public TZorWidget<TZorMemoObj, QPlainTextEdit> {
public:
    TZorMemo(const TZorRegistry& registry, QPlainTextEdit* memo);
    int Bound(TZorBound which) const override;
    void SetBound(TZorBound, int) override {}  // the memos keep the places the console gives them
    bool Visible() const override;
    void BringToFront() override;
    bool Focused() const override;
    void SetFocus() override;
    void Repaint() override;
    std::string Text() const override;
    void SetText(const std::string& text) override;
    int SelStart() const override;
    int SelLength() const override;
    void SetSelection(int start, int length) override;
    void ReplaceSelection(const std::string& text) override;
    bool ReadOnly() const override;
    void SetReadOnly(bool readOnly) override;
    bool Modified() const override;
    void SetModified(bool modified) override;
};

class TZorForm : public TZorWidget<TZorFormObj, QWidget> {
public:
    TZorForm(const TZorRegistry& registry, QWidget* form);
    int Bound(TZorBound which) const override;
    void SetBound(TZorBound which, int value) override;
    bool Visible() const override;
    void BringToFront() override;
    bool Focused() const override;
    void SetFocus() override;
    void Repaint() override;
    std::string Caption() const override;
    void SetCaption(const std::string& caption) override;
    int WindowState() const override;
    void SetWindowState(int state) override;
    void Close() override;
};

class TZorApplication : public TZorApplicationObj {
public:
    explicit TZorApplication(const TZorRegistry& registry);
    std::string Title() const override;
    void SetTitle(const std::string& title) override;
    std::string ExeName() const override;
    void BringToFront() override;
};
