#include "app/SaveFolder.h"

#include "platform/scene/Content.h"

#include <cstdlib>
#include <system_error>

namespace samcity {
namespace fs = std::filesystem;
using namespace engine;

std::optional<fs::path> DefaultSaveFolder(std::string& error) {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "samcity";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/samcity";
    error = "neither XDG_DATA_HOME nor HOME is set: give a save folder with --save DIR or use --fresh";
    return std::nullopt;
}

std::optional<fs::path> MakeFreshSaveFolder(std::string& error) {
    std::string pattern = (fs::temp_directory_path() / "samcity-fresh-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        error = "cannot make a fresh save folder in " + fs::temp_directory_path().string();
        return std::nullopt;
    }
    return fs::path(pattern);
}

void RemoveSaveFolder(const fs::path& folder) {
    std::error_code ec;
    fs::remove_all(folder, ec);
}

bool ReadDeviceSettings(DeviceSettings& device, std::string& error) {
    auto settings = Content::ReadSettings(error);
    if (!settings) return false;
    const Value* d = settings->Find("device");
    if (!d) return true;
    auto bad = [&](const char* key, const char* expected) {
        error = (Content::root() / "settings.json").string() + ": device." + key + ": expected " + expected;
        return false;
    };
    if (const Value* v = d->Find("language")) {
        auto language = v->IsString() ? ParseSystemLanguage(v->AsString()) : std::nullopt;
        if (!language) return bad("language", ("one of " + SystemLanguageNames()).c_str());
        device.language = *language;
    }
    if (const Value* v = d->Find("memoryMB")) {
        if (!v->IsNumber()) return bad("memoryMB", "a number of megabytes");
        device.systemMemoryMB = static_cast<int>(v->AsNumber());
    }
    if (const Value* v = d->Find("touch")) {
        if (!v->IsBool()) return bad("touch", "true or false");
        device.touchSupported = v->AsBool();
    }
    if (const Value* v = d->Find("screen")) {
        if (!v->IsArray() || v->AsArray().size() != 2 || !v->AsArray()[0].IsNumber() || !v->AsArray()[1].IsNumber())
            return bad("screen", "[width, height]");
        device.screenWidth = static_cast<int>(v->AsArray()[0].AsNumber());
        device.screenHeight = static_cast<int>(v->AsArray()[1].AsNumber());
    }
    return true;
}

}  // namespace samcity
