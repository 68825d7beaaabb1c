#pragma once
// The back end: gives every node of a checked program the function that
// evaluates or executes it, and evaluates constant trees for the checker.
#include <string>

#include "zor/ZorCode.h"

// Gives every node its functions; false (with the node's kind) for a node
// the back end does not know, an internal fault.
bool ZorLink(TZorProgram& program, std::string& error);

// The checker's folder: evaluates a constant tree.
bool ZorFoldConstant(TZorProgram& program, TZorNode* node, TZorValue& value, std::string& error);
