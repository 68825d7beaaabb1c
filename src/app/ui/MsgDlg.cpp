/*
 * Builds one form for all kinds of message box. The constructor creates the full set of buttons
 * and then lets the layout of the request's kind decide which are seen, where they stand and which
 * icon appears. Execute runs the form modally, and showEvent picks the button that starts with the
 * focus.
 */
#include "app/ui/MsgDlg.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>

#include "app/Sounds.h"
#include "app/forms/ui/MsgIcons.h"
#include "platform/Cp1252.h"

namespace {

constexpr int ClientWidth = 292;
constexpr int ClientHeight = 135;
constexpr int ButtonPanelHeight = 35;
constexpr int LabelHeight = 40;

// The label breaks lines at "\n" only; the program's texts use CR LF or CR.
QString MessageText(const std::string& text)
{
    // CR LF is replaced before the single CR, or each pair would become two line breaks:
    // "a\r\nb\rc" gives "a\nb\nc".
    QString s = FromMessageText(text);
    s.replace("\r\n", "\n");
    s.replace('\r', '\n');
    return s;
}

QFrame* Panel(QWidget* parent, const char* name, QRect geometry, const char* hint)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setGeometry(geometry);
    SetHint(panel, hint);
    return panel;
}

}  // namespace

TFrmMsgDlg::TFrmMsgDlg(const TMsgBoxRequest& request, QWidget* parent)
    : TFixedDialog("FrmMsgDlg", " Information", ClientWidth, ClientHeight,
                   {mrCancel, MsgBoxKeyResult(request.Kind, TMsgKey::Esc), false}, parent),
      kind_(request.Kind)
{
    SetHint(this, "File searching information");
    QFont font("DejaVu Sans");
    font.setPixelSize(11);
    font.setBold(true);
    setFont(font);

    // 135 - 35 leaves 100 pixels for the message panel, so the label of height 40 starts at 60.
    const int msgHeight = ClientHeight - ButtonPanelHeight;
    QFrame* pnMsg = Panel(this, "PnMsg", {0, 0, ClientWidth, msgHeight}, "Message dialog");
    QLabel* imgMsg = AddMsgPicture(pnMsg, 10, 10, TMsgIcon::Information);
    lbMsg_ = new QLabel(pnMsg);
    lbMsg_->setObjectName("LbMsg");
    lbMsg_->setGeometry(0, msgHeight - LabelHeight, ClientWidth, LabelHeight);
    lbMsg_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lbMsg_->setWordWrap(true);
    // Messages carry file names and design texts: "<b>" in one is no markup.
    lbMsg_->setTextFormat(Qt::PlainText);
    QFrame* pnButtons = Panel(this, "PnButtons", {0, msgHeight, ClientWidth, ButtonPanelHeight}, "Message dialog");

    const TMsgBoxLayout& layout = MsgBoxLayout(kind_);
    setWindowTitle(FromCp1252(MsgBoxCaption(request)));
    lbMsg_->setText(MessageText(request.Text));
    // Hidden buttons are created too, so buttons_ holds a valid pointer for every TMsgButton and
    // Button() can return it.
    for (int b = 0; b < MsgButtonCount; ++b) {
        const TMsgButtonDef& def = MsgButtonDef(static_cast<TMsgButton>(b));
        QAbstractButton* button = AddButton(pnButtons, def.Name, def.Caption, {def.Left, 5, 75, 26},
                                            def.ModalResult, def.Hint);
        button->setIcon(MsgButtonGlyph(static_cast<TMsgButton>(b)));
        PlayWhooshOnFocusLoss(button);
        // A button without a left position is not part of this kind of box; one with a position is
        // moved there from its default place.
        button->setVisible(layout.ButtonLeft[b].has_value());
        if (layout.ButtonLeft[b]) button->move(*layout.ButtonLeft[b], 5);
        buttons_[b] = button;
    }
    // A caption of the layout's own replaces the OK text, and the glyph goes with the old text.
    if (layout.OkCaption) {
        buttons_[BtOk]->setText(FromCp1252(layout.OkCaption));
        buttons_[BtOk]->setIcon(QIcon());
    }
    imgMsg->setPixmap(MsgIconPicture(layout.Icon));
    // Set on every control: a style sheet stops fonts from passing down.
    for (QWidget* w : findChildren<QWidget*>()) w->setFont(font);
}

void TFrmMsgDlg::showEvent(QShowEvent* event)
{
    TFixedDialog::showEvent(event);
    // Set at show time, after the base class has done its part, so that this choice of focus comes
    // last.
    buttons_[MsgBoxFirstFocus(kind_)]->setFocus();
}

int TFrmMsgDlg::Execute(const TMsgBoxRequest& request)
{
    TFrmMsgDlg box(request);
    box.TakeOwner();
    // Played before exec, which returns only when the box is closed.
    PlayDialogSound();
    return box.exec();
}
