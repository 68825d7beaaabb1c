#pragma once
// Reading back the PDF files the program writes, with poppler's tools.
#include <QImage>
#include <QImageReader>
#include <QRect>
#include <QString>
#include <regex>
#include <string>

#include "platform/PictureTestSupport.h"

// A field of pdfinfo's report ("Pages", "Page size"); empty when missing.
inline std::string PdfInfoField(const std::string& pdf, const std::string& field)
{
    const std::string info = RunTool("pdfinfo", {QString::fromStdString(pdf)});
    std::smatch m;
    const std::regex re(field + ":\\s*([^\\n]*)");
    return std::regex_search(info, m, re) ? m[1].str() : "";
}

// The text of one page (1-based), its lines as laid out.
inline std::string PdfPageText(const std::string& pdf, int page)
{
    const QString n = QString::number(page);
    return RunTool("pdftotext", {"-f", n, "-l", n, "-layout", QString::fromStdString(pdf), "-"});
}

// A page (1-based) rendered at Dpi, through a file in Folder.
inline QImage RenderPdfPage(const std::string& pdf, const std::string& folder, int page = 1, int dpi = 72)
{
    const std::string prefix = folder + "page";
    const QString n = QString::number(page);
    RunTool("pdftoppm", {"-r", QString::number(dpi), "-f", n, "-l", n, "-png", "-singlefile",
                         QString::fromStdString(pdf), QString::fromStdString(prefix)});
    QImageReader reader(QString::fromStdString(prefix + ".png"));
    return reader.read();
}

// The box of the pixels that are not white.
inline QRect InkBox(const QImage& page)
{
    int left = page.width(), top = page.height(), right = -1, bottom = -1;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if ((page.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}
