/*
 * Searches a window's components for the first that also implements TPictureControl; dynamic_cast
 * is needed because that interface is no QObject.
 */
#include "app/forms/ui/PictureControl.h"

#include <QObject>

#include "app/forms/ui/TranslateForm.h"

TPictureControl* FirstPictureControl(QWidget* window)
{
    if (!window) return nullptr;
    for (QObject* component : FormComponents(window))
        if (auto* control = dynamic_cast<TPictureControl*>(component)) return control;
    return nullptr;
}
