/*
 * Defines the one program-wide instance through which callers and the ray trace exchange values.
 */
#include "optics/RaySampling.h"

TRaySampling RaySampling;
