#pragma once
// The splash window shown while the program starts; it fades out before the
// main window appears.
#include <QWidget>

class TTransparentSkin;

class TFrmSplash : public QWidget {
    Q_OBJECT
public:
    explicit TFrmSplash(QWidget* parent = nullptr);
    TTransparentSkin* Skin() const { return skin_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    TTransparentSkin* skin_;
};
