/*
 * Loads a design and then updates its focal lengths; a failed read returns false before that
 * second step.
 */
#include "optics/DesignFiles.h"

#include "core/DsgDataObj.h"
#include "optics/common/FocusServices.h"

bool LoadDesignFile(TDsgDataObj& design, const std::string& fileName)
{
    if (!design.LoadFromFile(fileName)) return false;
    CompleteDesignOptics(design);
    return true;
}

void CompleteDesignOptics(TDsgDataObj& design) { UpdateFocalLengths(design.GetPrimaryWLIndex(), design); }
