/*
 * Builds one output text from the macro and its included files, and records for each piece which
 * file and offset it came from. Process scans a file for strings, comments and directives;
 * Directive changes the set of defines and the stack of conditions, or calls Include, which runs
 * Process on the included text. Defines and conditions are shared by all files of a run. Text
 * under an untaken condition is still scanned, but Emit drops it. When Process, Directive, Include
 * or Emit returns false, the error is already in the messages and the run ends.
 */
#include "zor/ZorPreprocessor.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <system_error>

#include "base/CodePage1252.h"
#include "base/SameText.h"

namespace fs = std::filesystem;

namespace {

bool ReadDiskFile(const std::string& path, std::string& content)
{
    std::ifstream in(fs::path(path), std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    // An empty file sets the fail bit of s, not the bad bit of in, so it is read as empty text and
    // not taken for an error.
    if (in.bad()) return false;
    content = s.str();
    return true;
}

// True when path lies inside folder (both made canonical; links resolved).
bool Inside(const fs::path& path, const fs::path& folder)
{
    std::error_code ec;
    // The weak form accepts a path whose last parts do not exist, so a missing file can still be
    // reported as not found.
    const fs::path f = fs::weakly_canonical(folder, ec);
    if (ec) return false;
    const fs::path p = fs::weakly_canonical(path, ec);
    if (ec) return false;
    auto fi = f.begin(), pi = p.begin();
    // Compares whole components, not characters, so "/m/ab" is not inside "/m/a".
    for (; fi != f.end(); ++fi, ++pi) {
        if (fi->empty() && std::next(fi) == f.end()) break;  // trailing "/" of the folder
        if (pi == p.end() || *pi != *fi) return false;
    }
    // The folder itself does not count; at least one component must follow it.
    return pi != p.end();
}

// One entry for each {$IFDEF} or {$IFNDEF} still open, the innermost last.
struct TCondition {
    // Whether the text around the condition was active when it was opened. It keeps a nested block
    // off inside dropped text, even when its {$ELSE} flips Taking.
    bool OuterActive;
    bool Taking;   // this branch is taken
    // Set by the first {$ELSE}, so that a second one is refused.
    bool InElse = false;
    // Where the condition was opened, for the message about a missing {$ENDIF}.
    int File, Offset;
};

class TPreprocessor {
public:
    TPreprocessor(const TZorSourceRequest& request, TZorPreprocessed& out, TZorMessages& messages)
        : req_(request), out_(out), messages_(messages)
    {
        // Names are stored in upper case and looked up in upper case, so case does not matter in
        // directives.
        for (const std::string& d : request.Defines) defines_.insert(UpperCase(d));
        read_ = request.ReadFile ? request.ReadFile : ReadDiskFile;
    }

    bool Run()
    {
        auto text = std::make_shared<const std::string>(req_.MainText);
        const int file = out_.Map.AddFile(req_.MainFileName, text, true);
        if (!Process(file, *text, FolderOf(req_.MainFileName), 0)) return false;
        // Tested only when the whole text is done, not after each file, so a condition may open in
        // one file and close in another. The error points at the innermost one left open.
        if (!conditions_.empty()) {
            const TCondition& c = conditions_.back();
            return Fail(c.File, c.Offset, "Missing {$ENDIF}");
        }
        return true;
    }

private:
    static std::string FolderOf(const std::string& fileName)
    {
        if (fileName.empty()) return {};
        const fs::path p = fs::path(fileName).parent_path();
        return p.empty() ? std::string() : p.string();
    }

    // The last entry is enough, because its OuterActive already sums up the conditions around it.
    bool Active() const { return conditions_.empty() || (conditions_.back().OuterActive && conditions_.back().Taking); }

    // Returns false so that callers can report and give up in one statement. The offset counts in
    // the file, not in the output.
    bool Fail(int file, int offset, const std::string& text)
    {
        messages_.push_back({TZorMessageKind::Error, text, out_.Map.FilePlace(file, offset)});
        return false;
    }

    void Warn(int file, int offset, const std::string& text)
    {
        messages_.push_back({TZorMessageKind::Warning, text, out_.Map.FilePlace(file, offset)});
    }

    // Passes on the half-open range from..to of a file. An empty or dropped range counts as
    // success.
    bool Emit(int file, const std::string& text, int from, int to)
    {
        if (to <= from || !Active()) return true;
        // Counts the output of all files together; the bound of 67108864 bytes also keeps output
        // offsets well within an int.
        if (out_.Text.size() + static_cast<size_t>(to - from) > ZorMaxSourceLength)
            return Fail(file, from, "Macro text too long");
        // The run starts at the present end of the output, so it must be added before the text is
        // appended.
        out_.Map.AddRun(static_cast<int>(out_.Text.size()), file, from, to - from);
        out_.Text.append(text, static_cast<size_t>(from), static_cast<size_t>(to - from));
        return true;
    }

    // Copies a file's text, acting on its directives. Strings and comments
    // are passed over so that a "{$" inside them is no directive.
    bool Process(int file, const std::string& text, const std::string& folder, int depth)
    {
        const int n = static_cast<int>(text.size());
        // run is the start of the text not yet emitted; i is the scan position.
        int run = 0, i = 0;
        while (i < n) {
            const char c = text[static_cast<size_t>(i)];
            // A doubled quote needs no special case: 'it''s' is passed over as two strings in a
            // row. A line end also closes the string, so a lone quote cannot hide the directives
            // on later lines.
            if (c == '\'') {
                ++i;
                while (i < n && text[static_cast<size_t>(i)] != '\'' && text[static_cast<size_t>(i)] != '\n') ++i;
                if (i < n && text[static_cast<size_t>(i)] == '\'') ++i;
            } else if (c == '/' && i + 1 < n && text[static_cast<size_t>(i + 1)] == '/') {
                while (i < n && text[static_cast<size_t>(i)] != '\n') ++i;
            } else if (c == '(' && i + 1 < n && text[static_cast<size_t>(i + 1)] == '*') {
                // The search starts behind the star, so "(*)" does not close itself. A comment
                // without an end runs to the end of the text and is still emitted.
                const size_t end = text.find("*)", static_cast<size_t>(i + 2));
                i = end == std::string::npos ? n : static_cast<int>(end) + 2;
            } else if (c == '{') {
                const size_t end = text.find('}', static_cast<size_t>(i + 1));
                const bool directive = i + 1 < n && text[static_cast<size_t>(i + 1)] == '$';
                if (!directive) {
                    i = end == std::string::npos ? n : static_cast<int>(end) + 1;
                    continue;
                }
                if (end == std::string::npos) return Fail(file, i, "Unterminated directive");
                // The text before the directive has to go out first, under the old condition, as
                // Directive may change whether text is active.
                if (!Emit(file, text, run, i)) return false;
                // The directive stands for one blank, as a comment would.
                if (Active()) {
                    // Without the blank, "a{$DEFINE X}b" would join into "ab". It goes out before
                    // Directive runs, so it stands ahead of an included file's text, and it maps
                    // to the opening brace.
                    out_.Map.AddRun(static_cast<int>(out_.Text.size()), file, i, 1);
                    out_.Text += ' ';
                }
                // The part between "{$" and "}": with i = 10 and end = 20 these are the 8
                // characters from 12 to 19.
                const std::string body = text.substr(static_cast<size_t>(i + 2), end - static_cast<size_t>(i) - 2);
                if (!Directive(file, i, body, folder, depth)) return false;
                i = static_cast<int>(end) + 1;
                run = i;
            } else {
                ++i;
            }
        }
        return Emit(file, text, run, n);
    }

    // Splits the body into name, arg and word. "I 'a b.inc' " gives the name I, the arg 'a b.inc'
    // with its quotes, and the word 'A. Symbols are taken from word, file names from arg, which
    // keeps its blanks and case.
    bool Directive(int file, int at, const std::string& body, const std::string& folder, int depth)
    {
        size_t k = 0;
        while (k < body.size() && (isalnum(static_cast<unsigned char>(body[k])) || body[k] == '_')) ++k;
        const std::string name = UpperCase(body.substr(0, k));
        std::string arg = body.substr(k);
        const size_t a = arg.find_first_not_of(" \t\r\n");
        arg = a == std::string::npos ? std::string() : arg.substr(a);
        while (!arg.empty() && static_cast<unsigned char>(arg.back()) <= ' ') arg.pop_back();
        const std::string word = UpperCase(arg.substr(0, arg.find_first_of(" \t\r\n")));

        if (name == "IFDEF" || name == "IFNDEF") {
            if (word.empty()) return Fail(file, at, "Identifier expected in {$" + name + "}");
            const bool defined = defines_.count(word) != 0;
            // Active() is evaluated before the entry is pushed, so it describes the surrounding
            // text.
            conditions_.push_back({Active(), name == "IFDEF" ? defined : !defined, false, file, at});
            return true;
        }
        if (name == "ELSE") {
            if (conditions_.empty() || conditions_.back().InElse) return Fail(file, at, "Misplaced {$ELSE}");
            conditions_.back().InElse = true;
            conditions_.back().Taking = !conditions_.back().Taking;
            return true;
        }
        if (name == "ENDIF") {
            if (conditions_.empty()) return Fail(file, at, "Misplaced {$ENDIF}");
            conditions_.pop_back();
            return true;
        }
        // Conditions are handled above this test because their nesting must be followed in dropped
        // text too. Everything below is skipped there, so an include in an untaken branch may name
        // a file that does not exist.
        if (!Active()) return true;
        if (name == "DEFINE" || name == "UNDEF") {
            if (word.empty()) return Fail(file, at, "Identifier expected in {$" + name + "}");
            if (name == "DEFINE") defines_.insert(word);
            else defines_.erase(word);
            return true;
        }
        // {$I+} and {$I-} are no includes; they fall through to the warning.
        if ((name == "I" || name == "INCLUDE") && arg != "+" && arg != "-") {
            if (arg.size() >= 2 && arg.front() == '\'' && arg.back() == '\'') arg = arg.substr(1, arg.size() - 2);
            if (arg.empty()) return Fail(file, at, "File name expected in {$" + name + "}");
            return Include(file, at, arg, folder, depth);
        }
        Warn(file, at, "Unknown directive {$" + name + "} ignored");
        return true;
    }

    bool Include(int file, int at, const std::string& name, const std::string& folder, int depth)
    {
        // The main text has depth 0, so 16 levels of includes are allowed and the 17th fails. This
        // also ends a file that includes itself.
        if (depth + 1 > ZorMaxIncludeDepth) return Fail(file, at, "Too many nested include files");
        const fs::path rel = fs::path(Utf8Of(name));
        bool refused = false;
        std::vector<std::string> bases;
        if (!folder.empty()) bases.push_back(folder);
        if (!req_.MacroFolder.empty()) bases.push_back(req_.MacroFolder);
        for (const std::string& base : bases) {
            // Joining with an absolute name drops base altogether, which is why the joined path is
            // checked and not the name alone.
            const fs::path candidate = fs::path(base) / rel;
            if (!Inside(candidate, fs::path(base))) {
                // Only remembered, as the next folder may still hold the file. The refusal is
                // reported when no folder gives one.
                refused = true;
                continue;
            }
            std::error_code ec;
            if (!fs::is_regular_file(candidate, ec)) continue;
            std::string content;
            const std::string path = candidate.lexically_normal().string();
            if (!read_(path, content)) return Fail(file, at, "Cannot read include file '" + name + "'");
            auto text = std::make_shared<const std::string>(std::move(content));
            const int inc = out_.Map.AddFile(path, text, false);
            // Includes inside this file are looked up from its own folder first. The local pointer
            // keeps the text alive while Process works on a reference to it.
            return Process(inc, *text, FolderOf(path), depth + 1);
        }
        if (refused) return Fail(file, at, "Include file '" + name + "' lies outside the macro folders");
        return Fail(file, at, "Include file '" + name + "' not found");
    }

    const TZorSourceRequest& req_;
    TZorPreprocessed& out_;
    TZorMessages& messages_;
    std::function<bool(const std::string&, std::string&)> read_;
    std::set<std::string> defines_;
    std::vector<TCondition> conditions_;
};

}  // namespace

bool ZorPreprocess(const TZorSourceRequest& request, TZorPreprocessed& out, TZorMessages& messages)
{
    // The output starts afresh, while messages are added to those already in the list.
    out = TZorPreprocessed{};
    return TPreprocessor(request, out, messages).Run();
}
