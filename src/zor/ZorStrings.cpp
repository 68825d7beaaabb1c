/*
 * Supplies list behaviour in two layers: the base class builds searching and text conversion on a
 * few virtual operations, and the string list stores the lines in a vector. SetText feeds lines
 * through the virtual Add, so a sorted list puts them in order as they arrive. Sorted adding and
 * Find rest on Compare, and need Items already ordered by it.
 */
#include "zor/ZorStrings.h"

#include <algorithm>

#include "base/SameText.h"

int TZorStringsObj::Add(const std::string& s)
{
    Insert(Count(), s);
    return Count() - 1;
}

int TZorStringsObj::IndexOf(const std::string& s) const
{
    for (int i = 0; i < Count(); ++i)
        if (SameText(Get(i), s)) return i;
    return -1;
}

std::string TZorStringsObj::Text() const
{
    std::string out;
    for (int i = 0; i < Count(); ++i) out += Get(i) + "\r\n";
    return out;
}

void TZorStringsObj::SetText(const std::string& text)
{
    BeginUpdate();
    Clear();
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find_first_of("\r\n", at);
        if (end == std::string::npos) {
            Add(text.substr(at));
            break;
        }
        Add(text.substr(at, end - at));
        // CR LF counts as one break. "a\r\nb\n" gives "a" and "b" with no empty line after the
        // last break, so Text and SetText agree.
        at = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
    }
    EndUpdate();
}

void TZorStringsObj::CheckIndex(int index, int limit) const
{
    if (index < 0 || index >= limit) ZorThrow(TZorErrorCode::OutOfRange, "List index out of bounds (" + std::to_string(index) + ")");
}

std::string TZorStringListObj::Get(int index) const
{
    CheckIndex(index, Count());
    return Items[static_cast<size_t>(index)];
}

void TZorStringListObj::Put(int index, const std::string& s)
{
    CheckIndex(index, Count());
    Items[static_cast<size_t>(index)] = s;
}

void TZorStringListObj::Insert(int index, const std::string& s)
{
    // One more than Count is allowed, since inserting at the end is how Add appends.
    CheckIndex(index, Count() + 1);
    Items.insert(Items.begin() + index, s);
}

void TZorStringListObj::Delete(int index)
{
    CheckIndex(index, Count());
    Items.erase(Items.begin() + index);
}

int TZorStringListObj::Compare(const std::string& a, const std::string& b) const
{
    return CaseSensitive ? a.compare(b) : UpperCase(a).compare(UpperCase(b));
}

int TZorStringListObj::Add(const std::string& s)
{
    if (!Sorted) return TZorStringsObj::Add(s);
    int index = 0;
    // Whether s was found does not matter: a duplicate is kept and goes in before its equals.
    Find(s, index);
    Items.insert(Items.begin() + index, s);
    return index;
}

int TZorStringListObj::IndexOf(const std::string& s) const
{
    // A linear search that works unsorted too, and follows CaseSensitive unlike the base version.
    for (size_t i = 0; i < Items.size(); ++i)
        if (Compare(Items[i], s) == 0) return static_cast<int>(i);
    return -1;
}

void TZorStringListObj::Sort()
{
    // Lines that compare equal, such as "A" and "a" without case, keep their order.
    std::stable_sort(Items.begin(), Items.end(), [this](const std::string& a, const std::string& b) { return Compare(a, b) < 0; });
}

bool TZorStringListObj::Find(const std::string& s, int& index) const
{
    // Finds the first line not less than s; with "a" and "c", "b" gives index 1 and false.
    const auto it = std::lower_bound(Items.begin(), Items.end(), s,
                                     [this](const std::string& a, const std::string& b) { return Compare(a, b) < 0; });
    index = static_cast<int>(it - Items.begin());
    return it != Items.end() && Compare(*it, s) == 0;
}
