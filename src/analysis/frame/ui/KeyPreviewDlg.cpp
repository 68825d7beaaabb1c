/*
 * Lays a read-only text box above a fixed-height button strip and runs the pair as a modal dialog.
 * KeyPreviewLayout works out the sizes from the same key text that fills the box, so frame and
 * text must be given the same string. ShowKeyPreview keeps the dialog on the stack for one run and
 * reduces its modal result to a bool.
 */
#include "analysis/frame/ui/KeyPreviewDlg.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QPlainTextEdit>

#include "analysis/frame/KeyTable.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/WidgetHelpers.h"

namespace {

constexpr int ButtonPanelHeight = 35;

// The table without the line break after its last line.
QString KeyTableText(const std::string& keyText)
{
    // A closing line break would give the memo an empty last line. Only one is taken off, so blank
    // lines before it stay.
    QString text = MemoText(keyText);
    if (text.endsWith('\n')) text.chop(1);
    return text;
}

}  // namespace

// The base class needs the size before the body runs, so the layout is computed in the initializer
// list and once more for the controls.
TFrmKeyPreviewDlg::TFrmKeyPreviewDlg(const std::string& keyText, QWidget* parent)
    : TFixedDialog("FrmKeyPreviewDlg", "Key Preview", KeyPreviewLayout(keyText).Width,
                   KeyPreviewLayout(keyText).Height, {mrOk, mrCancel, true}, parent)
{
    const TKeyPreviewLayout layout = KeyPreviewLayout(keyText);
    SetHint(this, "Key definitions preview");

    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName("MemoKeyPreview");
    memo_->setReadOnly(true);
    memo_->setFrameShape(QFrame::NoFrame);
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // With neither bars nor wrapping, the text has to fit the size the layout gives it.
    memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetHint(memo_, "Key definitions preview");
    // The table lines its columns up with blanks.
    QFont font("DejaVu Sans Mono");
    // A size in pixels, not points, keeps the text in step with the pixel sizes of the layout.
    font.setPixelSize(12);
    memo_->setFont(font);
    memo_->setPlainText(KeyTableText(keyText));
    memo_->setGeometry(0, 0, layout.Width, layout.Height - ButtonPanelHeight);
    // The table in the middle of the memo.
    const int textWidth = QFontMetrics(font).horizontalAdvance(QString(KeyTableWidth, 'W'));
    // A width of 600 and a text width of 500 give 50 - 4 = 46. A table wider than the dialog gets
    // 0, not a negative margin.
    const int margin = std::max(0, (layout.Width - textWidth) / 2 - 4);
    memo_->setContentsMargins(margin, 4, 0, 0);
    memo_->setStyleSheet("QPlainTextEdit { background: white; }");

    auto* panel = new QWidget(this);
    panel->setObjectName("PnButtons");
    panel->setGeometry(0, layout.Height - ButtonPanelHeight, layout.Width, ButtonPanelHeight);
    SetHint(panel, "Press OK button to close message");
    QAbstractButton* ok = AddButton(panel, "BtOK", "&OK", {layout.OkLeft, 4, KeyPreviewButtonWidth, 26}, mrOk,
                                    "Press OK button to close message");
    ok->setFocus();
}

bool ShowKeyPreview(const std::string& keyText)
{
    TFrmKeyPreviewDlg dialog(keyText, FindMainForm());
    // Every result other than mrOk counts as false.
    return Ui().RunModal(dialog) == mrOk;
}
