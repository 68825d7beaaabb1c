#pragma once
// The report's page selection dialog: one check box per choice of
// TReportChoices in the groups "Tables" and "Graphics", "Check All", OK
// and Cancel. It always opens with every box clear; OK stores every box.
#include <array>

#include "app/forms/ui/FixedDialog.h"
#include "report/ReportPages.h"

class QCheckBox;

class TFrmReportDlg : public TFixedDialog {
    Q_OBJECT
public:
    explicit TFrmReportDlg(QWidget* parent = nullptr);

    QCheckBox* Box(TReportChoice choice) const { return boxes_[static_cast<size_t>(choice)]; }
    QCheckBox* CheckAll() const { return checkAll_; }
    TReportChoices Choices() const;

    // Runs the dialog; on OK the report's choices take its boxes.
    static bool ExecuteReportDlg();

private:
    std::array<QCheckBox*, ReportChoiceCount> boxes_{};
    QCheckBox* checkAll_ = nullptr;
};
