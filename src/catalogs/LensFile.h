#pragma once
// The lens file (".clc"): one lens of the single-lens calculator with the
// texts and options of its data sheet, in a binary layout of fixed fields
// around the description, whose length the file gives.
#include <cstdint>
#include <string>

class TLensCalc;

inline constexpr const char* LensFileExt = ".clc";
inline constexpr const char* LensFileFilter = "LensCalc File *.clc|*.clc";
// Bytes of a file whose description is empty; a description adds its length.
inline constexpr uint32_t LensFileFixedSize = 2380;

// The window's values (GetLensData) written as FileName, replacing it
// through a hidden sibling. Raises EInOutError when it cannot be written.
void SaveLensFile(TLensCalc& calc, const std::string& fileName);

// Reads FileName into the calculator's lens and document; false when the
// file does not exist. A file that does not hold the whole layout (it ends
// early, or its description length reaches beyond its end) or whose input
// mode, lens type, glass table or glass row lies outside its list changes
// nothing and raises EInOutError with the reason.
bool LoadLensFile(TLensCalc& calc, const std::string& fileName);
