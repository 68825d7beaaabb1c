/*
 * Carries the error and value handling that a macro run leans on. A failed event handler parks its
 * error in the run state, and the next statement's line hook throws it, so the error surfaces in
 * the macro's own flow. C++ exceptions become macro errors, whose exception object is built only
 * when asked for. Records and static arrays live in heap blocks, which are built, copied and
 * overwritten recursively by type.
 */
#include "zor/ZorExec.h"

#include <new>
#include <stdexcept>

#include "base/Exceptions.h"

void TZorExec::OnLine(int pos)
{
    if (Hook) Hook(pos);
    // Checked after the hook, which may itself set either flag, and before the stop test: a failed
    // handler also requests a stop, so the reverse order would report Stopped and lose the error.
    if (HasPending) ThrowPending();
    if (StopRequested) ZorThrow(TZorErrorCode::Stopped);
}

void TZorExec::FailFromEvent(TZorError error)
{
    if (!HasPending) {
        Pending = std::move(error);
        HasPending = true;
    }
    // Also sets Hooked, without which ZorLine would skip OnLine and the error would never be
    // thrown.
    RequestStop();
}

TZorError ZorErrorOf(const std::exception& e)
{
    TZorError out;
    out.Param = e.what();
    // Narrow maths errors come before EMathError, which would otherwise claim any derived from it.
    if (dynamic_cast<const EZeroDivide*>(&e)) out.Code = TZorErrorCode::ZeroDivide;
    else if (dynamic_cast<const EOverflow*>(&e)) out.Code = TZorErrorCode::Overflow;
    else if (dynamic_cast<const EMathError*>(&e)) out.Code = TZorErrorCode::InvalidOp;
    else if (dynamic_cast<const EConvertError*>(&e)) out.Code = TZorErrorCode::ConvertError;
    else if (dynamic_cast<const std::bad_alloc*>(&e) || dynamic_cast<const std::length_error*>(&e)) {
        out.Code = TZorErrorCode::HostError;
        out.Param = "Out of memory";
    } else {
        out.Code = TZorErrorCode::HostError;
    }
    return out;
}

TZorObject* ZorExceptionObject(TZorError& e, const TZorRegistry& registry)
{
    // Kept in the error, so repeated calls yield the same object; the error's reference owns it.
    if (!e.Object) {
        const TZorClass* cls = registry.FindClass(ZorErrorClassName(e.Code));
        if (!cls) cls = registry.FindClass("Exception");
        e.Object = TZorPtr<TZorHeap>(new TZorExceptionObj(cls, ZorErrorText(e.Code, e.Param)));
    }
    return static_cast<TZorObject*>(e.Object.get());
}

TZorValue ZorDefault(const TZorType* type)
{
    TZorValue v;
    if (type->Kind == TZorTypeKind::Record) {
        auto* r = new TZorArrObj;
        r->Items.reserve(type->Fields.size());
        for (const TZorFieldInfo& f : type->Fields) r->Items.push_back(ZorDefault(f.Type));
        v.P = TZorPtr<TZorHeap>(r);
    } else if (type->Kind == TZorTypeKind::Array) {
        auto* a = new TZorArrObj;
        // Each aggregate element needs its own block: an array of 3 records gets 3 separate ones,
        // where resize would leave them null.
        if (type->Elem->IsValueAggregate()) {
            a->Items.reserve(static_cast<size_t>(type->Count()));
            for (int64_t i = 0; i < type->Count(); ++i) a->Items.push_back(ZorDefault(type->Elem));
        } else {
            a->Items.resize(static_cast<size_t>(type->Count()));
        }
        v.P = TZorPtr<TZorHeap>(a);
    }
    return v;
}

TZorValue ZorClone(const TZorValue& v, const TZorType* type)
{
    if (!type->IsValueAggregate() || !v.P) return v;
    const TZorArrObj* src = ZorArr(v);
    auto* a = new TZorArrObj;
    a->Items.reserve(src->Items.size());
    for (size_t i = 0; i < src->Items.size(); ++i) {
        const TZorType* t = type->Kind == TZorTypeKind::Record ? type->Fields[i].Type : type->Elem;
        a->Items.push_back(ZorClone(src->Items[i], t));
    }
    TZorValue out;
    out.P = TZorPtr<TZorHeap>(a);
    return out;
}

void ZorAssignInto(TZorValue& dst, const TZorValue& src, const TZorType* type)
{
    if (!type->IsValueAggregate()) {
        dst = src;
        return;
    }
    // Covers self-assignment and two missing blocks.
    if (dst.P.get() == src.P.get()) return;
    if (!dst.P || !src.P) {
        dst = ZorClone(src, type);
        return;
    }
    TZorArrObj* d = ZorArr(dst);
    const TZorArrObj* s = ZorArr(src);
    for (size_t i = 0; i < d->Items.size() && i < s->Items.size(); ++i) {
        const TZorType* t = type->Kind == TZorTypeKind::Record ? type->Fields[i].Type : type->Elem;
        // Recursing keeps nested blocks in place too, where assigning the cell would swap them.
        ZorAssignInto(d->Items[i], s->Items[i], t);
    }
}

void ZorCheckLength(size_t length)
{
    if (length > ZorMaxStringLength) ZorThrow(TZorErrorCode::OutOfRange, "string too long");
}
