/*
 * Reads settings.json over the values already in a Settings and collects one message for each bad
 * value instead of stopping at the first. ReadSettings fetches the root record and passes it to
 * one reader for each section; most of them look up their keys through Section, with a small
 * lambda that checks a value and stores it. A missing section or key leaves the field as it was.
 * The content must be open first, since both the file and the path in the messages come from
 * Content.
 */
#include "app/Settings.h"

#include "app/CommandArgs.h"
#include "platform/core/NearNames.h"
#include "platform/scene/Content.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace samcity {
using namespace engine;

namespace {

template <class N>
bool InRange(const Value& v, double min, double max) {
    // Written as a negated "inside the range" so that NaN, which fails every comparison, is
    // refused too.
    if (!v.IsNumber() || !(v.AsNumber() >= min && v.AsNumber() <= max)) return false;
    // Integer targets take whole numbers only: 2.5 is refused for an int and accepted for a float.
    return !std::is_integral_v<N> || std::floor(v.AsNumber()) == v.AsNumber();
}

// A double because InRange compares doubles; the value also fits an int, which the screen size is
// cast to.
constexpr double kMaxScreenPixels = 100000;

std::string File() { return (Content::root() / "settings.json").string(); }

// Reads the keys of one section; a value of the wrong kind adds a message and reading goes on, so
// `check` reports every bad key.
class Section {
public:
    Section(const Value* section, std::string name, std::vector<std::string>& errors)
        : section_(section), name_(std::move(name)), errors_(errors) {}

    // Returns true even after adding a message. The readers chain their keys with &&, so a false
    // here would skip the keys that follow. `read` returns false for a bad value and must leave
    // its target alone in that case.
    template <class Read>
    bool Key(const char* key, const std::string& expected, Read read) {
        if (!section_) return true;
        const Value* v = section_->Find(key);
        if (!v || read(*v)) return true;
        errors_.push_back(File() + ": " + name_ + "." + key + ": expected " + expected);
        return true;
    }
    bool Flag(const char* key, bool& out) {
        // The comma expression stores the value and then yields true; without it a valid `false`
        // would count as a bad value.
        return Key(key, "true or false", [&](const Value& v) { return v.IsBool() && ((out = v.AsBool()), true); });
    }
    // A number from min to max (a whole one when N is an integer type).
    template <class N>
    bool Number(const char* key, const char* what, double min, double max, N& out) {
        // The limits become part of the message: "a number of seconds" with 0 and 60 would read "a
        // number of seconds from 0 to 60".
        const std::string expected = fmt::format("{} from {} to {}", what, min, max);
        return Key(key, expected, [&](const Value& v) {
            if (!InRange<N>(v, min, max)) return false;
            // Cast only after the range check, since converting a double that does not fit an
            // integer type is undefined.
            out = static_cast<N>(v.AsNumber());
            return true;
        });
    }

private:
    const Value* section_;
    std::string name_;
    std::vector<std::string>& errors_;
};

bool ReadDevice(const Value& root, DeviceSettings& d, std::vector<std::string>& error) {
    Section s(root.Find("device"), "device", error);
    return s.Key("language", "one of " + SystemLanguageNames(),
                 [&](const Value& v) {
                     auto language = v.IsString() ? ParseSystemLanguage(v.AsString()) : std::nullopt;
                     // Assigns only when a name was recognised, so a bad one keeps the earlier
                     // language.
                     return language && ((d.language = *language), true);
                 }) &&
           s.Number("memoryMB", "a whole number of megabytes", 0, kMaxMemoryMB, d.systemMemoryMB) &&
           s.Flag("touch", d.touchSupported) &&
           s.Key("screen", fmt::format("[width, height] in whole pixels from 1 to {}", kMaxScreenPixels), [&](const Value& v) {
               // The size is tested before the elements are indexed, and both elements are tested
               // before either is stored: [1920, 0] changes neither width nor height.
               if (!v.IsArray() || v.AsArray().size() != 2 || !InRange<int>(v.AsArray()[0], 1, kMaxScreenPixels) ||
                   !InRange<int>(v.AsArray()[1], 1, kMaxScreenPixels))
                   return false;
               d.screenWidth = static_cast<int>(v.AsArray()[0].AsNumber());
               d.screenHeight = static_cast<int>(v.AsArray()[1].AsNumber());
               return true;
           });
}

bool ReadAds(const Value& root, AdsSettings& a, std::vector<std::string>& error) {
    Section s(root.Find("ads"), "ads", error);
    return s.Flag("interstitialReady", a.interstitialReady) && s.Flag("initializeAtStart", a.initializeAtStart) &&
           s.Flag("consentRequired", a.consentRequired) &&
           s.Key("userConsent", "Unknown, Accepted or Declined",
                 [&](const Value& v) {
                     auto status = v.IsString() ? ParseConsentStatus(v.AsString()) : std::nullopt;
                     return status && ((a.userConsent = *status), true);
                 }) &&
           s.Number("interstitialSeconds", "a number of seconds", 0, kMaxSeconds, a.interstitialSeconds);
}

bool ReadAnalytics(const Value& root, DependencyStatus& status, std::vector<std::string>& error) {
    Section s(root.Find("analytics"), "analytics", error);
    return s.Key("status", "one of " + DependencyStatusNames(), [&](const Value& v) {
        auto parsed = v.IsString() ? ParseDependencyStatus(v.AsString()) : std::nullopt;
        return parsed && ((status = *parsed), true);
    });
}

bool ReadReview(const Value& root, Settings& settings, std::vector<std::string>& error) {
    Section s(root.Find("review"), "review", error);
    // Makes a checker bound to one output field. The inner lambda's reference leads to the
    // Settings field itself, not to the parameter of `code`, so it is still valid after `code` has
    // returned.
    auto code = [](ReviewErrorCode& out) {
        return [&out](const Value& v) {
            auto parsed = v.IsString() ? ParseReviewErrorCode(v.AsString()) : std::nullopt;
            return parsed && ((out = *parsed), true);
        };
    };
    return s.Key("requestError", "one of " + ReviewErrorCodeNames(), code(settings.reviewRequest)) &&
           s.Key("launchError", "one of " + ReviewErrorCodeNames(), code(settings.reviewLaunch));
}

// "storePages": {"RateUs": "https://...", ...}: the address each store button opens.
bool ReadStorePages(const Value& root, DeviceSettings& d, std::vector<std::string>& errors) {
    const Value* pages = root.Find("storePages");
    if (!pages) return true;
    if (!pages->IsRecord()) {
        errors.push_back(File() + ": storePages: expected {\"Operation\": \"address\", ...}");
        return true;
    }
    // Entries are judged one by one: a bad address adds a message, while the good ones around it
    // are still stored, replacing an entry of the same name.
    for (const auto& [name, address] : pages->AsRecord()) {
        if (!address.IsString() || address.AsString().empty())
            errors.push_back(File() + ": storePages." + name + ": expected an address text");
        else
            d.storePages[name] = address.AsString();
    }
    return true;
}

}  // namespace

std::vector<std::string> UnknownSettingsSections() {
    std::string error;
    auto root = Content::ReadSettings(error);
    std::vector<std::string> errors;
    // An unreadable file or a root that is not a record gives no warnings here, because
    // ReadSettings reports both as errors.
    if (!root || !root->IsRecord()) return errors;
    // Must name the same sections as the readers below ReadSettings look up. A new section has to
    // be added here and to the list in the message, or it is reported as unknown.
    static const std::vector<std::string> known = {"device", "storePages", "ads", "analytics", "review"};
    for (const auto& [key, v] : root->AsRecord())
        if (std::find(known.begin(), known.end(), key) == known.end())
            errors.push_back(File() + ": " + key + ": the runner reads no such section" + DidYouMean(key, known) +
                             " (device, storePages, ads, analytics, review)");
    return errors;
}

std::vector<std::string> ReadSettings(Settings& settings) {
    // Checked before settings.json is read, so an empty build order is the only problem reported.
    if (Content::buildOrder().empty()) return {"build.json: scenes: the build order is empty (a launch loads its first scene)"};
    std::string error;
    auto root = Content::ReadSettings(error);
    if (!root) return {error};
    if (!root->IsRecord()) return {File() + ": expected an object of sections"};
    std::vector<std::string> errors;
    // The outcome is in `errors`, in the order of these calls. Values that passed are stored even
    // when others failed, so a caller that gets messages holds a partly updated Settings.
    ReadDevice(*root, settings.device, errors);
    ReadStorePages(*root, settings.device, errors);
    ReadAds(*root, settings.ads, errors);
    ReadAnalytics(*root, settings.analyticsStatus, errors);
    ReadReview(*root, settings, errors);
    return errors;
}

bool ReadSettings(Settings& settings, std::string& error) {
    const auto errors = ReadSettings(settings);
    if (errors.empty()) return true;
    // The first message follows the section order above, not the order in the file.
    error = errors.front();
    return false;
}

}  // namespace samcity
