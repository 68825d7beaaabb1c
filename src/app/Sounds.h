#pragma once
// The program's three short sounds, played from the program folder when the
// setting EnableSound is on and the file exists; otherwise silent. Playing
// never blocks and never reports an error.
#include <string>

inline constexpr const char* DialogSoundFile = "dialog.wav";
inline constexpr const char* WhooshSoundFile = "whoosh.wav";
inline constexpr const char* MessageSoundFile = "message.wav";

// A message box or selection dialog opens.
void PlayDialogSound();
// A button of a message box, the exit dialog or the wizard loses the focus.
void PlayWhooshSound();
// The exit dialog opens.
void PlayMessageSound();

// Plays FileName from the program folder under the rule above.
void PlayProgramSound(const std::string& fileName);
