/*
 * Chooses, creates and deletes save folders; an unset variable or a failed mkdtemp comes back as
 * nullopt with the reason in `error`.
 */
#include "app/SaveFolder.h"

#include <cstdlib>
#include <system_error>

namespace samcity {
namespace fs = std::filesystem;

std::optional<fs::path> DefaultSaveFolder(std::string& error) {
    // An empty variable counts as unset, so XDG_DATA_HOME="" falls through to HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "samcity";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/samcity";
    error = "neither XDG_DATA_HOME nor HOME is set: give a save folder with --save DIR or use --fresh";
    return std::nullopt;
}

std::optional<fs::path> MakeFreshSaveFolder(std::string& error) {
    // mkdtemp overwrites the six X's in place, so this string must be writable and afterwards
    // names the new folder.
    std::string pattern = (fs::temp_directory_path() / "samcity-fresh-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        error = "cannot make a fresh save folder in " + fs::temp_directory_path().string();
        return std::nullopt;
    }
    return fs::path(pattern);
}

void RemoveSaveFolder(const fs::path& folder) {
    // With an error_code, remove_all reports a failed removal here instead of throwing.
    std::error_code ec;
    fs::remove_all(folder, ec);
}

}  // namespace samcity
