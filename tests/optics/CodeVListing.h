#pragma once
// Reads the tables of a CODE V session listing (ag_dblgauss.lis of the
// shared test data): the rows of one command's output, each a surface label
// ("EP", "1", "STO", "IMG", "SUM", ...) and its numbers.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/TestData.h"

struct TListingRow {
    std::string Label;
    std::vector<double> Values;
};

// The rows printed after the prompt line "CODE V> <command>" up to the next prompt.
inline std::vector<TListingRow> ListingTable(const std::string& file, const std::string& command)
{
    std::ifstream in(SharedDir() + "testdata/external/codev/" + file);
    std::vector<TListingRow> rows;
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("CODE V>", 0) == 0) {
            if (inside) break;
            inside = line == "CODE V> " + command;
            continue;
        }
        if (!inside) continue;
        std::istringstream words(line);
        TListingRow row;
        if (!(words >> row.Label)) continue;
        const bool surface = row.Label == "EP" || row.Label == "STO" || row.Label == "IMG" || row.Label == "SUM" ||
                             row.Label.find_first_not_of("0123456789") == std::string::npos;
        if (!surface) continue;
        for (double v; words >> v;) row.Values.push_back(v);
        if (!row.Values.empty()) rows.push_back(row);
    }
    return rows;
}

// The row of a label; an empty row when the table has none.
inline TListingRow ListingRow(const std::vector<TListingRow>& rows, const std::string& label)
{
    for (const TListingRow& r : rows)
        if (r.Label == label) return r;
    return {};
}
