#pragma once
// Keeps the trace lines emitted while it lives (or hands them to a sink of its own), then puts back
// the sink that was installed before it, so a fixture's own capture goes on after a nested one.
#include "platform/core/Debug.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testsupport {

class TraceCapture {
public:
    TraceCapture()
        : previous_(engine::Trace::SetSink([this](engine::TraceKind kind, std::string_view text) {
              lines.emplace_back(kind, std::string(text));
          })) {}
    explicit TraceCapture(engine::Trace::Sink sink) : previous_(engine::Trace::SetSink(std::move(sink))) {}
    ~TraceCapture() { engine::Trace::SetSink(std::move(previous_)); }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    std::vector<std::string> Of(engine::TraceKind kind) const {
        std::vector<std::string> out;
        for (const auto& [k, text] : lines)
            if (k == kind) out.push_back(text);
        return out;
    }

    std::vector<std::pair<engine::TraceKind, std::string>> lines;

private:
    engine::Trace::Sink previous_;
};

}  // namespace testsupport
