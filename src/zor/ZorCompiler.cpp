/*
 * Runs preprocessing, parsing and checking in that order and stops at the first stage that fails,
 * returning its messages with Ok false and no Program.
 */
#include "zor/ZorCompiler.h"

#include "zor/ZorParser.h"

TZorCompileResult ZorCompile(const TZorSourceRequest& source, const TZorRegistry& registry, const TZorFolder& folder)
{
    TZorCompileResult result;
    auto program = std::make_unique<TZorProgram>();
    TZorPreprocessed pre;
    if (!ZorPreprocess(source, pre, result.Messages)) return result;
    program->Text = std::move(pre.Text);
    program->Map = std::move(pre.Map);
    const TZorSourceMap& map = program->Map;

    TZorProgramAst ast;
    const TZorParseResult parsed = ZorParse(program->Text, ast);
    if (!parsed.Ok) {
        result.Messages.push_back({TZorMessageKind::Error, parsed.Error, map.Place(parsed.ErrorPos)});
        return result;
    }
    std::vector<TZorCheckMessage> checks;
    const bool ok = ZorCheck(ast, registry, folder, *program, checks);
    // Copied before ok is tested, so hints also reach the caller when the check succeeds. The
    // checker's offsets refer to the preprocessed text and need the map.
    for (const TZorCheckMessage& m : checks) result.Messages.push_back({m.Kind, m.Text, map.Place(m.Pos)});
    if (!ok) return result;
    result.Ok = true;
    result.Program = std::move(program);
    return result;
}
