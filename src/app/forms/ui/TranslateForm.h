#pragma once
// Forms take their texts from the language table (app/Texts.h): every text
// of a form that is a reference "@<id>" or "@<id>:<default>" becomes the
// text of that id in the user's language. A reference whose id has no text
// stays as it is, so a missing entry shows on screen.
#include <QList>
#include <QString>
#include <functional>

#include "app/ShortCut.h"

class QObject;
class QWidget;

// Replaces one text; ShortCut is the shortcut the new text brought along, or 0.
using TTextSetter = std::function<void(const QString& text, TShortCut shortCut)>;
// Called for each text of a component with its setter.
using TTextVisitor = std::function<void(const QString& text, const TTextSetter& set)>;

// The texts of one component, by kind (a component of several kinds has the
// texts of each): a widget's caption (window title), tool tip and status tip;
// a button's or label's text, a group box's title, an edit's text; the items
// of combo boxes, list widgets and trees; the tabs of a tab bar; the header
// sections of an item view's model; the lines of a plain or rich text edit;
// an action's text (which may bring a shortcut), tool tip and status tip.
// Each text is read when it is visited, after the ones before it were set.
void VisitComponentTexts(QObject* component, const TTextVisitor& visit);

// The references of one component. Only an action takes a shortcut from its
// text; every other kind takes the caption before the "@".
void TranslateComponent(QObject* component);

// The components of a form in order: its children, depth first, without the
// forms it owns and their children (its menus and pop-ups belong to it).
QList<QObject*> FormComponents(QWidget* form);

// The form itself and, with Recurse, each of its components. A component
// whose translation raises is reported in the framework's plain box ("Failed
// to set text for " + form class + "." + index + " : " + name) and the walk
// goes on with the next one.
void TranslateForm(QWidget* form, bool recurse);
