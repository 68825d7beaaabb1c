/*
 * Resolves what macros name against what the host registered. Lookups by name ignore letter case,
 * and member searches climb from a class to its ancestors, so a descendant's member hides an
 * inherited one. Classes must be registered parent first, because the parent link is resolved
 * once, on adding.
 */
#include "zor/ZorHost.h"

#include <stdexcept>

#include "base/SameText.h"

TZorObject* TZorCall::Obj(int i) const
{
    // The cast is unchecked, so the argument must hold a host object; nil comes back as null for
    // the callback to handle.
    auto* o = static_cast<TZorObject*>(args_[i]->P.get());
    if (o && o->Freed) ZorThrow(TZorErrorCode::ObjectFreed);
    return o;
}

bool TZorClass::InheritsFrom(const TZorClass* other) const
{
    // Starts at the class itself, so a class inherits from itself.
    for (const TZorClass* c = this; c; c = c->Parent)
        if (c == other) return true;
    return false;
}

const TZorMethodDef* TZorClass::FindMethod(const std::string& name) const
{
    for (const TZorClass* c = this; c; c = c->Parent)
        for (const TZorMethodDef& m : c->Methods) {
            // The name is the word after "procedure", "function" or "constructor".
            const size_t start = m.Decl.find(' ');
            // For "function IndexOf(const S: String): Integer", start is 8 and end 16, giving the
            // 7 letters "IndexOf"; "constructor Create" has no delimiter and runs to the end.
            size_t end = m.Decl.find_first_of("(:; ", start + 1);
            if (end == std::string::npos) end = m.Decl.size();
            if (start != std::string::npos && SameText(m.Decl.substr(start + 1, end - start - 1), name)) return &m;
        }
    return nullptr;
}

const TZorPropertyDef* TZorClass::FindProperty(const std::string& name) const
{
    for (const TZorClass* c = this; c; c = c->Parent)
        for (const TZorPropertyDef& p : c->Properties)
            if (SameText(p.Name, name)) return &p;
    return nullptr;
}

const TZorPropertyDef* TZorClass::DefaultProperty() const
{
    for (const TZorClass* c = this; c; c = c->Parent)
        for (const TZorPropertyDef& p : c->Properties)
            if (p.Default) return &p;
    return nullptr;
}

TZorClass& TZorRegistry::AddClass(const std::string& name, const std::string& parent)
{
    Classes.push_back(std::make_unique<TZorClass>());
    // The reference survives later additions, since the vector holds pointers.
    TZorClass& c = *Classes.back();
    c.Name = name;
    c.Parent = parent.empty() ? nullptr : FindClass(parent);
    return c;
}

const TZorClass* TZorRegistry::FindClass(const std::string& name) const
{
    for (const auto& c : Classes)
        if (SameText(c->Name, name)) return c.get();
    return nullptr;
}

TZorClass& TZorRegistry::Class(const std::string& name)
{
    for (const auto& c : Classes)
        if (SameText(c->Name, name)) return *c;
    // Unlike FindClass, a missing name throws here.
    throw std::logic_error("class " + name + " is not registered");
}
