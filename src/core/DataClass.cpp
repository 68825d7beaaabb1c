/*
 * Writes the debug-log lines for the life of data objects and for their exceptions, each only
 * while some debug flag is set.
 */
#include "core/DataClass.h"

#include "base/DebugLog.h"

EDataClass::EDataClass(std::string message) : Exception(std::move(message))
{
    // Message is the base's copy; the parameter has already been moved from.
    if (DebugLogState.DebugFlags != 0) DebugLog("EDataClass raised: \"" + Message + "\"", 5);
}

TDataClass::TDataClass(const char* className) : className_(className)
{
    if (DebugLogState.DebugFlags != 0)
        DebugLog(std::string("DataClass \"") + className_ + "\" - constructed", 0);
}

TDataClass::~TDataClass()
{
    // Runs after the descendant's destructor.
    if (DebugLogState.DebugFlags != 0)
        DebugLog(std::string("DataClass \"") + className_ + "\" - destructed", 0);
}

void TDataClass::LogAssigned() const
{
    if (DebugLogState.DebugFlags != 0)
        DebugLog(std::string("DataClass \"") + className_ + "\" - assigned", 0);
}
