#pragma once
// The checker: names, types and the rules of the language. It turns the
// syntax tree into the checked tree of a TZorProgram and reports the first
// error (and hints) with the place it concerns.
#include <functional>
#include <string>

#include "zor/ZorAst.h"
#include "zor/ZorCode.h"
#include "zor/ZorHost.h"
#include "zor/ZorMessage.h"

// Evaluates a constant tree at compile time (the back end); false with the
// error text when it fails. Without it only literals are constants.
using TZorFolder = std::function<bool(TZorProgram& program, TZorNode* node, TZorValue& value, std::string& error)>;

struct TZorCheckMessage {
    TZorMessageKind Kind;
    int Pos;
    std::string Text;
};

bool ZorCheck(const TZorProgramAst& ast, const TZorRegistry& registry, const TZorFolder& folder,
              TZorProgram& program, std::vector<TZorCheckMessage>& messages);

// Reads a routine header ("function F(x: Integer): String;"); used for the
// declarations of host routines and methods.
bool ZorParseRoutineHeader(const std::string& text, TZorRoutineSyntax& syntax, std::string& error);
