/*
 * Turns the engine's trace and the runner's own messages into lines that are stored, passed to a
 * listener and, depending on quiet, printed. Trace events arrive through a sink set in the
 * constructor and share Write with the runner's messages. Write stores a line and calls the
 * listener before it looks at quiet, so both get it either way.
 */
#include "app/Transcript.h"

#include "platform/core/Time.h"

#include <fmt/format.h>

namespace samcity {
using namespace engine;

Transcript::Transcript(std::ostream& out, bool quiet) : out_(out), quiet_(quiet) {
    Trace::SetSink([this](TraceKind kind, std::string_view text) {
        // An error goes into both lists: log_ for lookups, errors_ to track whether it was
        // expected.
        if (kind == TraceKind::Log || kind == TraceKind::Error) log_.emplace_back(text);
        if (kind == TraceKind::Error) errors_.push_back({std::string(text)});
        Write(TraceKindName(kind), text, Shown::UnlessQuiet);
    });
}

// The sink captures this, so it must not outlive the object.
Transcript::~Transcript() { Trace::SetSink(nullptr); }

void Transcript::BeginScript(std::string header) {
    log_.clear();
    errors_.clear();
    lines_.clear();
    // Drops the header of a script that showed nothing, so it cannot appear above the next one's
    // output.
    pendingHeader_.clear();
    if (quiet_)
        pendingHeader_ = std::move(header);
    else
        Header(header);
}

void Transcript::Show(std::string_view text) {
    if (!pendingHeader_.empty()) {
        out_ << pendingHeader_ << "\n";
        pendingHeader_.clear();
    }
    out_ << text << "\n";
    out_.flush();
}

void Transcript::Header(std::string_view text) {
    lines_.emplace_back(text);
    if (listener_) listener_(lines_.back());
    Show(text);
}

// The line as the transcript writes it is kept; quiet shows what it must in a shorter form.
void Transcript::Write(std::string_view kind, std::string_view text, Shown shown, std::string_view quietPrefix) {
    // A failure "x" at time 1.5 is kept as "[   1.500] FAIL: x", but quiet prints just "FAIL x".
    lines_.push_back(fmt::format("[{:9.3f}] {}: {}", Time::time, kind, text));
    if (listener_) listener_(lines_.back());
    if (!quiet_)
        Show(lines_.back());
    else if (shown == Shown::Always)
        Show(std::string(quietPrefix) + std::string(text));
}

void Transcript::Note(std::string_view text) { Write("runner", text, Shown::UnlessQuiet); }
void Transcript::Print(std::string_view text) { Write("print", text, Shown::Always); }
void Transcript::Failure(std::string_view text) { Write("FAIL", text, Shown::Always, "FAIL "); }
void Transcript::Warning(std::string_view text) { Write("warning", text, Shown::Always, "warning: "); }

// Matches by substring and marks each error that fits, but only those already recorded; a later
// error with the same text stays unacknowledged.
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
