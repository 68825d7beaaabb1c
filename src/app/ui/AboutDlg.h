#pragma once
// The About box: logo, full title, version and the maker's mail address.
#include "app/forms/ui/FixedDialog.h"

class QLabel;

class TFrmAboutDlg : public TFixedDialog {
    Q_OBJECT
public:
    explicit TFrmAboutDlg(QWidget* parent = nullptr);
    QLabel* ImgLogo() const { return imgLogo_; }
    QLabel* LbEmail() const { return lbEmail_; }

    // The logo opens the maker's web site; the address starts a mail to the maker.
    void ImgLogoClick();
    void LbEmailClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* imgLogo_;
    QLabel* lbEmail_;
};

// True when the box closed with OK.
bool ShowAboutBox();
