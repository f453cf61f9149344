// The scene and resource reader: the input is parsed as JSON, then read both as a scene file and as a
// resource file, with every game and platform type registered. Bad content is one message; nothing
// else may come of it (no crash, no exception).
#include "fuzz/FuzzSupport.h"
#include "game/register.h"
#include "platform/core/Debug.h"
#include "platform/scene/JsonReader.h"
#include "platform/scene/SceneReader.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::SetEchoToStderr(false);
    RegisterGameTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    const auto root = engine::JsonReader::Parse(samcity::fuzz::Text(data, size), "fuzz.json", error);
    if (!root) return 0;
    engine::SceneReader("fuzz.json").ReadScene(*root, error);
    engine::SceneReader("fuzz.json").ReadResource(*root, error);
    return 0;
}
