/*
 * Carries values between a form's widgets and the configuration. Binding stores the key name on
 * the widget as a dynamic property, so no separate table of bindings is kept. Each transfer reads
 * that name back, derives the setting type from the widget's class and looks up the key entry with
 * both. A control must therefore be bound before either transfer function is called on it.
 */
#include "config/ui/SettingBinder.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>

#include "app/controls/ui/ColorCombo.h"
#include "base/Exceptions.h"
#include "config/SettingAccess.h"

namespace {

constexpr const char* KeyProperty = "vironSettingKey";

TSettingType TypeOfControl(const QWidget* control)
{
    if (qobject_cast<const QCheckBox*>(control)) return TSettingType::Boolean;
    // Tested ahead of QComboBox, as in both transfer functions, so a colour combo is handled by
    // its colour and not by its item index.
    if (qobject_cast<const TColorCombo*>(control)) return TSettingType::Colour;
    if (qobject_cast<const QComboBox*>(control) || qobject_cast<const QSpinBox*>(control)) return TSettingType::Integer;
    if (qobject_cast<const QLineEdit*>(control)) return TSettingType::String;
    throw EListError("A " + std::string(control->metaObject()->className()) + " cannot show a setting");
}

const TSettingKey& KeyOf(const QWidget* control)
{
    return BoundSettingKey(BoundKey(control).toStdString(), TypeOfControl(control));
}

}  // namespace

void BindSetting(QWidget* control, const char* key)
{
    BoundSettingKey(key, TypeOfControl(control));  // raises for a key the control cannot show
    // Reached only if the lookup above did not raise, so a refused key leaves any earlier binding
    // unchanged.
    control->setProperty(KeyProperty, QString::fromLatin1(key));
}

QString BoundKey(const QWidget* control) { return control->property(KeyProperty).toString(); }

QList<QWidget*> BoundControls(const QWidget* form)
{
    QList<QWidget*> bound;
    // The search is recursive, so controls nested in group boxes or tabs are found too; the form
    // itself is not.
    for (QWidget* w : form->findChildren<QWidget*>())
        if (!BoundKey(w).isEmpty()) bound.append(w);
    return bound;
}

void SettingToControl(QWidget* control, const TConfig& cfg)
{
    const TSettingKey& key = KeyOf(control);
    if (auto* check = qobject_cast<QCheckBox*>(control))
        check->setChecked(BoolSetting(cfg, key));
    else if (auto* colour = qobject_cast<TColorCombo*>(control))
        colour->Select(ColourSetting(cfg, key));
    else if (auto* list = qobject_cast<QComboBox*>(control)) {
        const int32_t index = IntSetting(cfg, key);
        // With 3 items, a stored 5 gives -1, which ControlToSetting later skips, so the 5 is kept.
        list->setCurrentIndex(index < list->count() ? index : -1);
    } else if (auto* spin = qobject_cast<QSpinBox*>(control))
        spin->setValue(IntSetting(cfg, key));
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(QString::fromStdString(TextSetting(cfg, key)));
}

void ControlToSetting(const QWidget* control, TConfig& cfg)
{
    const TSettingKey& key = KeyOf(control);
    if (const auto* check = qobject_cast<const QCheckBox*>(control))
        SetBoolSetting(cfg, key, check->isChecked());
    else if (const auto* colour = qobject_cast<const TColorCombo*>(control)) {
        // Without a current colour nothing is written and the setting keeps its value.
        if (const auto c = colour->CurrentColor()) SetColourSetting(cfg, key, *c);
    } else if (const auto* list = qobject_cast<const QComboBox*>(control)) {
        if (list->currentIndex() >= 0) SetIntSetting(cfg, key, list->currentIndex());
    } else if (const auto* spin = qobject_cast<const QSpinBox*>(control))
        SetIntSetting(cfg, key, spin->value());
    else if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        SetTextSetting(cfg, key, edit->text().toStdString());
}
