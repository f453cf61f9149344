#include "app/Transcript.h"

#include "platform/core/Time.h"

#include <fmt/format.h>

namespace samcity {
using namespace engine;

Transcript::Transcript(std::ostream& out, bool quiet) : out_(out), quiet_(quiet) {
    Trace::SetSink([this](TraceKind kind, std::string_view text) {
        if (kind == TraceKind::Log || kind == TraceKind::Error) log_.emplace_back(text);
        if (!quiet_) Write(TraceKindName(kind), text);
    });
}

Transcript::~Transcript() { Trace::SetSink(nullptr); }

void Transcript::Write(std::string_view kind, std::string_view text) {
    out_ << fmt::format("[{:9.3f}] {}: {}\n", Time::time, kind, text);
    out_.flush();
}

void Transcript::Note(std::string_view text) {
    if (!quiet_) Write("runner", text);
}

void Transcript::Print(std::string_view text) {
    if (quiet_)
        out_ << text << "\n";
    else
        Write("print", text);
    out_.flush();
}

void Transcript::Failure(std::string_view text) {
    if (quiet_)
        out_ << "FAIL " << text << "\n";
    else
        Write("FAIL", text);
    out_.flush();
}

}  // namespace samcity
