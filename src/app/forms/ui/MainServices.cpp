#include "app/forms/ui/MainServices.h"

#include "app/forms/ui/FormRegistry.h"

TMainServices* MainServices() { return dynamic_cast<TMainServices*>(FindMainForm()); }
