#pragma once
// Console lines of the game and the engine's trace of what the game does.
//
// Debug::Log / Debug::LogError write one line to stderr at info or error level and pass it on to the
// trace. The trace is how tools watch the game: every platform part emits one line of a given kind
// when something observable happens (a scene load, a stored-state write, a text change, ...). The
// runner installs the sink that turns them into its transcript; with no sink they go nowhere.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class TraceKind {
    Log,         // Debug::Log
    Error,       // Debug::LogError and engine faults caught around callbacks
    Scene,       // scene loads and unloads, active scene changes
    Prefs,       // stored-state writes and deletes
    Text,        // UI text changes
    Activation,  // objects activated or deactivated by game code
    Physics,     // trigger volumes entered and left, collisions begun
    Animation,   // animator states played
    Audio,       // sounds played
    Time,        // time-scale changes
    Ads,         // advert requests and notices
    Review,      // review requests
    Analytics,   // analytics requests
    Url,         // opened addresses
};

const char* TraceKindName(TraceKind kind);

class Trace {
public:
    using Sink = std::function<void(TraceKind, std::string_view)>;
    static Sink SetSink(Sink sink);  // returns the sink it replaces
    static void Emit(TraceKind kind, std::string_view text);
    static bool Active();  // a sink is installed: callers may skip building lines nobody reads

    // Suspends Activation lines while the runner itself moves or switches objects.
    struct Mute {
        Mute();
        ~Mute();
        Mute(const Mute&) = delete;
        Mute& operator=(const Mute&) = delete;
    };
    static bool Muted();
};

class Debug {
public:
    static void Log(std::string_view text);
    static void LogError(std::string_view text);
    // Tests and tools may silence stderr; the trace still receives every line.
    static void SetEchoToStderr(bool on);
};

}  // namespace engine
