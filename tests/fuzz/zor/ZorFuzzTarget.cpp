#include "ZorFuzzTarget.h"

#include <cstdlib>
#include <string>

#include "zor/ZorConsole.h"
#include "zor/ZorEngine.h"
#include "zor/ZorForms.h"

int ZorFuzzOne(const uint8_t* data, size_t size)
{
    // The engine as the console has it: the SYSTEM library, WriteLn, ReadLn,
    // the class libraries (without widgets: only compiled here) and the
    // console's variables.
    static TZorEngine* engine = [] {
        auto* e = new TZorEngine;
        ZorRegisterConsoleRoutines(e->Registry(), [](const std::string&) {});
        ZorRegisterClassLibraries(e->Registry());
        for (const auto& [name, type] : {std::pair{"Memo1", "TMemo"}, {"Memo2", "TMemo"}, {"Self", "TForm"}, {"Application", "TApplication"}})
            e->Registry().AddVariable(name, type);
        return e;
    }();
    TZorSourceRequest req;
    req.MainText.assign(reinterpret_cast<const char*>(data), size);
    // Includes are not followed: the fuzzer must not read the disk.
    req.ReadFile = [](const std::string&, std::string&) { return false; };
    const bool ok = engine->Compile(req);
    // A failed compile always says why.
    if (!ok && !FirstError(engine->Messages())) std::abort();
    engine->Unload();
    return 0;
}

#ifdef ZOR_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return ZorFuzzOne(data, size); }
#endif
