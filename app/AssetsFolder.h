// Where the game's pictures and sounds are: the folder given on the command line, else the
// first that exists of "assets" next to the executable, the installed copy's folder seen from the
// executable's (share/sichuan-mahjong/assets beside bin/), the configured install prefix's and
// the source tree's folder.
#pragma once

#include <string>
#include <vector>

// The candidates in the order they are tried (the given folder alone when one is given).
std::vector<std::string> AssetsFolderCandidates(const std::string& given,
                                                const std::string& executableDir);
// The first candidate that looks like an assets folder (it holds "Image"); "" when none does.
std::string FindAssetsFolder(const std::string& given, const std::string& executableDir);
// The folder of the running executable ("" when it cannot be told).
std::string ExecutableDir(const char* argv0);
