// Checks made before a run starts, so that a run is refused at once, with the reason, rather
// than failing at its end: can a file be written there, and where the game's data is.
#pragma once

#include <string>

namespace desktop {

// Why a file cannot be written at `path` (its folder is missing, it is a folder, no
// permission); empty when it can.
std::string WhyNotWritable(const std::string& path);

// The data folder: the installed one beside the program (<prefix>/share/tombthumper/data for
// <prefix>/bin/tombthumper) when there is one, else the one it was built from.
std::string DataFolder();

}  // namespace desktop
