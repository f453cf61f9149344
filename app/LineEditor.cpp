/*
 * Reads one line at a time, through readline's interface when editing is on and through getline
 * otherwise. The constructor hooks the completer into the library's global state, ReadLine feeds
 * the history, and the destructor saves it and unhooks the completer. Because that state is
 * global, one editing instance at a time is assumed.
 */
#include "app/LineEditor.h"

#include <cstdlib>
#include <cstring>
#include <istream>
#include <ostream>

#ifdef SAMCITY_HAVE_LIBEDIT
#include <editline/readline.h>
#endif

namespace samcity {

#ifdef SAMCITY_HAVE_LIBEDIT
namespace {

LineEditor::Completer* activeCompleter = nullptr;
std::vector<std::string> candidates;
size_t nextCandidate = 0;

// Readline calls this with state 0 for a new word, then again until null. It frees the strings it
// gets, hence strdup.
char* NextMatch(const char*, int state) {
    if (state == 0) nextCandidate = 0;
    if (nextCandidate >= candidates.size()) return nullptr;
    return strdup(candidates[nextCandidate++].c_str());
}

char** Complete(const char* text, int start, int) {
    if (!activeCompleter) return nullptr;
    // start is where the word begins: for "print #d" it is 6, so the completer gets "print " and
    // "#d".
    candidates = (*activeCompleter)(std::string(rl_line_buffer, static_cast<size_t>(start)), text);
    return rl_completion_matches(text, NextMatch);
}

}  // namespace
#endif

bool LineEditor::LineEditing() {
#ifdef SAMCITY_HAVE_LIBEDIT
    return true;
#else
    return false;
#endif
}

LineEditor::LineEditor(std::istream& in, std::ostream& out, bool interactive, std::filesystem::path history,
                       Completer complete)
    : in_(in), out_(out), interactive_(interactive), editing_(interactive && LineEditing()), history_(std::move(history)) {
#ifdef SAMCITY_HAVE_LIBEDIT
    if (editing_) {
        // The hook is a plain function without a context argument, so the completer must live in
        // static storage.
        static Completer kept;
        kept = std::move(complete);
        activeCompleter = &kept;
        rl_attempted_completion_function = Complete;
        // Words of the script language: `#id:Type.field` stays one word while it is completed.
        static char breaks[] = " \t";
        rl_completer_word_break_characters = breaks;
        using_history();
        stifle_history(1000);
        if (!history_.empty()) read_history(history_.c_str());
    }
#else
    (void)complete;
#endif
}

LineEditor::~LineEditor() {
#ifdef SAMCITY_HAVE_LIBEDIT
    if (editing_) {
        if (!history_.empty()) write_history(history_.c_str());
        activeCompleter = nullptr;
    }
#endif
}

bool LineEditor::ReadLine(const std::string& prompt, std::string& line) {
#ifdef SAMCITY_HAVE_LIBEDIT
    if (editing_) {
        char* text = readline(prompt.c_str());
        if (!text) return false;
        line = text;
        // readline allocates the line with malloc and leaves freeing it to the caller.
        std::free(text);
        if (!line.empty()) add_history(line.c_str());
        return true;
    }
#endif
    if (interactive_) out_ << prompt << std::flush;
    return static_cast<bool>(std::getline(in_, line));
}

}  // namespace samcity
