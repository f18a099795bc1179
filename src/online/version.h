// The program's own version. The full text ("4.16.1.5") is what the upgrade
// check compares and what the About window shows; the window caption and the
// splash name only the first two parts ("4.16").
#pragma once

#include <string>

namespace canasta {

// Set once, from the project version of the build.
extern const char* const OwnVersion;

// The first two dot-separated parts of OwnVersion.
std::string ShortVersion();

}  // namespace canasta
