/*
 * Joins a sound's name to the program folder and hands the path to the UI service once the setting
 * and the file have been checked.
 */
#include "app/Sounds.h"

#include <filesystem>
#include <system_error>

#include "base/ProgramFolder.h"
#include "base/UiServices.h"
#include "core/Settings.h"

void PlayProgramSound(const std::string& fileName)
{
    if (!Cfg.EnableSound) return;
    const std::string path = GetProgramFolder() + fileName;
    std::error_code ec;
    // With ec a failed file check gives false instead of throwing.
    if (!std::filesystem::is_regular_file(path, ec)) return;
    Ui().PlaySoundFile(path);
}

void PlayDialogSound() { PlayProgramSound(DialogSoundFile); }
void PlayWhooshSound() { PlayProgramSound(WhooshSoundFile); }
void PlayMessageSound() { PlayProgramSound(MessageSoundFile); }
