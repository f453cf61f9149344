/*
 * Passes log lines to stderr and to one process-wide trace sink. The echo switch affects only
 * stderr, while the mute depth is merely counted here: Emit does not look at it, so code that
 * wants to respect a Mute has to ask Muted() itself.
 */
#include "platform/core/Debug.h"

#include <utility>

#include <cstdio>

namespace engine {
namespace {
Trace::Sink& sink() {
    // Built on first use, so it is ready even for calls made during static initialisation.
    static Trace::Sink s;
    return s;
}
// A depth rather than a flag: when the inner of two nested Mutes ends, 1 remains and Muted() stays
// true.
int muteDepth = 0;
bool echo = true;

void Echo(const char* level, std::string_view text) {
    if (!echo) return;
    // A string_view need not end in a zero byte, so the length is passed as the precision.
    std::fprintf(stderr, "%s%.*s\n", level, static_cast<int>(text.size()), text.data());
}
}  // namespace

const char* TraceKindName(TraceKind kind) {
    switch (kind) {
        case TraceKind::Log: return "log";
        case TraceKind::Error: return "error";
        case TraceKind::Scene: return "scene";
        case TraceKind::Prefs: return "prefs";
        case TraceKind::Text: return "text";
        case TraceKind::Activation: return "active";
        case TraceKind::Physics: return "physics";
        case TraceKind::Animation: return "animator";
        case TraceKind::Audio: return "audio";
        case TraceKind::Time: return "time";
        case TraceKind::Ads: return "ads";
        case TraceKind::Review: return "review";
        case TraceKind::Analytics: return "analytics";
        case TraceKind::Url: return "url";
    }
    return "?";
}

Trace::Sink Trace::SetSink(Sink s) { return std::exchange(sink(), std::move(s)); }
void Trace::Emit(TraceKind kind, std::string_view text) {
    // Calling an empty std::function would throw, hence the test.
    if (sink()) sink()(kind, text);
}
bool Trace::Active() { return static_cast<bool>(sink()); }
Trace::Mute::Mute() { ++muteDepth; }
Trace::Mute::~Mute() { --muteDepth; }
bool Trace::Muted() { return muteDepth > 0; }

void Debug::Log(std::string_view text) {
    Echo("", text);
    Trace::Emit(TraceKind::Log, text);
}
void Debug::LogError(std::string_view text) {
    Echo("error: ", text);
    Trace::Emit(TraceKind::Error, text);
}
void Debug::SetEchoToStderr(bool on) { echo = on; }

}  // namespace engine
