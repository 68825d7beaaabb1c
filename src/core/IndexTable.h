#pragma once
// The refractive indices of a surface per wavelength slot. The table holds
// as many entries as the design's wavelengths need (the index update sizes
// it), not a fixed number of slots: a slot that was never set reads as 0,
// as every slot of a new surface does.
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <vector>

class TIndexTable {
public:
    // Reads slot after slot, 0 past the stored entries.
    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = double;
        using difference_type = std::ptrdiff_t;
        using pointer = const double*;
        using reference = double;

        const_iterator() = default;
        const_iterator(const TIndexTable* table, std::ptrdiff_t slot) : table_(table), slot_(slot) {}

        double operator*() const { return (*table_)[static_cast<size_t>(slot_)]; }
        double operator[](std::ptrdiff_t n) const { return (*table_)[static_cast<size_t>(slot_ + n)]; }
        const_iterator& operator++() { ++slot_; return *this; }
        const_iterator operator++(int) { const_iterator old = *this; ++slot_; return old; }
        const_iterator& operator--() { --slot_; return *this; }
        const_iterator operator--(int) { const_iterator old = *this; --slot_; return old; }
        const_iterator& operator+=(std::ptrdiff_t n) { slot_ += n; return *this; }
        const_iterator& operator-=(std::ptrdiff_t n) { slot_ -= n; return *this; }
        friend const_iterator operator+(const_iterator it, std::ptrdiff_t n) { return it += n; }
        friend const_iterator operator+(std::ptrdiff_t n, const_iterator it) { return it += n; }
        friend const_iterator operator-(const_iterator it, std::ptrdiff_t n) { return it -= n; }
        friend std::ptrdiff_t operator-(const const_iterator& a, const const_iterator& b) { return a.slot_ - b.slot_; }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.slot_ == b.slot_; }
        friend auto operator<=>(const const_iterator& a, const const_iterator& b) { return a.slot_ <=> b.slot_; }

    private:
        const TIndexTable* table_ = nullptr;
        std::ptrdiff_t slot_ = 0;
    };

    TIndexTable() = default;
    TIndexTable(std::initializer_list<double> values) : values_(values) {}

    double operator[](size_t slot) const { return slot < values_.size() ? values_[slot] : 0.0; }
    // Writing a slot beyond the stored entries adds the entries up to it.
    double& operator[](size_t slot)
    {
        if (slot >= values_.size()) values_.resize(slot + 1, 0.0);
        return values_[slot];
    }

    // The stored entries; the slots from size() on read as 0.
    size_t size() const { return values_.size(); }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, static_cast<std::ptrdiff_t>(values_.size())}; }

    // Slots 0 .. count - 1 := value; the slots behind them keep theirs.
    void Fill(size_t count, double value)
    {
        if (count > values_.size()) values_.resize(count, 0.0);
        std::fill(values_.begin(), values_.begin() + static_cast<std::ptrdiff_t>(count), value);
    }

    friend bool operator==(const TIndexTable& a, const TIndexTable& b) { return a.values_ == b.values_; }

private:
    std::vector<double> values_;
};
