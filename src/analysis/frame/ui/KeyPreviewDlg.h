#pragma once
// The key preview dialog: a window's table of control keys in a fixed
// font, the dialog as wide as the table's first line and as high as its
// lines need, and the OK button in the middle below.
#include <string>

#include "app/forms/ui/FixedDialog.h"

class QPlainTextEdit;

class TFrmKeyPreviewDlg : public TFixedDialog {
    Q_OBJECT
public:
    explicit TFrmKeyPreviewDlg(const std::string& keyText, QWidget* parent = nullptr);

    QPlainTextEdit* MemoKeyPreview() const { return memo_; }

private:
    QPlainTextEdit* memo_;
};

// Shows the table modally; true when it was closed with OK.
bool ShowKeyPreview(const std::string& keyText);
