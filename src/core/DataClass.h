#pragma once
// Base of every design data class, its exception and the owning list
// containers. Construction, destruction and assignment write debug-log
// lines such as: DataClass "TSurfDataObj" - constructed
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Exceptions.h"

class EDataClass : public Exception {
public:
    explicit EDataClass(std::string message);
};

class TDataClass {
public:
    // className is the most derived class's name; the base writes it in the
    // "constructed" line before the descendant's own construction runs.
    explicit TDataClass(const char* className);
    virtual ~TDataClass();
    TDataClass(const TDataClass&) = delete;
    TDataClass& operator=(const TDataClass&) = delete;

    const char* ClassName() const { return className_; }

protected:
    // Written at the end of Assign by the classes that log it.
    void LogAssigned() const;

private:
    const char* className_;
};

// An ordered list that owns its items. Item must have a default constructor
// and a field named by IdField (ID for most items); items without an ID pass
// nullptr, and the ID operations are then not available.
template <class Item, auto IdField = &Item::ID>
class TDataList : public TDataClass {
public:
    explicit TDataList(const char* className, const char* getItemName = " GetItem")
        : TDataClass(className), getItemName_(getItemName)
    {
    }
    ~TDataList() override
    {
        for (auto& item : items_) item.reset();  // first to last
    }

    int Count() const { return static_cast<int>(items_.size()); }

    Item* GetItem(int index) const
    {
        if (index < 0 || index >= Count()) GetItemOutOfBounds(index);
        return items_[static_cast<size_t>(index)].get();
    }

    int Add(std::unique_ptr<Item> item)
    {
        items_.push_back(std::move(item));
        return Count() - 1;
    }

    void Insert(int index, std::unique_ptr<Item> item)
    {
        if (index < 0 || index > Count())
            throw EListError("List index out of bounds (" + std::to_string(index) + ")");
        items_.insert(items_.begin() + index, std::move(item));
    }

    void Delete(int index)
    {
        if (index < 0 || index >= Count())
            throw EDataClass(std::string(ClassName()) + " Delete: Index out of bounds " +
                             std::to_string(index));
        items_.erase(items_.begin() + index);
    }

    void Clear()
    {
        for (auto& item : items_) item.reset();
        items_.clear();
    }

    // Deep copy of another list's items (the list's own Assign adds its log
    // line). A list assigned to itself keeps its items.
    void AssignItems(const TDataList& source)
    {
        if (&source == this) return;
        Clear();
        AppendCopies(source);
    }

    // Copies of the source's items behind this list's own; a list appended
    // to itself doubles its items once.
    void AppendCopies(const TDataList& source)
    {
        const size_t n = source.items_.size();
        items_.reserve(items_.size() + n);
        for (size_t i = 0; i < n; ++i) {
            auto copy = std::make_unique<Item>();
            copy->Assign(*source.items_[i]);
            items_.push_back(std::move(copy));
        }
    }

    Item* FindByID(int32_t id) const
    {
        for (const auto& item : items_)
            if ((*item).*IdField == id) return item.get();
        return nullptr;
    }

    int IndexOfID(const Item& probe) const
    {
        for (int i = 0; i < Count(); ++i)
            if ((*items_[static_cast<size_t>(i)]).*IdField == probe.*IdField) return i;
        return -1;
    }

    int32_t GetMaxID() const
    {
        int32_t maxId = 0;
        for (const auto& item : items_)
            if ((*item).*IdField > maxId) maxId = (*item).*IdField;
        return maxId;
    }

    void Renumber()
    {
        for (int i = 0; i < Count(); ++i) (*items_[static_cast<size_t>(i)]).*IdField = i;
    }

private:
    // Out of line, so GetItem stays small enough to inline in the ray trace's loops.
    [[noreturn, gnu::noinline, gnu::cold]] void GetItemOutOfBounds(int index) const
    {
        throw EDataClass(std::string(ClassName()) + getItemName_ + ": Index out of bounds " + std::to_string(index));
    }

    const char* getItemName_;
    std::vector<std::unique_ptr<Item>> items_;
};
