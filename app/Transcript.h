#pragma once
// The runner's transcript: one line for each thing the game does (the engine's trace), prefixed with
// the game time, e.g. `[   1.500] scene: load "Depi City" (single)`. With quiet on, only failures
// and `print` output are written. Log lines are also kept for the `log` expression, and error lines
// (Debug::LogError, faults caught around callbacks) for the rule that an error fails the script
// unless the script says it expects it (`expect log contains`).
//
// Every line written or held back by quiet is also kept for the script, so `--transcript FILE` can
// check it whatever the verbosity. A script's lines start again at BeginScript.
#include "platform/core/Debug.h"

#include <functional>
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

    // A script starts: its header line (held back when quiet until the script shows something),
    // and empty log, error and line lists.
    void BeginScript(std::string header);
    void Header(std::string_view text);   // a line of its own, not prefixed with the game time
    void Note(std::string_view text);     // the runner's own lines (launch, quit, ...)
    void Print(std::string_view text);    // `print`: shown even when quiet
    void Failure(std::string_view text);  // a failed expectation: shown even when quiet
    void Warning(std::string_view text);  // the runner's advice on a script: shown even when quiet

    const std::vector<std::string>& log() const { return log_; }
    // Marks the error lines that hold `text` as expected by the script.
    void Acknowledge(std::string_view text);
    std::vector<std::string> UnacknowledgedErrors() const;
    const std::vector<std::string>& lines() const { return lines_; }
    // Called with every line kept (the live view shows them as they come).
    void SetListener(std::function<void(const std::string&)> listener) { listener_ = std::move(listener); }

private:
    enum class Shown { Always, UnlessQuiet };
    void Write(std::string_view kind, std::string_view text, Shown shown, std::string_view quietPrefix = {});
    void Show(std::string_view text);
    std::ostream& out_;
    bool quiet_;
    std::string pendingHeader_;
    std::vector<std::string> log_;
    struct ErrorLine {
        std::string text;
        bool acknowledged = false;
    };
    std::vector<ErrorLine> errors_;
    std::vector<std::string> lines_;
    std::function<void(const std::string&)> listener_;
};

}  // namespace samcity
