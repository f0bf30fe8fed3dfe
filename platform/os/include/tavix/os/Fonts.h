#pragma once

#include <string>
#include <vector>

namespace tavix {
namespace os {

// The Fonts folder: full paths of the installed TrueType font files, sorted by byte value, without
// duplicates. A file belongs to it when its extension begins with ".tt" in any letter case (single
// faces and collections). The files are those fontconfig knows, or those of the folder set with
// SetFontFolder (its entries only, no subfolders). 0, or an errno value (paths left unchanged then).
int ListFontFiles(std::vector<std::string>& paths);

// Lists folder instead of the installed fonts (tests); an empty folder returns to fontconfig.
void SetFontFolder(const std::string& folder);
// The folder set with SetFontFolder, empty while fontconfig is used.
std::string GetFontFolder();

// Family names to try, in order, for a Win32 font name that design files carry but no Linux system
// installs ("MS Gothic", "MS UI Gothic" and the Japanese spelling of the former, given in the system
// code page, ASCII letters in any case): Japanese Gothic families, then "DejaVu Sans". Empty for every other
// name.
std::vector<std::string> GetFontAliases(const std::string& name);

// Releases fontconfig's process-wide state (FcFini); the next listing initialises it again. Also done
// once at process exit.
void ReleaseFontList();

}  // namespace os
}  // namespace tavix
