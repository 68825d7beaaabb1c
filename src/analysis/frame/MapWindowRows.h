#pragma once
// The rows of the window table (WindowDescriptor.h) for the wavefront-map
// and the FFT PSF windows.
#include <vector>

#include "analysis/frame/WindowDescriptor.h"

std::vector<TWindowDescriptor> WavefrontMapRows();
std::vector<TWindowDescriptor> PsfWindowRows();
