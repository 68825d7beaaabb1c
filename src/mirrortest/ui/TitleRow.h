#pragma once
// The first row of the mirror-test settings dialogs: "Title" with its edit
// and Assign Design Title, whose click runs the dialog's own handler.
#include <functional>

class QCheckBox;
class QLineEdit;
class QWidget;

struct TTitleRow {
    QLineEdit* Edit;
    QCheckBox* Check;
};
TTitleRow AddTitleRow(QWidget* panel, std::function<void()> clicked);
