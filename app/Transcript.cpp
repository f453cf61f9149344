#include "app/Transcript.h"

#include "platform/core/Time.h"

#include <fmt/format.h>

namespace samcity {
using namespace engine;

Transcript::Transcript(std::ostream& out, bool quiet) : out_(out), quiet_(quiet) {
    Trace::SetSink([this](TraceKind kind, std::string_view text) {
        if (kind == TraceKind::Log || kind == TraceKind::Error) log_.emplace_back(text);
        if (kind == TraceKind::Error) errors_.push_back({std::string(text)});
        Write(TraceKindName(kind), text, !quiet_);
    });
}

Transcript::~Transcript() { Trace::SetSink(nullptr); }

void Transcript::BeginScript(std::string header) {
    log_.clear();
    errors_.clear();
    lines_.clear();
    pendingHeader_.clear();
    if (quiet_)
        pendingHeader_ = std::move(header);
    else
        Header(header);
}

void Transcript::Emit(const std::string& line, bool shown) {
    lines_.push_back(line);
    if (!shown) return;
    if (!pendingHeader_.empty()) {
        out_ << pendingHeader_ << "\n";
        pendingHeader_.clear();
    }
    out_ << line << "\n";
    out_.flush();
}

void Transcript::Header(std::string_view text) { Emit(std::string(text), true); }

void Transcript::Write(std::string_view kind, std::string_view text, bool shown) {
    Emit(fmt::format("[{:9.3f}] {}: {}", Time::time, kind, text), shown);
}

void Transcript::Note(std::string_view text) { Write("runner", text, !quiet_); }

void Transcript::Print(std::string_view text) {
    if (quiet_)
        Emit(std::string(text), true);
    else
        Write("print", text, true);
}

void Transcript::Failure(std::string_view text) {
    if (quiet_)
        Emit("FAIL " + std::string(text), true);
    else
        Write("FAIL", text, true);
}

void Transcript::Warning(std::string_view text) {
    if (quiet_)
        Emit("warning: " + std::string(text), true);
    else
        Write("warning", text, true);
}

void Transcript::Acknowledge(std::string_view text) {
    for (ErrorLine& e : errors_)
        if (e.text.find(text) != std::string::npos) e.acknowledged = true;
}

std::vector<std::string> Transcript::UnacknowledgedErrors() const {
    std::vector<std::string> out;
    for (const ErrorLine& e : errors_)
        if (!e.acknowledged) out.push_back(e.text);
    return out;
}

}  // namespace samcity
