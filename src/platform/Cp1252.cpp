#include "platform/Cp1252.h"

#include <QList>

#include "base/CodePage1252.h"

QString FromCp1252(const std::string& text)
{
    QString out;
    out.reserve(static_cast<qsizetype>(text.size()));
    for (unsigned char c : text) out.append(QChar(static_cast<char16_t>(Cp1252ToUnicode(c))));
    return out;
}

std::string ToCp1252(const QString& text)
{
    std::string out;
    out.reserve(static_cast<size_t>(text.size()));
    // By code point, so that a character outside the BMP gives one "?", not two.
    for (const char32_t u : text.toUcs4()) out.push_back(UnicodeToCp1252(u));
    return out;
}
