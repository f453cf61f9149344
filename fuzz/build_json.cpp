// build.json: the input is the build order of a content folder with scenes A and B, opened as the
// runner opens content (and as `check` does).
#include "fuzz/FuzzSupport.h"
#include "platform/scene/Content.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const auto& dir = samcity::fuzz::ScratchFolder();
    samcity::fuzz::WriteFile(dir / "scenes/A.json", R"({"objects": []})");
    samcity::fuzz::WriteFile(dir / "scenes/B.json", R"({"objects": []})");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& dir = samcity::fuzz::ScratchFolder();
    samcity::fuzz::WriteFile(dir / "build.json", samcity::fuzz::Text(data, size));
    std::string error;
    if (engine::Content::Open(dir, error)) engine::Content::CheckAll();
    return 0;
}
