/*
 * Builds the About box from plain labels and makes two of them, the logo and the mail address,
 * react to clicks. A QLabel has no click signal, so the dialog installs itself as their event
 * filter and calls the matching handler. The address handler fills a mail record, lets the user
 * edit it in the send dialog and passes it on to SendEmail only after a confirmed edit.
 */
#include "app/ui/AboutDlg.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMouseEvent>

#include "app/ProductInfo.h"
#include "app/ShellOpen.h"
#include "app/forms/ui/ProgramPictures.h"
#include "app/tools/EmailRecord.h"
#include "app/tools/ui/SendEmailDlg.h"
#include "platform/Cp1252.h"

namespace {

constexpr int ClientWidth = 336;
constexpr int ClientHeight = 210;
constexpr int ButtonPanelHeight = 36;

// The font size is in pixels because the geometry is too, so text and box keep their proportion.
// The parent owns the label.
QLabel* Label(QWidget* parent, const char* name, const char* text, QRect geometry, int pixelSize, bool bold)
{
    auto* label = new QLabel(FromCp1252(text), parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    QFont f("DejaVu Sans");
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    label->setFont(f);
    label->setWordWrap(true);
    return label;
}

}  // namespace

TFrmAboutDlg::TFrmAboutDlg(QWidget* parent)
    : TFixedDialog("FrmAboutDlg", " About VIRON", ClientWidth, ClientHeight, {mrOk, mrCancel, false}, parent)
{
    SetHint(this, "About VIRON");
    auto* panel = new QFrame(this);
    panel->setObjectName("PnAbout");
    panel->setFrameShape(QFrame::StyledPanel);
    // The frame ends at 6 + (210 - 36 - 6) = 174, exactly where the button panel starts.
    panel->setGeometry(6, 6, ClientWidth - 12, ClientHeight - ButtonPanelHeight - 6);

    imgLogo_ = new QLabel(panel);
    imgLogo_->setObjectName("ImgLogo");
    imgLogo_->setGeometry(16, 16, 32, 32);
    imgLogo_->setPixmap(ProgramLogo(32));
    imgLogo_->setCursor(Qt::PointingHandCursor);
    imgLogo_->installEventFilter(this);

    Label(panel, "LbTitle", ProductFullTitle, {64, 16, 250, 36}, 13, true);
    Label(panel, "LbVersion", ProductVersionText, {64, 60, 250, 18}, 11, false);
    Label(panel, "LbCopyright", "Design and analysis of optical systems.", {64, 84, 250, 32}, 11, false);
    lbEmail_ = Label(panel, "LbEmail", MakerSupportAddress, {64, 124, 250, 18}, 11, false);
    lbEmail_->setStyleSheet("color: #0000c0; text-decoration: underline;");
    lbEmail_->setCursor(Qt::PointingHandCursor);
    SetHint(lbEmail_, "Click here to write an E-mail to author");
    lbEmail_->installEventFilter(this);

    auto* pnButtons = new QWidget(this);
    pnButtons->setObjectName("PnButtons");
    pnButtons->setGeometry(0, ClientHeight - ButtonPanelHeight, ClientWidth, ButtonPanelHeight);
    AddButton(pnButtons, "BtOk", "&OK", {135, 5, 75, 26}, mrOk, "Press OK button to close this box")->setFocus();
}

void TFrmAboutDlg::ImgLogoClick() { OpenWebAddress(MakerHomePage); }

void TFrmAboutDlg::LbEmailClick()
{
    TEmailRecord mail;
    mail.To = MakerSupportAddress;
    mail.Subject = ProductMailSubject;
    mail.Body = MakerMailGreeting;
    // On Send the record holds the user's version, and that is what goes out; otherwise nothing is
    // sent.
    if (ExecuteSendEmailDlg(mail)) SendEmail(mail);
}

bool TFrmAboutDlg::eventFilter(QObject* watched, QEvent* event)
{
    // The type is tested first because the cast is valid only for a mouse event.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == imgLogo_) ImgLogoClick();
        if (watched == lbEmail_) LbEmailClick();
    }
    // A handled click is still passed on to the base class, not swallowed.
    return TFixedDialog::eventFilter(watched, event);
}

bool ShowAboutBox()
{
    TFrmAboutDlg dlg;
    return Ui().RunModal(dlg) == mrOk;
}
