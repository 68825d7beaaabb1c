/*
 * Copies single fields between memory and a byte block at given offsets. A field method first asks
 * Moves, which lists the field, declines, or checks its bounds and lets the copy go on; Pack or
 * Unpack then sets the direction. Numbers of four and eight bytes go through Get32 and Put32, so
 * their order in the block does not depend on the machine.
 */
#include "config/RecordBinder.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "base/Exceptions.h"

// Pack and Unpack alone reach the bounds check, as the other modes may be given an empty block.
// The field methods index Block_ without a check of their own and rely on this one.
bool TRecordBinder::Moves(uint32_t offset, uint32_t size, TFieldKind kind, const char* name)
{
    switch (Mode_) {
    case Describe:
        Layout_.push_back({offset, size, kind, name});
        return false;
    case Invalidate:
        return false;
    default:
        // A layout that runs past its block is a programming error, not a file error.
        if (offset + size > Block_.size()) throw EListError(std::string("Field ") + name + " lies outside its record");
        return true;
    }
}

// Each byte is widened before its shift, as a plain int could overflow at the shift by 24. The
// bytes 01 02 00 00 give 1 + 2 * 256 = 513.
uint32_t TRecordBinder::Get32(uint32_t offset) const
{
    return uint32_t(Block_[offset]) | uint32_t(Block_[offset + 1]) << 8 | uint32_t(Block_[offset + 2]) << 16 |
           uint32_t(Block_[offset + 3]) << 24;
}

void TRecordBinder::Put32(uint32_t offset, uint32_t v)
{
    for (int i = 0; i < 4; ++i) Block_[offset + i] = static_cast<uint8_t>(v >> (8 * i));
}

void TRecordBinder::Int32(uint32_t offset, int32_t& v, const char* name)
{
    if (!Moves(offset, 4, TFieldKind::Int32, name)) return;
    if (Mode_ == Pack)
        Put32(offset, static_cast<uint32_t>(v));
    else
        v = static_cast<int32_t>(Get32(offset));
}

void TRecordBinder::Colour(uint32_t offset, uint32_t& v, const char* name)
{
    if (!Moves(offset, 4, TFieldKind::Colour, name)) return;
    if (Mode_ == Pack)
        Put32(offset, v);
    else
        v = Get32(offset);
}

void TRecordBinder::Single(uint32_t offset, float& v, const char* name)
{
    if (!Moves(offset, 4, TFieldKind::Single, name)) return;
    if (Mode_ == Pack)
        Put32(offset, std::bit_cast<uint32_t>(v));
    else
        v = std::bit_cast<float>(Get32(offset));
}

void TRecordBinder::Double(uint32_t offset, double& v, const char* name)
{
    if (!Moves(offset, 8, TFieldKind::Double, name)) return;
    if (Mode_ == Pack) {
        // The low half goes first, which keeps all eight bytes little-endian: 1.0 has the bits
        // 3FF0000000000000, so six zero bytes are followed by F0 and 3F.
        const uint64_t bits = std::bit_cast<uint64_t>(v);
        Put32(offset, static_cast<uint32_t>(bits));
        Put32(offset + 4, static_cast<uint32_t>(bits >> 32));
    } else {
        v = std::bit_cast<double>(uint64_t(Get32(offset)) | uint64_t(Get32(offset + 4)) << 32);
    }
}

void TRecordBinder::Byte(uint32_t offset, uint8_t& v, const char* name)
{
    if (!Moves(offset, 1, TFieldKind::Byte, name)) return;
    if (Mode_ == Pack)
        Block_[offset] = v;
    else
        v = Block_[offset];
}

void TRecordBinder::Valid(uint32_t offset, uint8_t& v)
{
    // Handled before Moves, which returns false in this mode and would leave the flag as it was.
    if (Mode_ == Invalidate) {
        v = 0;
        return;
    }
    if (!Moves(offset, 1, TFieldKind::Valid, "valid")) return;
    if (Mode_ == Pack)
        Block_[offset] = v;
    else
        v = Block_[offset];
}

void TRecordBinder::TextSlot(uint32_t offset, std::string&, const char* name)
{
    // Packing leaves the slot's four bytes 0; unpacking keeps the text in memory.
    Moves(offset, 4, TFieldKind::TextSlot, name);
}

void TRecordBinder::ShortString(uint32_t offset, std::string& text, const char* name)
{
    constexpr uint32_t capacity = 255;
    if (!Moves(offset, capacity + 1, TFieldKind::ShortString, name)) return;
    if (Mode_ == Pack) {
        // The length must fit its one byte, so a text of 300 bytes is cut to the first 255.
        const size_t n = std::min<size_t>(text.size(), capacity);
        Block_[offset] = static_cast<uint8_t>(n);
        std::memcpy(&Block_[offset + 1], text.data(), n);
    } else {
        // A length byte is at most 255, so this read stays within the 256 bytes that Moves has
        // checked.
        text.assign(reinterpret_cast<const char*>(&Block_[offset + 1]), Block_[offset]);
    }
}

void TRecordBinder::RawBytes(uint32_t offset, std::span<uint8_t> bytes, const char* name)
{
    if (!Moves(offset, static_cast<uint32_t>(bytes.size()), TFieldKind::Raw, name)) return;
    if (Mode_ == Pack)
        std::copy(bytes.begin(), bytes.end(), Block_.begin() + offset);
    else
        std::copy_n(Block_.begin() + offset, bytes.size(), bytes.begin());
}
