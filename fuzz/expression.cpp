// The expression parser: the shipped city is loaded once; each line of the input that is a `print`
// or `expect` command (as scenario scripts write them) has its expression evaluated and, for
// `expect`, compared with its literal. A bad expression is a ScriptError; anything else is a fault.
#include "app/Expressions.h"
#include "app/ScriptLine.h"
#include "fuzz/FuzzSupport.h"
#include "game/register.h"
#include "platform/app/Application.h"
#include "platform/core/Debug.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneManager.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::SetEchoToStderr(false);
    RegisterGameTypes();
    engine::Prefs::Use(engine::PrefsStore::InMemory());
    std::string error;
    if (!engine::Content::Open(SAMCITY_CONTENT_DIR, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::abort();
    }
    engine::Application::BeginRun({});
    if (!engine::SceneManager::LoadNow("Start_Game")) {
        std::fprintf(stderr, "the city scene could not be loaded\n");
        std::abort();
    }
    // The run ends before the engine's own statics go, as the runner ends it before it exits.
    std::atexit([] { engine::Application::Shutdown(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<std::string> log = {"a log line", "error: another"};
    const std::string_view text = samcity::fuzz::Text(data, size);
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        try {
            const auto words = samcity::SplitWords(text.substr(start, end - start));
            if (words.size() >= 2 && (words[0] == "print" || words[0] == "expect")) {
                const samcity::Typed value = samcity::Evaluate(words[1], log);
                value.Show();
                if (words[0] == "expect" && words.size() >= 4) samcity::Check(value, words[2], words[3]);
            }
        } catch (const samcity::ScriptError&) {
        }
        start = end + 1;
    }
    return 0;
}
