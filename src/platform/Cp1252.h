#pragma once
// Windows-1252 text of the engine to and from Qt's Unicode strings.
#include <QString>
#include <string>

QString FromCp1252(const std::string& text);
// Characters that Windows-1252 cannot hold become "?".
std::string ToCp1252(const QString& text);
