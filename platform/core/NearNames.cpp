/*
 * Suggests known names for one that was mistyped. DidYouMean turns the list from NearNames into a
 * phrase for the end of an error message, and NearNames ranks the candidates with EditDistance.
 * Nothing is kept between calls; each comparison fills a table sized by both names, so a cheap
 * length check comes first.
 */
#include "platform/core/NearNames.h"

#include <algorithm>
#include <cctype>

namespace engine {

int EditDistance(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    const size_t n = a.size(), m = b.size();
    std::vector<std::vector<int>> d(n + 1, std::vector<int>(m + 1));
    for (size_t i = 0; i <= n; ++i) d[i][0] = static_cast<int>(i);
    for (size_t j = 0; j <= m; ++j) d[0][j] = static_cast<int>(j);
    for (size_t i = 1; i <= n; ++i)
        for (size_t j = 1; j <= m; ++j) {
            const int cost = lower(a[i - 1]) == lower(b[j - 1]) ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            // Swapped neighbours count as one edit: "ab" against "ba" would cost 2 as
            // substitutions, but d[0][0] + 1 gives 1.
            if (i > 1 && j > 1 && lower(a[i - 1]) == lower(b[j - 2]) && lower(a[i - 2]) == lower(b[j - 1]))
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[n][m];
}

std::vector<std::string> NearNames(std::string_view name, const std::vector<std::string>& known, size_t limit) {
    // A 4-letter name allows 1 edit, 6 letters 2, and 9 or more 3; an empty name still allows 1.
    const int allowed = std::clamp(static_cast<int>(name.size()) / 3, 1, 3);
    std::vector<std::pair<int, std::string>> near;
    for (const auto& k : known) {
        // Skips the exact spelling only, so a name differing just in case is offered at distance
        // 0.
        if (k == name) continue;
        // Lengths far apart cannot be near: skips the table for most names.
        if (std::abs(static_cast<int>(k.size()) - static_cast<int>(name.size())) > allowed) continue;
        const int d = EditDistance(name, k);
        if (d <= allowed) near.emplace_back(d, k);
    }
    std::stable_sort(near.begin(), near.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<std::string> out;
    for (const auto& [d, k] : near) {
        if (out.size() == limit) break;
        if (std::find(out.begin(), out.end(), k) == out.end()) out.push_back(k);
    }
    return out;
}

std::string DidYouMean(std::string_view name, const std::vector<std::string>& known) {
    const auto near = NearNames(name, known);
    if (near.empty()) return {};
    std::string out = " (did you mean ";
    for (size_t i = 0; i < near.size(); ++i) {
        if (i) out += i + 1 == near.size() ? " or " : ", ";
        out += near[i];
    }
    return out + "?)";
}

}  // namespace engine
