/*
 * Compiles any bytes as a macro against a small host registry and aborts when a compile fails
 * without leaving an error message. The registered routines have empty bodies, since the input is
 * compiled here and never run.
 */
#include "ZorFuzzTarget.h"

#include <cstdlib>
#include <string>

#include "zor/ZorCompiler.h"

namespace {
const TZorRegistry& Host()
{
    // Built on the first call and shared by later inputs.
    static const TZorRegistry reg = [] {
        TZorRegistry r;
        r.AddRoutine("procedure WriteLn(s: String);", [](TZorCall&) {});
        r.AddClass("TObject");
        TZorClass& e = r.AddClass("Exception", "TObject");
        e.Methods.push_back({"constructor Create(Msg: String)", [](TZorCall&) {}});
        e.Properties.push_back({"Message", "String", "", [](TZorCall&) {}, nullptr});
        return r;
    }();
    return reg;
}
}  // namespace

int ZorFuzzOne(const uint8_t* data, size_t size)
{
    TZorSourceRequest req;
    // Passing the size keeps zero bytes inside the text.
    req.MainText.assign(reinterpret_cast<const char*>(data), size);
    // Includes are not followed: the fuzzer must not read the disk.
    req.ReadFile = [](const std::string&, std::string&) { return false; };
    const TZorCompileResult r = ZorCompile(req, Host());
    // A failed compile always says why.
    if (!r.Ok && !FirstError(r.Messages)) std::abort();
    return 0;
}

#ifdef ZOR_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return ZorFuzzOne(data, size); }
#endif
