// Localized texts: the table of TextByLanguage against the run's current language, and the
// initialiser's choice from the device.
#include "tests/game/GameTestSupport.h"

#include "game/flow/LanguageInitializer.h"
#include "game/flow/TextByLanguage.h"
#include "platform/app/Device.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"

namespace flowtest {
namespace {

using namespace gametest;

using Game::Scripts::LanguageService::LanguageInitializer;
using Game::Scripts::LanguageService::RegisteredLanguages;
using Game::Scripts::LanguageService::TextByLang;
using Game::Scripts::LanguageService::TextByLanguage;

// Builds the label and the initialiser by hand, without a scene file, so each test decides whether
// a language has been chosen before a label is filled.
class LanguageTest : public GameTest {
protected:
    LanguageTest() : GameTest({.inMemoryPrefs = true, .frameTime = kStepTime}) {}
    // The device settings are static, so the defaults are put back for the tests that follow.
    void AfterRun() override { Device::Apply({}); }
    // A text with a TextByLanguage whose table is `records`, created (and so filled) now.
    static std::string Shown(std::vector<TextByLang> records) {
        GameObject& go = *GameObject::Create("Label");
        // The object stays inactive until its table is in place. TextByLanguage fills the text on
        // activation, and with an active object that would happen before the records are assigned.
        go.SetActive(false);
        Ref<Text> text = go.AddComponent<Text>();
        go.AddComponent<TextByLanguage>()->textByLanguages = std::move(records);
        go.SetActive(true);
        return text->text();
    }
    static void Initialize(SystemLanguage device) {
        DeviceSettings d;
        d.language = device;
        // The device language has to be applied before the object is activated, because the
        // initialiser makes its choice then.
        Device::Apply(d);
        GameObject& go = *GameObject::Create("Init");
        go.SetActive(false);
        Ref<Language> language = go.AddComponent<Language>();
        go.AddComponent<LanguageInitializer>()->language = language;
        go.SetActive(true);
    }
};

const std::vector<TextByLang> kBoth = {{RegisteredLanguages::English, "Play"}, {RegisteredLanguages::Russian, "Играть"}};

// No initialiser runs here, so the label is filled from the language a run starts with.
TEST_F(LanguageTest, BeforeAnyInitialiserTheEnglishRecordShows) { EXPECT_EQ(Shown(kBoth), "Play"); }

TEST_F(LanguageTest, TheDeviceChoosesAndTheChoiceIsStored) {
    struct Case {
        SystemLanguage device;
        RegisteredLanguages current;
        int stored;
        const char* shown;
    };
    // The cases share one run, so each choice has to replace the one before: after Russian has
    // stored 1, Ukrainian brings the value back to 0. Ukrainian has no record of its own here and
    // gets English.
    for (const Case& c : {Case{SystemLanguage::Russian, RegisteredLanguages::Russian, 1, "Играть"},
                          Case{SystemLanguage::Ukrainian, RegisteredLanguages::English, 0, "Play"},
                          Case{SystemLanguage::English, RegisteredLanguages::English, 0, "Play"}}) {
        Initialize(c.device);
        EXPECT_EQ(LanguageInitializer::CurrentLanguage.get(), c.current);
        EXPECT_EQ(Prefs::GetInt("LangTivSave"), c.stored);
        EXPECT_EQ(Shown(kBoth), c.shown);
    }
}

TEST_F(LanguageTest, TheFirstMatchingRecordShowsAndNoMatchShowsNothing) {
    // The current language is still English. The Russian record at index 0 is passed over, index 1
    // matches, and the second English record is not reached.
    EXPECT_EQ(Shown({{RegisteredLanguages::Russian, "x"}, {RegisteredLanguages::English, "first"},
                     {RegisteredLanguages::English, "second"}}),
              "first");
    EXPECT_EQ(Shown({{RegisteredLanguages::Russian, "x"}}), "");
}

}  // namespace
}  // namespace flowtest
