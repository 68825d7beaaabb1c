#include "app/optimize/MeritFuncFile.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "base/Exceptions.h"
#include "base/FormatReal.h"
#include "core/MeritData.h"

namespace {

constexpr const char* Header = "VIRON Merit Function 1";

std::string RealText(double x)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", x);
    return text;
}

std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

[[noreturn]] void Bad(const std::string& path, int line)
{
    throw EInOutError("\"" + path + "\" is not a merit function file (line " + std::to_string(line) + ")");
}

}  // namespace

void SaveMeritFunction(const TMeritFuncObj& merit, const std::string& path)
{
    std::ostringstream out;
    out << Header << "\r\n";
    for (const std::string& line : merit.Description) out << "DESC\t" << line << "\r\n";
    for (int i = 0; i < merit.Count(); ++i) {
        const TOperandObj& o = *merit.GetItem(i);
        std::string comment = o.Comment;
        std::replace_if(comment.begin(), comment.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
        out << "OPER\t" << merit.GetOperandName(o.Code);
        for (double x : {o.Target, o.Weight, o.Prm1, o.Prm2, o.Prm3, o.Prm4, o.Prm5, o.Prm6}) out << '\t' << RealText(x);
        out << '\t' << o.Color << '\t' << comment << "\r\n";
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) throw EInOutError("Cannot create file \"" + path + "\"");
    file << out.str();
    file.close();
    if (!file) throw EInOutError("Cannot write file \"" + path + "\"");
}

void LoadMeritFunction(TMeritFuncObj& merit, const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) throw EInOutError("Cannot open file \"" + path + "\"");
    TMeritFuncObj read;
    std::string line;
    int number = 0;
    while (std::getline(file, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (number == 1) {
            if (line != Header) Bad(path, number);
            continue;
        }
        if (line.empty()) continue;
        const std::vector<std::string> f = Fields(line);
        if (f[0] == "DESC") {
            read.Description.push_back(line.substr(5));
            continue;
        }
        if (f[0] != "OPER" || f.size() != 12) Bad(path, number);
        auto o = std::make_unique<TOperandObj>();
        try {
            o->Code = read.GetOperandCode(f[1]);
            double* values[] = {&o->Target, &o->Weight, &o->Prm1, &o->Prm2, &o->Prm3, &o->Prm4, &o->Prm5, &o->Prm6};
            for (size_t k = 0; k < 8; ++k) {
                if (!IsNumericVariant(f[2 + k])) Bad(path, number);
                *values[k] = StrToDouble(f[2 + k]);
            }
            const std::string& c = f[10];
            if (c.empty() || c.size() > 10 || !std::all_of(c.begin(), c.end(), [](char d) { return d >= '0' && d <= '9'; }))
                Bad(path, number);
            const unsigned long long color = std::stoull(c);
            if (color > 0xFFFFFFFFull) Bad(path, number);
            o->Color = static_cast<uint32_t>(color);
        } catch (const EInOutError&) {
            throw;
        } catch (const std::exception&) {
            Bad(path, number);
        }
        o->Comment = f[11];
        read.Add(std::move(o));
    }
    if (number == 0) Bad(path, 1);
    read.Renumber();
    merit.Assign(read);
}
