#pragma once
// The objects a macro creates with a constructor of the graphics, controls
// and forms libraries (TBitmap.Create, TButton.Create(Form), ...) come from
// the host: the console makes them on its widgets. An engine without an
// importer knows the classes (macros compile) but cannot make them.
#include "zor/ZorHost.h"

class TZorClassImporter {
public:
    virtual ~TZorClassImporter() = default;
    // A control or a form of the class, owned by owner (nullptr for nil):
    // a control without a parent is not shown, an owner frees what it owns.
    virtual TZorPtr<TZorObject> NewComponent(const TZorClass* cls, TZorObject* owner) = 0;
    // A bitmap without pixels.
    virtual TZorPtr<TZorObject> NewBitmap(const TZorClass* cls) = 0;
};

// The error for a class the host cannot make.
[[noreturn]] void ZorCannotCreate(const TZorClass* cls);
