/*
 * Turns the opening of a file, an address or a program into one numeric result. ShellExecuteTarget
 * picks the route and yields the code; ShellOpen and OpenWebAddress take values above 32 as
 * success and otherwise show a message, the first from the code table, the second with the
 * address.
 */
#include "app/ShellOpen.h"

#include <filesystem>
#include <system_error>

#include "base/ExecutableFile.h"
#include "base/Messages.h"
#include "base/UiServices.h"

namespace fs = std::filesystem;

namespace {

struct TShellErrorText {
    int Code;
    const char* Text;
};

// The texts users know from the shell (Windows-1252 bytes, as every engine string).
const TShellErrorText ShellErrorTexts[] = {
    {0, "Nicht gen\xFCgend Systemresourcen oder Speicher"},
    {8, "Nicht gen\xFCgend Systemresourcen oder Speicher"},
    {2, "Datei nicht gefunden"},
    {3, "Pfad nicht gefunden"},
    {5, "Zugriff verweigert"},
    {11, "Ung\xFCltiges Format"},
    {26, "Zugriffsverletzung"},
    {27, "Dateiendung unvollst\xE4ndig/unbekannt"},
    {28, "DDE timeout"},
    {29, "DDE fail"},
    {30, "DDE busy"},
    {31, "Diesem Dateityp ist keine Anwendung zugeordnet"},
    {32, "DLL-Datei nicht gefunden"},
};

bool IsUrl(const std::string& target)
{
    for (const char* scheme : {"http://", "https://", "file://", "mailto:"})
        if (target.rfind(scheme, 0) == 0) return true;
    return false;
}

// 2 or 3 when a local file is missing (3 when its folder is missing too), else 0.
int MissingFileCode(const std::string& fileName)
{
    std::error_code ec;
    // The error_code overload reports a failed lookup as false instead of throwing.
    if (fs::exists(fileName, ec)) return 0;
    const fs::path folder = fs::path(fileName).parent_path();
    // A bare name has an empty folder part and so gives 2; "a/b.txt" gives 3 when "a" is no
    // folder.
    return !folder.empty() && !fs::is_directory(folder, ec) ? ShellPathNotFound : ShellFileNotFound;
}

}  // namespace

int ShellExecuteTarget(const std::string& fileName, const std::vector<std::string>& params)
{
    std::string error;
    // Addresses are sorted out before the file check, which would report them as missing files.
    if (params.empty() && IsUrl(fileName))
        return Ui().ShellOpen(fileName, error) ? ShellOk : ShellNoAssociation;
    if (const int missing = MissingFileCode(fileName)) return missing;
    if (params.empty()) return Ui().ShellOpen(fileName, error) ? ShellOk : ShellNoAssociation;
    if (!IsExecutableFile(fileName)) return ShellAccessDenied;
    return Ui().StartProcess(fileName, params, error) ? ShellOk : ShellUnknownError;
}

std::string ShellErrorText(int result)
{
    // ShellUnknownError, 1, has no row, so it ends at the general text below.
    for (const auto& e : ShellErrorTexts)
        if (e.Code == result) return e.Text;
    return "Unbekannter Fehler";
}

bool ShellOpen(const std::string& fileName, const std::vector<std::string>& params)
{
    const int result = ShellExecuteTarget(fileName, params);
    if (result > 32) return true;
    ShowError(ShellErrorText(result));
    return false;
}

bool OpenWebAddress(const std::string& url)
{
    if (ShellExecuteTarget(url, {}) > 32) return true;
    ShowError("The desktop cannot open the address " + url + " !");
    return false;
}
