/*
 * Defines the one state object that the aberrators' windows share.
 */
#include "mirrortest/AberratorState.h"

TAberratorState Aberrators;
