#pragma once
// The simulated device the game runs on: its system language, memory size, touch support and
// screen. The runner sets these from content/settings.json, its --language option and its
// `device` commands; a change takes effect at the next application launch.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class SystemLanguage {
    Arabic, Chinese, Czech, Danish, Dutch, English, Finnish, French, German, Greek, Hebrew, Hungarian,
    Indonesian, Italian, Japanese, Korean, Norwegian, Polish, Portuguese, Romanian, Russian, Spanish,
    Swedish, Thai, Turkish, Ukrainian, Vietnamese, Unknown,
};

std::string_view SystemLanguageName(SystemLanguage language);
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name);  // by exact name
std::string SystemLanguageNames();  // "Arabic, Chinese, ..." for messages

struct DeviceSettings {
    SystemLanguage language = SystemLanguage::English;
    int systemMemoryMB = 4096;
    bool touchSupported = true;
    int screenWidth = 1920;
    int screenHeight = 1080;
    // The store pages the game's buttons open, by the name of the operation that opens each.
    std::map<std::string, std::string, std::less<>> storePages = {};
};

// What the game reads: the settings in force for the current application run.
class Device {
public:
    static const DeviceSettings& current() { return current_; }
    static void Apply(const DeviceSettings& settings) { current_ = settings; }

private:
    static inline DeviceSettings current_{};
};

}  // namespace engine
