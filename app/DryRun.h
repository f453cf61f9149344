#pragma once
// `samcity run --dry-run`: reads every line of every script and resolves what can be known without
// playing: the command and its word count, numbers, comparison operators, `#id` addresses (against
// the ids of every scene and resource of the content), component types, fields and operations.
// Every bad line is reported as `file:line: message`; nothing runs.
#include <iosfwd>
#include <string>
#include <vector>

namespace samcity {

// 0 when every line is good, else 2; the content must be open.
int DryRun(const std::vector<std::string>& scripts, std::ostream& out);

}  // namespace samcity
