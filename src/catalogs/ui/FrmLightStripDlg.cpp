/*
 * Draws a strip of the light spectrum from the dialog's controls and offers it for printing,
 * saving and dragging. DrawSpectrum copies the controls into settings_, renders them and keeps the
 * result in picture_, from which the other actions and the colour readout take their pixels. A
 * change of a wavelength limit first lets settings_ adjust itself, and ShowSettings writes the
 * outcome back to the controls. The flag syncing_ keeps that writing back from starting the
 * handlers again.
 */
#include "catalogs/ui/FrmLightStripDlg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>

#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/MainServices.h"
#include "optics/plots/PictureServices.h"
#include "platform/QtUiServices.h"
#include "platform/RasterCanvas.h"
#include "platform/VironApplication.h"

namespace {

constexpr int ClientWidth = 620, ClientHeight = 196;

// The range is set before the value because QSpinBox cuts a value to its current range: 400 would
// become 99 under the default range of 0 to 99.
QSpinBox* SpinEdit(QWidget* parent, const char* name, int min, int max, int step, int value, QRect at)
{
    auto* e = new QSpinBox(parent);
    e->setObjectName(name);
    e->setRange(min, max);
    e->setSingleStep(step);
    e->setValue(value);
    e->setGeometry(at);
    return e;
}

}  // namespace

TFrmSpectrumDlg::TFrmSpectrumDlg(QWidget* parent)
    : TFixedDialog("FrmSpectrumDlg", "Light Spectrum", ClientWidth, ClientHeight, {mrOk, mrCancel, true}, parent)
{
    SetFormFont(this);
    SetCloseQuery("Close window?");
    setWindowFlag(Qt::WindowCloseButtonHint, false);

    auto* range = new QGroupBox("Wavelength[nm]", this);
    range->setGeometry(10, 6, 150, 70);
    (new QLabel("Low", range))->move(8, 22);
    // The two ranges are offset by one step of 10, so even the highest low limit, 770, leaves room
    // for a high limit of 780.
    low_ = SpinEdit(range, "SpinLow", 380, 770, 10, settings_.Low, QRect(8, 38, 62, 22));
    (new QLabel("High", range))->move(78, 22);
    high_ = SpinEdit(range, "SpinHigh", 390, 780, 10, settings_.High, QRect(78, 38, 62, 22));

    auto* kind = new QGroupBox("Spectrum", this);
    kind->setGeometry(170, 6, 440, 44);
    const char* const kindTexts[] = {"Visible Light", "Hydrogen Emission", "Hydrogen Absorption"};
    for (int i = 0; i < 3; ++i) {
        kinds_[i] = new QRadioButton(kindTexts[i], kind);
        const int x[] = {10, 130, 285};
        kinds_[i]->setGeometry(x[i], 18, i == 0 ? 115 : 150, 20);
        // A change of choice toggles two buttons, one off and one on; only the one switched on
        // redraws.
        connect(kinds_[i], &QRadioButton::toggled, this, [this](bool on) {
            if (on) DrawSpectrum();
        });
    }
    photoPlate_ = new QCheckBox("Photo Plate Order", this);
    photoPlate_->setGeometry(180, 54, 140, 20);
    showInterval_ = new QCheckBox("Interval every ", this);
    showInterval_->setGeometry(330, 54, 110, 20);
    interval_ = SpinEdit(this, "SpinInterval", 15, 800, 5, settings_.Interval, QRect(442, 53, 60, 22));
    lbNm_ = new QLabel("nm", this);
    lbNm_->move(508, 57);

    image_ = new QLabel(this);
    image_->setObjectName("Image");
    image_->setGeometry(10, 84, SpectrumWidth, SpectrumHeight);
    image_->setToolTip("Drag and drop the image to other application");
    // Tracking delivers mouse moves without a pressed button, which the colour readout needs. The
    // event filter receives them, as the picture is a plain QLabel.
    image_->setMouseTracking(true);
    image_->installEventFilter(this);
    image_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(image_, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        if (TMainServices* main = MainServices()) main->PopupGraphMenu(this, image_->mapToGlobal(p));
    });

    lbColor_ = new QLabel("R=xxx  G=xxx   B=xxx", this);
    lbColor_->setObjectName("LbColor");
    lbColor_->setGeometry(10, 160, 200, 20);
    if (QScreen* screen = QGuiApplication::primaryScreen(); screen && screen->depth() < 16)
        (new QLabel("256 Color Mode:  Best on True Color or High Color Display", this))->move(10, 142);

    const int y = ClientHeight - 34;
    AddButton(this, "BtExit", "&Exit", QRect(ClientWidth - 250, y, 75, 26), mrOk, "");
    auto* print = new QPushButton("&Print", this);
    print->setGeometry(ClientWidth - 168, y, 75, 26);
    auto* save = new QPushButton("&Save", this);
    save->setGeometry(ClientWidth - 86, y, 75, 26);
    connect(print, &QPushButton::clicked, this, [this] {
        if (TMainServices* main = MainServices()) VironApplication::Run([&] { main->PrintImage(picture_); });
    });
    connect(save, &QPushButton::clicked, this, [this] {
        if (TMainServices* main = MainServices()) VironApplication::Run([&] { main->SaveGraphicAs(picture_); });
    });

    connect(low_, &QSpinBox::valueChanged, this, [this] { LowChange(); });
    connect(high_, &QSpinBox::valueChanged, this, [this] { HighChange(); });
    for (QCheckBox* c : {photoPlate_, showInterval_}) connect(c, &QCheckBox::toggled, this, [this] { DrawSpectrum(); });
    connect(interval_, &QSpinBox::valueChanged, this, [this] { DrawSpectrum(); });
    // Checking the first kind already draws through its toggled signal, so it has to come after
    // the check boxes, the interval box and the image label exist.
    kinds_[0]->setChecked(true);
    DrawSpectrum();
}

void TFrmSpectrumDlg::SetPicture(const QImage& picture)
{
    picture_ = picture;
    image_->setPixmap(QPixmap::fromImage(picture_));
}

void TFrmSpectrumDlg::DrawSpectrum()
{
    // While ShowSettings is writing, the controls hold a mix of old and new values that must not
    // be read back.
    if (syncing_) return;
    settings_.Low = low_->value();
    settings_.High = high_->value();
    for (int i = 0; i < 3; ++i)
        if (kinds_[i] && kinds_[i]->isChecked()) settings_.Kind = static_cast<TSpectrumKind>(i);
    settings_.PhotoPlate = photoPlate_->isChecked();
    settings_.ShowInterval = showInterval_->isChecked();
    // At 0 the interval controls are hidden and their number is not read, so the 0 stays until
    // settings_ itself changes it.
    if (settings_.Interval > 0) settings_.Interval = interval_->value();
    QImage image(SpectrumWidth, SpectrumHeight, QImage::Format_RGB32);
    RasterCanvas canvas(image);
    ::DrawSpectrum(canvas, settings_);
    SetPicture(image);
}

// Writes settings_ to the controls and redraws once. Each setValue may emit valueChanged, so
// syncing_ is set meanwhile; it has to be cleared before DrawSpectrum, which would otherwise
// return at once.
void TFrmSpectrumDlg::ShowSettings()
{
    syncing_ = true;
    low_->setValue(settings_.Low);
    high_->setValue(settings_.High);
    // The minimum goes first, since the spin box would raise a smaller new value to the old
    // minimum: with 15 still set, 5 would become 15.
    interval_->setMinimum(settings_.IntervalMin);
    interval_->setValue(settings_.Interval);
    for (QWidget* w : std::initializer_list<QWidget*>{showInterval_, interval_, lbNm_}) w->setVisible(settings_.Interval > 0);
    syncing_ = false;
    DrawSpectrum();
}

void TFrmSpectrumDlg::LowChange()
{
    if (syncing_) return;
    // Both limits are read before LowChanged, so it adjusts settings_ from what the user sees.
    // ShowSettings then shows the limits and the interval that result.
    settings_.Low = low_->value();
    settings_.High = high_->value();
    settings_.LowChanged();
    ShowSettings();
}

void TFrmSpectrumDlg::HighChange()
{
    if (syncing_) return;
    settings_.Low = low_->value();
    settings_.High = high_->value();
    settings_.HighChanged();
    ShowSettings();
}

void TFrmSpectrumDlg::PictureMouseMove(QPoint at)
{
    // With a button held, moves are reported outside the label too, and pixel() is valid only
    // inside the picture.
    if (!picture_.rect().contains(at)) return;
    const QRgb p = picture_.pixel(at);
    lbColor_->setText(QString::fromStdString(SpectrumColorText(RGB(qRed(p), qGreen(p), qBlue(p)))));
}

bool TFrmSpectrumDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == image_) {
        if (event->type() == QEvent::MouseMove) {
            PictureMouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
        } else if (event->type() == QEvent::MouseButtonPress &&
                   static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            // Starts the drag with the current picture. Returning true ends the handling of the
            // press here, while mouse moves go on to the base class.
            StartImageDrag(FromQImage(picture_));
            return true;
        }
    }
    return TFixedDialog::eventFilter(watched, event);
}

bool TFrmSpectrumDlg::ExecuteSpectrumDlg()
{
    TFrmSpectrumDlg dlg(FindMainForm());
    // Exit closes with mrOk and so gives true.
    return Ui().RunModal(dlg) == mrOk;
}
