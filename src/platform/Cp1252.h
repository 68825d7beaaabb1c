#pragma once
// Windows-1252 text of the engine to and from Qt's Unicode strings.
#include <QString>
#include <string>

QString FromCp1252(const std::string& text);
// Characters that Windows-1252 cannot hold become "?".
std::string ToCp1252(const QString& text);

// A message for the user: Windows-1252 text that may carry a file path,
// which is UTF-8. A text that is valid UTF-8 and holds a character of more
// than one byte is read as UTF-8 (1252 text practically never is), any
// other as Windows-1252.
QString FromMessageText(const std::string& text);
