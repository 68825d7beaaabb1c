#pragma once
// The first row of the mirror-test settings dialogs: "Title" with its edit
// and Assign Design Title, whose click runs the dialog's own handler.
#include <functional>
#include <string>

class QCheckBox;
class QLineEdit;
class QWidget;

struct TTitleRow {
    QLineEdit* Edit = nullptr;
    QCheckBox* Check = nullptr;

    // The logic's title (Windows-1252) and box into the row, and back.
    void Show(const std::string& title, bool assign) const;
    void Read(std::string& title, bool& assign) const;
};
TTitleRow AddTitleRow(QWidget* panel, std::function<void()> clicked);
