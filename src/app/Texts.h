#pragma once
// The language table: the forms' texts in the user's language. A form text
// "@<id>" or "@<id>:<default>" refers to the text of that id; the default
// after ":" only tells a reader of the form what the text says.
//
// The table is the program's resource "STRINGS", one block of bytes,
// little-endian: 65,536 signed 32-bit offsets, one per id 0..65535 (-1: no
// text), then from 0x40000 the records, each a 16-bit length and that many
// Windows-1252 bytes; an id's record starts at 0x40000 + its offset. The
// English text of an item has the base id (1..9999), its text in language L
// (1..5) the id + 10000 x L. A text "#emptystring#" (any letter case) is an
// empty text that still counts as found.
//
// tools/gen_texts.py builds the table from app/texts/STRINGS.txt.
#include <cstddef>
#include <string>

#include "app/ShortCut.h"

inline constexpr const char* StringTableResource = "STRINGS";
inline constexpr int TextIdCount = 65536;
inline constexpr std::size_t TextRecordsStart = 0x40000;
inline constexpr int TextLanguageStep = 10000;
inline constexpr const char* EmptyStringText = "#emptystring#";

// Copies the resource into a block of its own. Without the resource there is
// no table and no error; a second call after a load raises.
void LoadStringTable();
// Runs LoadStringTable once: later calls do nothing, also after a failed load
// (whose exception still reaches the first caller).
void EnsureStringTable();

// The text stored under Id, or empty. Raises when Id's record lies outside
// the table (a corrupt table).
std::string GetTableText(int id);
// The text of base id Id in the language of Cfg.Language, else in English;
// Found tells whether there is one (also for "#emptystring#").
std::string GetLangText(int id, bool& found);
// Resolves a reference text: the text of its id (cut before an "@", whose
// rest is the shortcut) with Found set, else empty with Found false. Never
// raises: a table that cannot be read finds nothing.
std::string ParseTextRef(const std::string& text, TShortCut& shortCut, bool& found);

// The unit's end: frees the table (the next lookup loads it again).
void FinalizeStringTable();
