#pragma once
// The texts of the report's text pages, from the report builders of the
// optics, on the current global design.
#include <string>

// Page 2: the system summary text.
std::string FileDataText();
// Page 3: the paraxial aperture ray table.
std::string ApertureRayText();
// Page 4: the paraxial principal ray table at a principal-ray angle of
// 0.45 degrees; the angle setting is given back its value afterwards.
std::string PrincipalRayText();
// Page 5: the ray table of the ray kind the ray trace settings chose.
std::string RealRayText();
// Page 6: the Seidel report.
std::string SeidelText();
