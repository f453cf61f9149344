#pragma once
// The runner's transcript: one line for each thing the game does (the engine's trace), prefixed with
// the game time, e.g. `[   1.500] scene: load "Depi City" (single)`. With quiet on, only failures
// and `print` output are written. Log lines are also kept for the `log` expression.
#include "platform/core/Debug.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace samcity {

class Transcript {
public:
    Transcript(std::ostream& out, bool quiet);
    ~Transcript();
    Transcript(const Transcript&) = delete;
    Transcript& operator=(const Transcript&) = delete;

    void Note(std::string_view text);     // the runner's own lines (launch, quit, ...)
    void Print(std::string_view text);    // `print`: shown even when quiet
    void Failure(std::string_view text);  // a failed expectation: shown even when quiet
    const std::vector<std::string>& log() const { return log_; }

private:
    void Write(std::string_view kind, std::string_view text);
    std::ostream& out_;
    bool quiet_;
    std::vector<std::string> log_;
};

}  // namespace samcity
