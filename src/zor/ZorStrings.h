#pragma once
// TStrings as the run time sees it: a list of lines behind a few virtual
// operations. TStringList keeps its lines itself; a host implements the
// operations to give macros its own lists (a memo's lines).
#include <string>
#include <vector>

#include "zor/ZorHost.h"

class TZorStringsObj : public TZorObject {
public:
    using TZorObject::TZorObject;
    virtual int Count() const = 0;
    virtual std::string Get(int index) const = 0;
    virtual void Put(int index, const std::string& s) = 0;
    virtual void Insert(int index, const std::string& s) = 0;
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;
    virtual void BeginUpdate() {}
    virtual void EndUpdate() {}
    // Appends (a sorted list puts s in its place); returns the index.
    virtual int Add(const std::string& s);
    virtual int IndexOf(const std::string& s) const;

    // The lines joined, each ended by CR LF; and set from a text broken at
    // CR LF, LF or CR.
    std::string Text() const;
    void SetText(const std::string& text);
    // The error for an index outside 0 .. Count - 1.
    void CheckIndex(int index, int limit) const;
};

class TZorStringListObj : public TZorStringsObj {
public:
    using TZorStringsObj::TZorStringsObj;
    int Count() const override { return static_cast<int>(Items.size()); }
    std::string Get(int index) const override;
    void Put(int index, const std::string& s) override;
    void Insert(int index, const std::string& s) override;
    void Delete(int index) override;
    void Clear() override { Items.clear(); }
    void Destroy() override { Items.clear(); }
    int Add(const std::string& s) override;
    int IndexOf(const std::string& s) const override;
    void Sort();
    // Sorted search: true when found; index is where s is or would go.
    bool Find(const std::string& s, int& index) const;
    int Compare(const std::string& a, const std::string& b) const;

    std::vector<std::string> Items;
    bool Sorted = false;
    bool CaseSensitive = false;
};
