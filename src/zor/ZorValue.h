#pragma once
// Values of the run time. A cell holds an ordinal in I, a float in F (as an
// extended real, whatever the declared float kind), or a reference in R (var
// parameters); strings, sets, records, arrays and objects live in
// reference-counted heap blocks behind P. Strings and sets are shared and
// copied before a change; records and static arrays are copied on
// assignment; dynamic arrays are shared, as the language has them.
#include <bitset>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

struct TZorHeap {
    virtual ~TZorHeap() = default;
    int Refs = 0;
};

// An intrusive reference; the run time is single-threaded.
template <class T>
class TZorPtr {
public:
    TZorPtr() = default;
    TZorPtr(T* p) : p_(p) { if (p_) ++p_->Refs; }
    TZorPtr(const TZorPtr& o) : p_(o.p_) { if (p_) ++p_->Refs; }
    TZorPtr(TZorPtr&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
    template <class U>
    TZorPtr(const TZorPtr<U>& o) : p_(o.get()) { if (p_) ++p_->Refs; }
    ~TZorPtr() { Release(); }
    TZorPtr& operator=(const TZorPtr& o)
    {
        if (o.p_) ++o.p_->Refs;
        Release();
        p_ = o.p_;
        return *this;
    }
    TZorPtr& operator=(TZorPtr&& o) noexcept
    {
        if (this != &o) {
            Release();
            p_ = o.p_;
            o.p_ = nullptr;
        }
        return *this;
    }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    void reset() { Release(); p_ = nullptr; }

private:
    void Release()
    {
        if (p_ && --p_->Refs == 0) delete p_;
    }
    T* p_ = nullptr;
};

// Tags of a Variant's content.
enum class TZorVarType : uint8_t { Unassigned, Null, Integer, Int64, Float, Boolean, String };

struct TZorValue {
    union {
        int64_t I;
        long double F;
        TZorValue* R;
        unsigned char Raw[16];  // copied as bytes: a pointer or integer is no valid extended real
    };
    TZorPtr<TZorHeap> P;
    TZorVarType VType = TZorVarType::Unassigned;

    TZorValue() { std::memset(Raw, 0, sizeof Raw); }
    TZorValue(const TZorValue& o) : P(o.P), VType(o.VType) { std::memcpy(Raw, o.Raw, sizeof Raw); }
    TZorValue& operator=(const TZorValue& o)
    {
        std::memcpy(Raw, o.Raw, sizeof Raw);
        P = o.P;
        VType = o.VType;
        return *this;
    }
};

struct TZorStrObj : TZorHeap {
    explicit TZorStrObj(std::string s) : S(std::move(s)) {}
    std::string S;
};

struct TZorSetObj : TZorHeap {
    std::bitset<256> Bits;
};

// Records, static and dynamic arrays.
struct TZorArrObj : TZorHeap {
    std::vector<TZorValue> Items;
};

// Strings: the empty string is a null block.
inline const std::string& ZorStr(const TZorValue& v)
{
    static const std::string empty;
    return v.P ? static_cast<TZorStrObj*>(v.P.get())->S : empty;
}

inline void ZorSetStr(TZorValue& v, std::string s)
{
    if (s.empty()) v.P.reset();
    else v.P = TZorPtr<TZorHeap>(new TZorStrObj(std::move(s)));
}

inline TZorValue ZorStrValue(std::string s)
{
    TZorValue v;
    ZorSetStr(v, std::move(s));
    return v;
}

inline const std::bitset<256>& ZorSet(const TZorValue& v)
{
    static const std::bitset<256> empty;
    return v.P ? static_cast<TZorSetObj*>(v.P.get())->Bits : empty;
}

inline void ZorSetSet(TZorValue& v, const std::bitset<256>& bits)
{
    if (bits.none()) {
        v.P.reset();
        return;
    }
    auto* s = new TZorSetObj;
    s->Bits = bits;
    v.P = TZorPtr<TZorHeap>(s);
}

inline TZorArrObj* ZorArr(const TZorValue& v) { return static_cast<TZorArrObj*>(v.P.get()); }
