/*
 * Casts the registered main form to the host interface; a missing form and one that is no host
 * both throw.
 */
#include "app/dialogs/ui/MainToolHost.h"

#include "app/dialogs/ToolHost.h"
#include "app/forms/ui/FormRegistry.h"
#include "base/Exceptions.h"

TToolHost& MainToolHost()
{
    auto* host = dynamic_cast<TToolHost*>(FindMainForm());
    if (!host) throw Exception("The tools need the main window");
    return *host;
}
