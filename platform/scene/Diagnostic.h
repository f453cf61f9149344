#pragma once
// A problem `samcity check` reports, compiler style: "file:line:column: error: message".
#include <string>

namespace engine {

struct Diagnostic {
    std::string file;          // as Content::Label names it
    int line = 0, column = 0;  // 0 when unknown
    bool warning = false;
    std::string message;
    std::string Format() const;
};

}  // namespace engine
