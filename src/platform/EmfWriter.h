#pragma once
// A picture as an enhanced metafile of three records: the header, one
// stretched device-independent bitmap (24 bits, bottom-up) drawn at its own
// size at (0, 0), and the end record. The reference device is a 96 dpi
// screen of 1920 x 1080 pixels, so the picture's frame is its size at
// 96 dpi. An existing file is replaced; a failure raises EInOutError.
#include <cstdint>
#include <string>
#include <vector>

#include "base/PixelImage.h"

// Record types and header values, for writer and readers alike.
inline constexpr uint32_t EmrHeader = 1;
inline constexpr uint32_t EmrStretchDIBits = 81;
inline constexpr uint32_t EmrEof = 14;
inline constexpr uint32_t EmfSignature = 0x464D4520;  // " EMF"
inline constexpr uint32_t EmfVersion = 0x00010000;
inline constexpr uint32_t EmfSrcCopy = 0x00CC0020;
inline constexpr int32_t EmfReferenceWidth = 1920;   // pixels
inline constexpr int32_t EmfReferenceHeight = 1080;
inline constexpr int32_t EmfReferenceDpi = 96;

std::vector<uint8_t> EncodeEmf(const TPixelImage& picture);
void SaveImageAsEmf(const TPixelImage& picture, const std::string& fileName);
