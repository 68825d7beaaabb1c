#pragma once
// Moves the fields of a settings record to and from its file block by
// explicit byte offsets (little-endian), never by copying structs. Each
// record has one bind function that names every field with its offset; the
// same function packs, unpacks, clears the valid byte or lists the layout,
// by the binder's mode.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

enum class TFieldKind : uint8_t { Int32, Colour, Single, Double, Byte, Valid, TextSlot, ShortString, Raw };

// One field of a record's layout, as the Describe mode lists it.
struct TFieldInfo {
    uint32_t Offset;
    uint32_t Size;
    TFieldKind Kind;
    std::string Name;
};

class TRecordBinder {
public:
    enum TMode {
        Pack,        // fields into the block; bytes no field covers stay 0
        Unpack,      // block into the fields; text slots leave the texts in memory
        Invalidate,  // only the valid byte, set to 0
        Describe,    // only the layout
    };

    // Block: the record's bytes (Pack, Unpack); unused in the other modes.
    TRecordBinder(TMode mode, std::span<uint8_t> block) : Mode_(mode), Block_(block) {}

    void Int32(uint32_t offset, int32_t& v, const char* name);
    void Colour(uint32_t offset, uint32_t& v, const char* name);
    void Single(uint32_t offset, float& v, const char* name);
    void Double(uint32_t offset, double& v, const char* name);
    void Byte(uint32_t offset, uint8_t& v, const char* name);
    void Valid(uint32_t offset, uint8_t& v);
    // A 4-byte slot written as zeros; it carries no text.
    void TextSlot(uint32_t offset, std::string& text, const char* name);
    // A length byte and 255 characters (characters beyond the length are 0).
    void ShortString(uint32_t offset, std::string& text, const char* name);
    // Bytes carried unchanged.
    template <size_t N>
    void Raw(uint32_t offset, std::array<uint8_t, N>& bytes, const char* name)
    {
        RawBytes(offset, bytes, name);
    }

    const std::vector<TFieldInfo>& Layout() const { return Layout_; }

private:
    void RawBytes(uint32_t offset, std::span<uint8_t> bytes, const char* name);
    // Lists the field in Describe mode; false when the mode does not move values.
    bool Moves(uint32_t offset, uint32_t size, TFieldKind kind, const char* name);
    uint32_t Get32(uint32_t offset) const;
    void Put32(uint32_t offset, uint32_t v);

    TMode Mode_;
    std::span<uint8_t> Block_;
    std::vector<TFieldInfo> Layout_;
};

// A block of a settings file: a record of Records, its size and its binding.
template <class Records>
struct TRecordBlock {
    const char* Name;
    uint32_t Size;
    void (*Bind)(TRecordBinder&, Records&);
};

// Layout tables: FIELD binds member Name of record r at Offset through
// binder b; RECORD_BLOCK makes the block entry of member Member of Records.
#define FIELD(kind, offset, name) b.kind(offset, r.name, #name)
#define RECORD_BLOCK(Records, type, size, member) \
    { #type, size, [](TRecordBinder& b, Records& r) { Bind(b, r.member); } }
