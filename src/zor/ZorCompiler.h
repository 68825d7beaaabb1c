#pragma once
// The front end in one call: preprocess, parse and check a macro. Messages
// carry the places of the user's files, mapped back through the includes.
#include <memory>

#include "zor/ZorChecker.h"
#include "zor/ZorCode.h"
#include "zor/ZorHost.h"
#include "zor/ZorMessage.h"
#include "zor/ZorPreprocessor.h"

struct TZorCompileResult {
    bool Ok = false;
    TZorMessages Messages;
    std::unique_ptr<TZorProgram> Program;  // set when Ok
};

TZorCompileResult ZorCompile(const TZorSourceRequest& source, const TZorRegistry& registry,
                             const TZorFolder& folder = {});
