/*
 * Sorts the arguments in one pass into the program's own options and the parameters left for
 * others. A bad --home sets Error and ends the pass, so callers must look at Error before they use
 * the rest.
 */
#include "base/CmdLineOptions.h"

namespace {
constexpr const char* HomeOption = "--home";
}

TCmdLineOptions ParseCmdLineOptions(const std::vector<std::string>& args)
{
    TCmdLineOptions options;
    const std::string homeEq = std::string(HomeOption) + "=";
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            options.Help = true;
        } else if (arg.rfind(homeEq, 0) == 0 || arg == HomeOption) {
            const bool separate = arg == HomeOption;
            // The separate form also consumes the next argument, whatever it is: "--home /a x"
            // gives Home "/a" and Params "x". If the option is repeated, the last folder counts.
            options.Home = separate ? (i + 1 < args.size() ? args[++i] : "") : arg.substr(homeEq.size());
            // Covers both "--home" as the last argument and "--home=" with nothing after it.
            if (options.Home.empty()) {
                options.Error = "--home needs a folder: --home DIR";
                break;
            }
        } else {
            options.Params.push_back(arg);
        }
    }
    return options;
}

std::string CmdLineUsage(const std::string& program)
{
    return "Usage: " + program +
           " [--home DIR] [DESIGN-FILE]\n"
           "Starts VIRON, optical design and analysis.\n"
           "\n"
           "  --home DIR, --home=DIR  the program folder (VIRON.INI and the data folders);\n"
           "                          without it: $VIRON_HOME, else ~/.local/share/viron\n"
           "  DESIGN-FILE             the design to open (design=FILE works as well); a\n"
           "                          name without folder is taken from the Examples folder\n"
           "                          of the program folder\n"
           "  -h, --help              shows this text\n";
}
