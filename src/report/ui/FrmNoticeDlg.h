#pragma once
// The notice editor of a report page's annotation: a memo, OK, Cancel and
// "C&lear". OK gives the memo's lines back; Cancel leaves them as they were.
#include <string>
#include <vector>

#include "app/forms/ui/FixedDialog.h"

class QPlainTextEdit;

class TFrmNoticeDlg : public TFixedDialog {
    Q_OBJECT
public:
    explicit TFrmNoticeDlg(const std::vector<std::string>& lines, QWidget* parent = nullptr);

    QPlainTextEdit* Memo() const { return memo_; }

    // On OK the lines become the memo's; true on OK.
    static bool ExecuteNoticeDlg(std::vector<std::string>& lines);

private:
    QPlainTextEdit* memo_ = nullptr;
};
