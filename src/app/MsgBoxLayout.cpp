/*
 * Answers what a message box looks like and how it reacts, from one table of buttons and one
 * layout per kind. A button is visible when its layout slot holds a left position, and the key and
 * focus rules search those slots in button order. The two system kinds have no layout, and asking
 * for one throws.
 */
#include "app/MsgBoxLayout.h"

#include <stdexcept>

namespace {

// The rows must stay in the order of TMsgButton, whose values index this table and the layouts'
// positions.
const TMsgButtonDef Buttons[MsgButtonCount] = {
    {"BtOk", "&OK", "Press Ok button to close box", 110, mrOk, false},
    {"BtYes", "&Yes", "Press Yes button to overwrite current file", 30, mrYes, false},
    {"BtNo", "&No", "Press No button to exit without overwriting", 110, mrNo, true},
    {"BtCancel", "&Cancel", "Press Cancel button to return back to VIRON", 190, mrCancel, true},
};

constexpr std::nullopt_t Hidden = std::nullopt;

// Left positions by button: OK, Yes, No, Cancel.
const TMsgBoxLayout InfoLayout{" Information", TMsgIcon::Information, {110, Hidden, Hidden, Hidden}};
const TMsgBoxLayout ErrorLayout{" Error", TMsgIcon::Error, {110, Hidden, Hidden, Hidden}};
const TMsgBoxLayout YesNoLayout{" Confirmation", TMsgIcon::Question, {Hidden, 70, 150, Hidden}};
const TMsgBoxLayout YesNoCancelLayout{" Confirmation", TMsgIcon::Question, {Hidden, 30, 110, 190}};
const TMsgBoxLayout SearchLayout{" Confirmation", TMsgIcon::Error, {70, Hidden, Hidden, 150}, "Search"};

}  // namespace

const TMsgButtonDef& MsgButtonDef(TMsgButton button) { return Buttons[button]; }

bool IsProgramMessageBox(TMsgBoxKind kind) { return kind != TMsgBoxKind::OkCancel && kind != TMsgBoxKind::Plain; }

const TMsgBoxLayout& MsgBoxLayout(TMsgBoxKind kind)
{
    switch (kind) {
    case TMsgBoxKind::Info: return InfoLayout;
    case TMsgBoxKind::Error: return ErrorLayout;
    case TMsgBoxKind::YesNo: return YesNoLayout;
    case TMsgBoxKind::YesNoCancel: return YesNoCancelLayout;
    case TMsgBoxKind::SearchOrCancel: return SearchLayout;
    case TMsgBoxKind::OkCancel:
    case TMsgBoxKind::Plain: break;
    }
    throw std::logic_error("The OK/Cancel and the plain box are the system's message boxes");
}

std::string MsgBoxCaption(const TMsgBoxRequest& request)
{
    // The layout is looked up only for an empty caption, so a system kind with its own caption
    // does not throw here.
    return request.Caption.empty() ? MsgBoxLayout(request.Kind).DefaultCaption : request.Caption;
}

int MsgBoxKeyResult(TMsgBoxKind kind, TMsgKey key)
{
    // F10 always cancels: the dialogs' "F10 is OK" rule does not hold in boxes.
    if (key == TMsgKey::F10) return mrCancel;
    const TMsgBoxLayout& layout = MsgBoxLayout(kind);
    // The first visible cancel button wins. In a Yes/No/Cancel box that is No, so Esc gives mrNo
    // there and not mrCancel; a box with only OK has none and falls through to mrCancel.
    for (int b = 0; b < MsgButtonCount; ++b)
        if (layout.ButtonLeft[b] && Buttons[b].IsCancel) return Buttons[b].ModalResult;
    return mrCancel;
}

TMsgButton MsgBoxFirstFocus(TMsgBoxKind kind)
{
    const TMsgBoxLayout& layout = MsgBoxLayout(kind);
    // Yes gets the focus in both question boxes, and the search box starts on its relabelled OK
    // button.
    for (int b = 0; b < MsgButtonCount; ++b)
        if (layout.ButtonLeft[b]) return static_cast<TMsgButton>(b);
    return BtOk;
}
