// The script line parser: each line of the input is split into words, each word read as a literal
// and unquoted, and the line checked against the command table, as `run --dry-run` does. A bad line
// is a ScriptError; anything else escaping is a fault.
#include "app/CommandArgs.h"
#include "app/ScriptLine.h"
#include "fuzz/FuzzSupport.h"

#include <algorithm>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = samcity::fuzz::Text(data, size);
    size_t start = 0;
    int number = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        samcity::ScriptLine line{"fuzz", ++number, std::string(text.substr(start, end - start)), {}};
        try {
            line.words = samcity::SplitWords(line.text);
            for (const std::string& word : line.words) {
                samcity::ParseLiteral(word);
                samcity::Unquote(word);
            }
            if (!line.words.empty()) samcity::CheckCommand(line);
        } catch (const samcity::ScriptError&) {
        }
        start = end + 1;
    }
    return 0;
}
