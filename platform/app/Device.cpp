/*
 * Converts system languages to and from their names, with one table behind all three functions, so
 * that printing, parsing and the list of names for messages cannot drift apart.
 */
#include "platform/app/Device.h"

#include "platform/core/EnumNames.h"

namespace engine {
namespace {
// Holds one row for each of the 28 enumerators, Unknown included. A new language needs its
// enumerator, its row here and a higher count in the table's type.
constexpr NameTable<SystemLanguage, 28> kNames{{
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

std::string_view SystemLanguageName(SystemLanguage language) { return NameOf(kNames, language, "Unknown"); }

// Because Unknown has a row of its own, the text "Unknown" parses to a real value, which callers
// must tell apart from the empty optional.
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name) { return ParseName(kNames, name); }

std::string SystemLanguageNames() { return NamesOf(kNames); }

}  // namespace engine
