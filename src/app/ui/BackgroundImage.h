#pragma once
// The picture behind the main window's client area, drawn tiled or
// stretched; without a picture the window's grey shows.
#include <QPixmap>
#include <QWidget>

class TBackgroundImage : public QWidget {
    Q_OBJECT
public:
    explicit TBackgroundImage(QWidget* parent = nullptr);

    // False (and no picture) when the file is missing or no picture.
    bool LoadPicture(const QString& fileName);
    void ClearPicture();
    void SetTiled(bool tiled);

    const QPixmap& Picture() const { return picture_; }
    bool Tiled() const { return tiled_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    bool tiled_ = true;
};
