#pragma once
// "Did you mean" for a name that is not found: the known names nearest to it by edit distance
// (insertions, deletions, substitutions and swaps of neighbours, case-insensitive), so a typo in a
// command, an id, a type, a field or a key gets the name that was meant.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Optimal string alignment distance, ignoring case.
int EditDistance(std::string_view a, std::string_view b);
// The known names within a distance of about a third of the name's length (at least 1, at most 3),
// nearest first, at most `limit`.
std::vector<std::string> NearNames(std::string_view name, const std::vector<std::string>& known, size_t limit = 3);
// " (did you mean X?)" or " (did you mean X or Y?)"; empty when no name is near.
std::string DidYouMean(std::string_view name, const std::vector<std::string>& known);

}  // namespace engine
