#pragma once
// The knife-edge data file ".KED": the readings of a knife-edge test of one
// mirror as a line-oriented keyword text. The header holds the title,
// diameter, focal length, eccentricity, source wavelength and source
// kind; up to five series follow, each with its flag, caption, rows of
// zone and reading and its description lines. The file fills the
// mirror-test globals (Cfg.D1, F1, E1, LambdaSrc, Globals.MirrorDataTitle,
// LightSourceMode and Series) and is written from them.
//
// Texts are written as quoted tokens (|...|, "||" for a bar), so that a
// title or caption with ":", ";", "=", runs of blanks or nothing at all
// reads back as it was; files with the bare texts of earlier versions read
// as before, except that a bare text statement with nothing behind its
// "=" is an empty text (it used to take the next line for its text).
#include <string>

#include "base/UiServices.h"

// Replaces the file; EInOutError when it cannot be written.
void WriteKnifeEdgeFile(const std::string& fileName);

// Reads the file into the globals without clearing anything first (the
// caller clears the series): statements the file lacks leave their values
// as they were, series fill 1, 2, ... in the order of their SERIE
// statements, rows 1, 2, ... in the order of their DATA statements.
// Statements that have no place (a sixth series, a 51st row, a series
// statement before the first SERIE, an unknown keyword) go to
// Globals.LogList. EInOutError when the file cannot be read; EConvertError
// for a SHOW value that is no flag (what was read before it stays). True
// when the file was read to its end.
bool ReadKnifeEdgeFile(const std::string& fileName);

// The Load and Save dialogs of knife-edge data in the folder MirrTestPath.
TFileDialogRequest KnifeEdgeOpenRequest();
TFileDialogRequest KnifeEdgeSaveRequest();
