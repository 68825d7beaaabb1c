/*
 * Builds the title row at fixed places in the panel and carries title and box state between
 * widgets and logic, converting between Qt's Unicode text and Windows-1252.
 */
#include "mirrortest/ui/TitleRow.h"

#include <QCheckBox>
#include <QLineEdit>

#include "analysis/frame/ui/DialogControls.h"
#include "platform/Cp1252.h"

TTitleRow AddTitleRow(QWidget* panel, std::function<void()> clicked)
{
    AddLabel(panel, "LbTitle", "Title", 8, 11);
    auto* edit = new QLineEdit(panel);
    edit->setObjectName("EdTitle");
    edit->setGeometry(50, 8, 280, 21);
    QCheckBox* check = AddCheckBox(panel, "CbTitle", "Assign Design Title", {338, 10, 160, 17}, "Assign design title");
    // The box is the connection's context: it lives as long as the dialog.
    QObject::connect(check, &QCheckBox::clicked, check, std::move(clicked));
    return {edit, check};
}

void TTitleRow::Show(const std::string& title, bool assign) const
{
    Edit->setText(FromCp1252(title));
    // setChecked sends no clicked signal, so showing the state does not run the dialog's handler.
    Check->setChecked(assign);
}

void TTitleRow::Read(std::string& title, bool& assign) const
{
    title = ToCp1252(Edit->text());
    assign = Check->isChecked();
}
