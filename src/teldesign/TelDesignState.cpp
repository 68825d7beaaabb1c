/*
 * Defines the single TelDesigns object that the telescope designers share.
 */
#include "teldesign/TelDesignState.h"

TTelDesignState TelDesigns;
