#pragma once
// What the fuzz targets share: the input as text, and a content folder of the target's own in the
// temporary folder for the readers that take files.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace samcity::fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// A new folder under the temporary folder, removed at exit; made once per process.
const std::filesystem::path& ScratchFolder();
void WriteFile(const std::filesystem::path& file, std::string_view text);

}  // namespace samcity::fuzz
