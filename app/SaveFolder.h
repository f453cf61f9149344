#pragma once
// Where the runner keeps the game's stored state.
#include <filesystem>
#include <optional>
#include <string>

namespace samcity {

// $XDG_DATA_HOME/samcity, else ~/.local/share/samcity.
std::optional<std::filesystem::path> DefaultSaveFolder(std::string& error);
// A new empty folder under the system's temporary folder: a new installation.
std::optional<std::filesystem::path> MakeFreshSaveFolder(std::string& error);
void RemoveSaveFolder(const std::filesystem::path& folder);

}  // namespace samcity
