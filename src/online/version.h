// The program's own version and web site, both set once in CMakeLists.txt
// (which also writes them into the package and the desktop files). The full
// version ("4.16.1.5") is what the upgrade check compares; the window
// caption, the About window and the splash name only its first two parts
// ("4.16").
#pragma once

#include <string>

namespace canasta {

extern const char* const OwnVersion;
// The product's web site, ending in "/".
extern const char* const DefaultSiteAddress;
// The name of the desktop entry, the icon and the AppStream component.
extern const char* const DesktopAppId;

// The first two dot-separated parts of OwnVersion.
std::string ShortVersion();

}  // namespace canasta
