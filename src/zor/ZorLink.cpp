/*
 * Binds tree nodes to the functions that run them, by offering each node to four linkers until one
 * accepts it. A whole program is linked from its flat node list, a constant by walking its tree,
 * after which it is evaluated at once.
 */
#include "zor/ZorLink.h"

#include "zor/ZorEval.h"

namespace {
bool LinkNode(TZorNode& n)
{
    return ZorLinkValue(n) || ZorLinkOps(n) || ZorLinkCall(n) || ZorLinkStmt(n);
}

bool LinkTree(TZorNode* n)
{
    if (!n) return true;
    if (!LinkNode(*n)) return false;
    for (TZorNode* k : {n->A, n->B, n->C, n->D})
        if (!LinkTree(k)) return false;
    for (TZorNode* k : n->List)
        if (!LinkTree(k)) return false;
    return true;
}
}  // namespace

bool ZorLink(TZorProgram& program, std::string& error)
{
    for (const auto& n : program.Nodes)
        if (!LinkNode(*n)) {
            error = "internal error: node kind " + std::to_string(static_cast<int>(n->Op)) + " cannot run";
            return false;
        }
    return true;
}

bool ZorFoldConstant(TZorProgram& program, TZorNode* node, TZorValue& value, std::string& error)
{
    // Linking comes first because the call below goes through node->EV. A node that no linker
    // accepts makes the expression no constant.
    if (!LinkTree(node)) {
        error = "not a constant";
        return false;
    }
    TZorExec x;
    x.Program = &program;
    TZorFrame f{nullptr, nullptr, &x};
    try {
        node->EV(*node, f, value);
        return true;
    } catch (const TZorError& e) {
        error = ZorErrorText(e.Code, e.Param);
    } catch (const std::exception& e) {
        error = e.what();
    }
    return false;
}
