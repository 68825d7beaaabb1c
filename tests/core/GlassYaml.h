#pragma once
// Reads the few entries the glass tests need from a file of the shared
// refractive-index database: the first formula's number and coefficients,
// and the catalog's nd and Vd.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/TestData.h"

struct TGlassYaml {
    int Formula = 0;
    std::vector<double> Coefficients;
    double nd = 0;
    double Vd = 0;
};

inline TGlassYaml ReadGlassYaml(const std::string& relativePath)
{
    TGlassYaml result;
    std::ifstream in(SharedDir() + "data/refractiveindex/" + relativePath);
    std::string line;
    auto valueAfter = [&](const std::string& key, std::string& value) {
        const size_t at = line.find(key);
        if (at == std::string::npos) return false;
        value = line.substr(at + key.size());
        return true;
    };
    std::string value;
    while (std::getline(in, line)) {
        if (result.Formula == 0 && valueAfter("type: formula ", value)) {
            result.Formula = std::stoi(value);
        } else if (result.Coefficients.empty() && valueAfter("coefficients: ", value) && result.Formula != 0) {
            std::istringstream numbers(value);
            for (double c; numbers >> c;) result.Coefficients.push_back(c);
        } else if (line.rfind("    nd: ", 0) == 0) {
            result.nd = std::stod(line.substr(8));
        } else if (line.rfind("    Vd: ", 0) == 0) {
            result.Vd = std::stod(line.substr(8));
        }
    }
    return result;
}
