/*
 * Finds every text a form shows and replaces those that are references to the language table.
 * TranslateForm does the form itself, then walks the list from FormComponents, and each component
 * goes through all the functions in TextKinds. Each of them hands a text to the visitor together
 * with a setter that writes back to the same place, so the walk knows nothing about translation
 * and VisitComponentTexts can serve other visitors. The setters hold raw pointers and indexes, so
 * they are meant to be called during the visit, while the component and its items still stand
 * where they were.
 */
#include "app/forms/ui/TranslateForm.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeWidget>

#include "app/Texts.h"
#include "app/forms/ui/ShortCutKeys.h"
#include "base/UiServices.h"
#include "platform/Cp1252.h"

namespace {

void WidgetTexts(QObject* c, const TTextVisitor& visit)
{
    auto* w = qobject_cast<QWidget*>(c);
    if (!w) return;
    visit(w->windowTitle(), [w](const QString& t, TShortCut) { w->setWindowTitle(t); });
    visit(w->toolTip(), [w](const QString& t, TShortCut) { w->setToolTip(t); });
    visit(w->statusTip(), [w](const QString& t, TShortCut) { w->setStatusTip(t); });
}

// The casts are independent tests and an object that fits none is passed over. A check box, for
// example, gets its tips from WidgetTexts and its caption here.
void CaptionTexts(QObject* c, const TTextVisitor& visit)
{
    if (auto* b = qobject_cast<QAbstractButton*>(c))
        visit(b->text(), [b](const QString& t, TShortCut) { b->setText(t); });
    if (auto* l = qobject_cast<QLabel*>(c)) visit(l->text(), [l](const QString& t, TShortCut) { l->setText(t); });
    if (auto* g = qobject_cast<QGroupBox*>(c))
        visit(g->title(), [g](const QString& t, TShortCut) { g->setTitle(t); });
    if (auto* e = qobject_cast<QLineEdit*>(c)) visit(e->text(), [e](const QString& t, TShortCut) { e->setText(t); });
}

void ItemTexts(QObject* c, const TTextVisitor& visit)
{
    if (auto* combo = qobject_cast<QComboBox*>(c))
        for (int i = 0; i < combo->count(); ++i)
            visit(combo->itemText(i), [combo, i](const QString& t, TShortCut) { combo->setItemText(i, t); });
    if (auto* list = qobject_cast<QListWidget*>(c))
        for (int i = 0; i < list->count(); ++i) {
            QListWidgetItem* item = list->item(i);
            visit(item->text(), [item](const QString& t, TShortCut) { item->setText(t); });
        }
    if (auto* tabs = qobject_cast<QTabBar*>(c))
        for (int i = 0; i < tabs->count(); ++i)
            visit(tabs->tabText(i), [tabs, i](const QString& t, TShortCut) { tabs->setTabText(i, t); });
}

// Visits a node's own columns before its children, so the texts come in the order the tree shows
// them from top to bottom.
void NodeTexts(QTreeWidgetItem* node, const TTextVisitor& visit)
{
    for (int col = 0; col < node->columnCount(); ++col)
        visit(node->text(col), [node, col](const QString& t, TShortCut) { node->setText(col, t); });
    for (int i = 0; i < node->childCount(); ++i) NodeTexts(node->child(i), visit);
}

void TreeTexts(QObject* c, const TTextVisitor& visit)
{
    auto* tree = qobject_cast<QTreeWidget*>(c);
    if (!tree) return;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) NodeTexts(tree->topLevelItem(i), visit);
}

// Header sections of the view's model: column captions of tables, lists and
// trees (a header view shows its view's model, so it is not visited again).
void HeaderTexts(QObject* c, const TTextVisitor& visit)
{
    auto* view = qobject_cast<QAbstractItemView*>(c);
    // A header view is itself an item view, so it has to be excluded by name; a view without a
    // model has no sections to read.
    if (!view || qobject_cast<QHeaderView*>(c) || !view->model()) return;
    QAbstractItemModel* model = view->model();
    for (const Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
        const int count = o == Qt::Horizontal ? model->columnCount() : model->rowCount();
        for (int s = 0; s < count; ++s) {
            const QVariant caption = model->headerData(s, o, Qt::DisplayRole);
            // Sections without a caption of their own give their number as an integer. Skipping
            // whatever is not a string keeps those numbers from being turned into fixed texts.
            if (caption.typeId() != QMetaType::QString) continue;
            visit(caption.toString(),
                  [model, s, o](const QString& t, TShortCut) { model->setHeaderData(s, o, t, Qt::DisplayRole); });
        }
    }
}

// Memos and rich edits, line by line; a changed line keeps its formats.
void LineTexts(QObject* c, const TTextVisitor& visit)
{
    QTextDocument* doc = nullptr;
    if (auto* plain = qobject_cast<QPlainTextEdit*>(c)) doc = plain->document();
    if (auto* rich = qobject_cast<QTextEdit*>(c)) doc = rich->document();
    if (!doc) return;
    // The block is looked up by number again in the setter because the document changes during the
    // loop. The count is read anew at each turn as well: a text that brings in a line break adds a
    // block, which is then visited too.
    for (int n = 0; n < doc->blockCount(); ++n)
        visit(doc->findBlockByNumber(n).text(), [doc, n](const QString& t, TShortCut) {
            QTextCursor line(doc->findBlockByNumber(n));
            // The selection stops before the line's end mark, so the insertion replaces the words
            // and leaves the break to the next line in place.
            line.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            line.insertText(t);
        });
}

// Menu items (a submenu's caption is its menu action) and toolbar items. The
// text goes first: an action without a tool tip of its own shows its text.
void ActionTexts(QObject* c, const TTextVisitor& visit)
{
    auto* a = qobject_cast<QAction*>(c);
    if (!a) return;
    visit(a->text(), [a](const QString& t, TShortCut shortCut) {
        a->setText(t);
        // A text without a shortcut brings 0, and the action then keeps the shortcut it already
        // has.
        if (shortCut) a->setShortcut(ShortCutToKeySequence(shortCut));
    });
    visit(a->toolTip(), [a](const QString& t, TShortCut) { a->setToolTip(t); });
    visit(a->statusTip(), [a](const QString& t, TShortCut) { a->setStatusTip(t); });
}

// The kinds are not exclusive, so the whole table is run for each component and a function returns
// without a visit when the object is not of its kind.
constexpr void (*const TextKinds[])(QObject*, const TTextVisitor&) = {
    WidgetTexts, CaptionTexts, ItemTexts, TreeTexts, HeaderTexts, LineTexts, ActionTexts,
};

// A window of its own: not a pop-up, tool tip, floating toolbar or dock.
bool IsForm(QObject* o)
{
    auto* w = qobject_cast<QWidget*>(o);
    // A floating toolbar or dock counts as a window for Qt though it still belongs to the form,
    // hence the tests by class.
    if (!w || !w->isWindow() || qobject_cast<QToolBar*>(w) || qobject_cast<QDockWidget*>(w)) return false;
    return w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip;
}

void AddComponents(QObject* parent, QList<QObject*>& out)
{
    for (QObject* child : parent->children()) {
        // Skipping the child here also skips everything below it. Children that are no widgets,
        // such as actions, fail the form test and are therefore listed.
        if (IsForm(child)) continue;
        out << child;
        AddComponents(child, out);
    }
}

}  // namespace

void VisitComponentTexts(QObject* component, const TTextVisitor& visit)
{
    for (const auto kind : TextKinds) kind(component, visit);
}

void TranslateComponent(QObject* component)
{
    VisitComponentTexts(component, [](const QString& text, const TTextSetter& set) {
        // Plain texts are left untouched. A translated text normally no longer starts with "@", so
        // translating the same component again changes nothing.
        if (!text.startsWith('@')) return;
        TShortCut shortCut = 0;
        bool found = false;
        const std::string result = ParseTextRef(ToCp1252(text), shortCut, found);
        if (found) set(FromCp1252(result), shortCut);
    });
}

QList<QObject*> FormComponents(QWidget* form)
{
    QList<QObject*> components;
    AddComponents(form, components);
    return components;
}

void TranslateForm(QWidget* form, bool recurse)
{
    // The form is done outside the try block, so an exception from its own texts reaches the
    // caller, unlike one from a component.
    TranslateComponent(form);
    if (!recurse) return;
    const QList<QObject*> components = FormComponents(form);
    for (qsizetype i = 0; i < components.size(); ++i) {
        try {
            // An exception ends the work on this component only: texts already set stay translated
            // and the ones after it keep their references. The index in the message is the place
            // in the FormComponents list, counted from 0.
            TranslateComponent(components[i]);
        } catch (...) {
            Ui().MessageBox({TMsgBoxKind::Plain, "",
                             "Failed to set text for " + std::string(form->metaObject()->className()) + "." +
                                 std::to_string(i) + " : " + ToCp1252(components[i]->objectName())});
        }
    }
}
