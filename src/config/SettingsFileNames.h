#pragma once
// Names of the two settings-record files.
#include <string>

// `ConfigPath` + the current design's file name without its last three
// characters + "CFG" (DOUBLET.DSG has DOUBLET.CFG). Folder parts of the
// design's file name are dropped first, so the file always lies in
// `ConfigPath`.
std::string GetDsgCfgFileName();

// `ConfigPath` + "TELDSG.CFG".
std::string GetTelDsgCfgFileName();
