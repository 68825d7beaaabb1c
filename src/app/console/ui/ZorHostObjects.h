#pragma once
// The widgets macros reach, as the objects of the controls and forms
// libraries: the console's memos (TMemo) and window (TForm), the
// application (TApplication), and the forms and controls macros make.
// Each object holds its widget weakly: a macro that reaches a widget which
// has gone, or that a macro freed, gets a run-time error, never a dangling
// widget. What a widget needs beside its Qt state is in its TZorWidgetState.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

#include "zor/ZorForms.h"
#include "zor/ZorGraphics.h"

class QWidget;
class TZorFormWidget;
class TZorWidgetState;

// The widget of an object of the libraries, whatever its class.
class TZorHasWidget {
public:
    virtual ~TZorHasWidget() = default;
    virtual QWidget* HostWidget() const = 0;
};

// What every control has, over its widget.
template <class Base>
class TZorWidget : public Base, public TZorHasWidget {
public:
    TZorWidget(const TZorRegistry& registry, QWidget* widget);
    ~TZorWidget() override;
    QWidget* HostWidget() const override { return widget_; }

    std::string Name() const override;
    void SetName(const std::string& name) override;
    int Bound(TZorBound which) const override;
    void SetBound(TZorBound which, int value) override;
    bool Visible() const override;
    void SetVisible(bool visible) override;
    bool Enabled() const override;
    void SetEnabled(bool enabled) override;
    std::string Hint() const override;
    void SetHint(const std::string& hint) override;
    void BringToFront() override;
    bool Focused() const override;
    void SetFocus() override;
    void Repaint() override;
    int64_t Ord(TZorProp which) const override;
    void SetOrd(TZorProp which, int64_t value) override;
    TZorPtr<TZorObject> Parent() const override;
    void SetParent(TZorObject* parent) override;
    TZorPtr<TZorObject> Part(TZorPart which) override;
    TZorPtr<TZorHandlerObj> Handler(TZorEvent which) const override;
    void SetHandler(TZorEvent which, TZorPtr<TZorHandlerObj> handler) override;
    void Destroy() override;

protected:
    // The widget; an error for a widget that has gone or was freed.
    QWidget& Widget() const;
    TZorWidgetState& State() const;
    // The properties and parts of this kind of control.
    virtual int64_t KindOrd(TZorProp which) const;
    virtual void SetKindOrd(TZorProp which, int64_t value);
    virtual TZorPtr<TZorObject> KindPart(TZorPart which);
    // After a change of the control's size or place.
    void Realigned() const;

    const TZorRegistry& registry_;

private:
    QPointer<QWidget> widget_;
    TZorPtr<TZorObject> font_;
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

// TEdit (W = QLineEdit) and TMemo (W = QPlainTextEdit, with its lines).
template <class W>
class TZorTextEdit : public TZorWidget<TZorMemoObj> {
public:
    TZorTextEdit(const TZorRegistry& registry, W* edit);
    std::string Text() const override;
    void SetText(const std::string& text) override;
    int SelStart() const override;
    int SelLength() const override;
    void SetSelection(int start, int length) override;
    void ReplaceSelection(const std::string& text) override;
    bool ReadOnly() const override { return Edit().isReadOnly(); }
    void SetReadOnly(bool readOnly) override { Edit().setReadOnly(readOnly); }
    bool Modified() const override;
    void SetModified(bool modified) override;

private:
    W& Edit() const { return static_cast<W&>(Widget()); }
};

using TZorMemo = TZorTextEdit<QPlainTextEdit>;
using TZorEdit = TZorTextEdit<QLineEdit>;

// Labels, buttons, check and radio boxes, list and combo boxes, panels,
// group boxes, images and paint boxes.
class TZorControl : public TZorWidget<TZorControlObj> {
public:
    TZorControl(const TZorRegistry& registry, QWidget* widget);
    std::string Text() const override;
    void SetText(const std::string& text) override;

protected:
    int64_t KindOrd(TZorProp which) const override;
    void SetKindOrd(TZorProp which, int64_t value) override;
    TZorPtr<TZorObject> KindPart(TZorPart which) override;

private:
    TZorPtr<TZorObject> items_;
};

// A form a macro made, or the console window (Self), which cannot be run
// modally and keeps its own close.
class TZorForm : public TZorWidget<TZorFormObj> {
public:
    TZorForm(const TZorRegistry& registry, QWidget* form);
    std::string Text() const override;
    void SetText(const std::string& text) override;
    int WindowState() const override;
    void SetWindowState(int state) override;
    void Close() override;
    int ShowModal() override;

protected:
    int64_t KindOrd(TZorProp which) const override;
    void SetKindOrd(TZorProp which, int64_t value) override;

private:
    // The macro's form; an error for the console window.
    TZorFormWidget& Form() const;
};

class TZorApplication : public TZorApplicationObj {
public:
    explicit TZorApplication(const TZorRegistry& registry);
    std::string Title() const override;
    void SetTitle(const std::string& title) override;
    std::string ExeName() const override;
    void BringToFront() override;
};
