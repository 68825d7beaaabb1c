#pragma once
// Texts about the program itself: its full title, version and the maker's
// addresses, shown by the About box and the splash and used by the mail and
// home-page commands.
inline constexpr const char* ProductFullTitle = "VIRON KX - Optical Design and Analysis";
inline constexpr const char* ProductVersionText = "Version 5.260";
inline constexpr const char* ProductMailSubject = "VIRON 5.260";
inline constexpr const char* MakerHomePage = "https://viron.example.org/";
inline constexpr const char* MakerSupportAddress = "support@viron.example.org";
inline constexpr const char* MakerMailGreeting = "Hello VIRON team,";
