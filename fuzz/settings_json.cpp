// settings.json: the input is the settings of a content folder, read as `run` and `check` read them.
#include "app/Settings.h"
#include "fuzz/FuzzSupport.h"
#include "platform/scene/Content.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const auto& dir = samcity::fuzz::ScratchFolder();
    samcity::fuzz::WriteFile(dir / "scenes/A.json", R"({"objects": []})");
    samcity::fuzz::WriteFile(dir / "build.json", R"({"scenes": ["A"]})");
    std::string error;
    if (!engine::Content::Open(dir, error)) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    samcity::fuzz::WriteFile(samcity::fuzz::ScratchFolder() / "settings.json", samcity::fuzz::Text(data, size));
    samcity::Settings settings;
    std::string error;
    samcity::ReadSettings(settings, error);
    return 0;
}
