/*
 * Looks up the main form on each call and casts it to the services interface; a form that doesn't
 * implement it counts as missing.
 */
#include "app/forms/ui/MainServices.h"

#include "app/forms/ui/FormRegistry.h"
#include "base/Exceptions.h"

TMainServices* MainServices() { return dynamic_cast<TMainServices*>(FindMainForm()); }

TDsgDataObj& MainCurrentDesign()
{
    TMainServices* main = MainServices();
    if (!main) throw Exception("No main window");
    return main->CurrentDesign();
}
