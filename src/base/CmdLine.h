#pragma once
// The design named on the command line.
#include <string>
#include <vector>

// The first parameter holding "design=" (any case) names the design: the
// parameter without that word, trimmed. Otherwise a single parameter that
// holds "dsg" (any case) or is no switch (does not begin with "-") is the
// design. False, with an empty name, when neither applies.
bool GetCmdLineDesignFile(const std::vector<std::string>& params, std::string& fileName);
// The same on the program's command line.
bool GetCmdLineDesignFile(std::string& fileName);
