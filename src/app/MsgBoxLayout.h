#pragma once
// What the program's message box shows for each kind of box: caption, icon,
// which of its four fixed buttons are visible and where, and what F10, Esc
// and Enter do. The window itself only applies this table.
#include <array>
#include <optional>
#include <string>

#include "base/UiServices.h"

// Pictures of the message box's image list.
enum class TMsgIcon { Information = 0, Error = 1, Warning = 2, Question = 3 };

// The four buttons, in the order in which Esc and the first focus look at them.
enum TMsgButton { BtOk = 0, BtYes = 1, BtNo = 2, BtCancel = 3 };
inline constexpr int MsgButtonCount = 4;

// Fixed properties of a button (the same in every box).
struct TMsgButtonDef {
    const char* Name;     // component name
    const char* Caption;  // with the accelerator "&"
    const char* Hint;
    int Left;             // position before a box moves it
    int ModalResult;
    bool IsCancel;        // pressed by Esc
};

const TMsgButtonDef& MsgButtonDef(TMsgButton button);

// One box kind: button visibility and left positions, icon, caption.
struct TMsgBoxLayout {
    const char* DefaultCaption;
    TMsgIcon Icon;
    std::array<std::optional<int>, MsgButtonCount> ButtonLeft;  // nullopt: hidden
    const char* OkCaption = nullptr;                            // relabels BtOk and drops its glyph
};

// The layout of a kind; the logger's OK/Cancel box and the framework's plain
// box are the system's, not ours.
bool IsProgramMessageBox(TMsgBoxKind kind);
const TMsgBoxLayout& MsgBoxLayout(TMsgBoxKind kind);

// Caption shown: the given one, or the kind's default when it is empty.
std::string MsgBoxCaption(const TMsgBoxRequest& request);

enum class TMsgKey { F10, Esc };

// What a key does: the modal result it closes the box with (directly or by
// pressing a button).
int MsgBoxKeyResult(TMsgBoxKind kind, TMsgKey key);

// The button that has the focus when the box opens.
TMsgButton MsgBoxFirstFocus(TMsgBoxKind kind);
