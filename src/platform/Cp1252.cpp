/*
 * Converts character by character between byte strings and QString, and for messages tries UTF-8
 * before falling back to Windows-1252.
 */
#include "platform/Cp1252.h"

#include <QList>
#include <QStringDecoder>
#include <algorithm>

#include "base/CodePage1252.h"

QString FromCp1252(const std::string& text)
{
    QString out;
    out.reserve(static_cast<qsizetype>(text.size()));
    // As a signed char, a byte from 0x80 up could reach the conversion as a negative number.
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

QString FromMessageText(const std::string& text)
{
    const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii) return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // The decoder works only when its result becomes a QString, so the type must be spelled out
    // here for hasError to know of errors. 0xE9 before a space, for example, is invalid UTF-8 and
    // is read as 1252.
    const QString decoded = utf8(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    return utf8.hasError() ? FromCp1252(text) : decoded;
}
