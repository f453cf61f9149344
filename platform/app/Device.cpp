#include "platform/app/Device.h"

#include <array>

namespace engine {
namespace {
constexpr std::array<std::pair<SystemLanguage, std::string_view>, 28> kNames{{
    {SystemLanguage::Arabic, "Arabic"},         {SystemLanguage::Chinese, "Chinese"},
    {SystemLanguage::Czech, "Czech"},           {SystemLanguage::Danish, "Danish"},
    {SystemLanguage::Dutch, "Dutch"},           {SystemLanguage::English, "English"},
    {SystemLanguage::Finnish, "Finnish"},       {SystemLanguage::French, "French"},
    {SystemLanguage::German, "German"},         {SystemLanguage::Greek, "Greek"},
    {SystemLanguage::Hebrew, "Hebrew"},         {SystemLanguage::Hungarian, "Hungarian"},
    {SystemLanguage::Indonesian, "Indonesian"}, {SystemLanguage::Italian, "Italian"},
    {SystemLanguage::Japanese, "Japanese"},     {SystemLanguage::Korean, "Korean"},
    {SystemLanguage::Norwegian, "Norwegian"},   {SystemLanguage::Polish, "Polish"},
    {SystemLanguage::Portuguese, "Portuguese"}, {SystemLanguage::Romanian, "Romanian"},
    {SystemLanguage::Russian, "Russian"},       {SystemLanguage::Spanish, "Spanish"},
    {SystemLanguage::Swedish, "Swedish"},       {SystemLanguage::Thai, "Thai"},
    {SystemLanguage::Turkish, "Turkish"},       {SystemLanguage::Ukrainian, "Ukrainian"},
    {SystemLanguage::Vietnamese, "Vietnamese"}, {SystemLanguage::Unknown, "Unknown"},
}};
}  // namespace

std::string_view SystemLanguageName(SystemLanguage language) {
    for (auto [l, n] : kNames)
        if (l == language) return n;
    return "Unknown";
}

std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name) {
    for (auto [l, n] : kNames)
        if (n == name) return l;
    return std::nullopt;
}

std::string SystemLanguageNames() {
    std::string out;
    for (auto [l, n] : kNames) out += (out.empty() ? "" : ", ") + std::string(n);
    return out;
}

}  // namespace engine
