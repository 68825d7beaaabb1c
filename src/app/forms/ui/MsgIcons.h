#pragma once
// The message box's image list: information, error, warning and question
// pictures of 40 x 42 pixels, drawn by the program itself.
#include <QIcon>
#include <QPixmap>

#include "app/MsgBoxLayout.h"

inline constexpr int MsgIconWidth = 40;
inline constexpr int MsgIconHeight = 42;

QPixmap MsgIconPicture(TMsgIcon icon);

class QLabel;
class QWidget;
// The form's picture "ImgMsg": 32 x 32 at (Left, Top), the icon stretched into it.
QLabel* AddMsgPicture(QWidget* parent, int left, int top, TMsgIcon icon);

// Small glyphs of the message box's buttons (16 x 16).
QIcon MsgButtonGlyph(TMsgButton button);
