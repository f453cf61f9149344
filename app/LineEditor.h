#pragma once
// The interactive session's input: line editing with history and tab completion where the runner is
// built with libedit (and standard input is a terminal), plain lines otherwise. The history is kept
// in a file (the save folder's `history`) across sessions.
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace samcity {

class LineEditor {
public:
    // Candidates for the word being typed, given the whole line before it.
    using Completer = std::function<std::vector<std::string>(const std::string& before, const std::string& word)>;

    LineEditor(std::istream& in, std::ostream& out, bool interactive, std::filesystem::path history, Completer complete);
    ~LineEditor();
    LineEditor(const LineEditor&) = delete;
    LineEditor& operator=(const LineEditor&) = delete;

    // The next line; false at the end of the input.
    bool ReadLine(const std::string& prompt, std::string& line);
    static bool LineEditing();  // built with libedit

private:
    std::istream& in_;
    std::ostream& out_;
    bool interactive_;
    bool editing_;
    std::filesystem::path history_;
};

}  // namespace samcity
