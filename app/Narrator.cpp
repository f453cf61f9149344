/*
 * Turns the state of the running game into lines stamped with game time, by comparing what it
 * finds now with what it remembered from the look before. Frame adds the frame's time and calls
 * Observe, which tells each difference and stores the new value so that it is told once. Chapter
 * calls Observe too, then numbers the heading and returns the map's path without writing a file.
 * BeginScript must come before a script's frames, because it clears both this memory and the
 * totals that Summary prints.
 */
#include "app/Narrator.h"

#include "game/economy/Point.h"
#include "game/missions/Club_Mission.h"
#include "game/story/Mission_Script.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <ostream>

namespace samcity {
using namespace engine;

Narrator::Narrator(std::ostream& out, std::filesystem::path folder) : out_(out), folder_(std::move(folder)) {}

void Narrator::BeginScript() {
    gameTime_ = 0;
    scene_.clear();
    scenesVisited_.clear();
    story_ = {};
    club_ = {};
    // -1 stands for a step not read yet; Summary reports story steps only once firstStep_ has left
    // it.
    storyStep_ = clubStep_ = firstStep_ = -1;
    storyLive_ = false;
    stepsTaken_ = 0;
    dialog_.clear();
    coins_ = 0;
    coinsKnown_ = false;
    earned_ = spent_ = 0;
    chapters_ = 0;
    start_ = std::chrono::steady_clock::now();
}

void Narrator::Say(const std::string& text) {
    out_ << fmt::format("[{:8.2f}] {}\n", gameTime_, text);
    out_.flush();
}

namespace {
// A text on one line, for the narration.
std::string OneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}
}  // namespace

void Narrator::Frame() {
    if (!World::Current().running()) return;
    gameTime_ += Time::deltaTime;
    Observe();
}

void Narrator::Observe() {
    if (!World::Current().running()) return;

    const std::string scene = SceneManager::GetActiveScene().name();
    if (scene != scene_) {
        scene_ = scene;
        Say("scene " + scene);
        // A scene the player returns to gets a new line in the narration but stays listed once in
        // the summary.
        if (std::find(scenesVisited_.begin(), scenesVisited_.end(), scene) == scenesVisited_.end())
            scenesVisited_.push_back(scene);
        story_ = {};
        club_ = {};
        storyLive_ = false;
        coinsKnown_ = false;
        lookAgainIn_ = 0;
    }
    // The story components of the scene, found again once a load has destroyed them. A new one is
    // read from its second frame, once its Start has taken up the stored step.
    // A scene without them is looked through again once a second, not every frame (a city is big).
    const bool freshStory = !story_, freshClub = !club_;
    // The countdown moves only while a component is missing, as && stops before the decrement. Set
    // to 60 by a search, it reaches 0 on the 60th look after it; a scene change sets it to 0, so
    // the next search is immediate.
    if ((!story_ || !club_) && --lookAgainIn_ <= 0) {
        if (!story_) story_ = FindObjectOfType<Mission_Script>();
        if (!club_) club_ = FindObjectOfType<Club_Mission>();
        lookAgainIn_ = 60;
    }
    // Leaving here skips the coins as well, but coins_ is untouched, so a change in this frame is
    // told at the next look.
    if (freshStory && story_) return;
    if (freshClub && club_) return;

    std::string dialog;
    if (story_) {
        if (firstStep_ < 0) firstStep_ = story_->tiv;
        // The first reading after a scene change is a starting point, not progress: found at step
        // 4 and later at 5, the story has one step taken.
        if (!storyLive_) {
            Say(fmt::format("story at step {}", story_->tiv));
        } else if (story_->tiv != storyStep_) {
            ++stepsTaken_;
            Say(fmt::format("story step {}", story_->tiv));
        }
        storyStep_ = story_->tiv;
        storyLive_ = true;
        if (story_->Txt) dialog = story_->Txt->text();
    }
    if (club_) {
        if (club_->tiv != clubStep_)
            Say(fmt::format("{} mission {}{}", scene, clubStep_ < 0 ? "at step " : "step ", club_->tiv));
        clubStep_ = club_->tiv;
        // When both components have a text, the club's replaces the story's.
        if (club_->Txt) dialog = club_->Txt->text();
    } else {
        clubStep_ = -1;
    }
    if (!dialog.empty() && dialog != dialog_) Say("dialog: \"" + OneLine(dialog) + "\"");
    // An empty dialog is remembered too, so the same line shown again after a gap is told again.
    dialog_ = dialog;

    // The balance is compared within a scene: a new run starts it at 0 until a Point loads the stored one.
    const int coins = Point::money;
    // From 100 to 80 coins, spent_ grows by 20 and the line ends in (-20); earned_ stays as it
    // was.
    if (coinsKnown_ && coins != coins_) {
        (coins > coins_ ? earned_ : spent_) += std::abs(coins - coins_);
        Say(fmt::format("coins {} -> {} ({:+})", coins_, coins, coins - coins_));
    }
    coins_ = coins;
    coinsKnown_ = true;
}

std::filesystem::path Narrator::Chapter(const std::string& title) {
    Observe();  // what the script's last commands did
    ++chapters_;
    Say("== chapter " + std::to_string(chapters_) + ": " + title);
    std::string slug;
    for (char c : title) {
        // Runs of other characters become one dash, and none leads: "The Bank, Part 2" gives
        // the-bank-part-2. The cast is needed because isalnum is undefined for negative char
        // values.
        if (std::isalnum(static_cast<unsigned char>(c))) slug += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        else if (!slug.empty() && slug.back() != '-') slug += '-';
    }
    while (!slug.empty() && slug.back() == '-') slug.pop_back();
    // The number keeps chapters of the same title in separate files, and a title without letters
    // or digits falls back to "chapter".
    return folder_ / fmt::format("{:02}-{}.svg", chapters_, slug.empty() ? "chapter" : slug);
}

void Narrator::Summary() {
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    std::string scenes;
    for (const auto& s : scenesVisited_) scenes += (scenes.empty() ? "" : ", ") + s;
    out_ << "summary\n";
    out_ << fmt::format("  scenes visited  {} ({})\n", scenesVisited_.size(), scenes.empty() ? "none" : scenes);
    if (firstStep_ >= 0)
        out_ << fmt::format("  story steps     {} played, from step {} to step {}\n", stepsTaken_, firstStep_, storyStep_);
    else
        out_ << "  story steps     none (no story in the scenes played)\n";
    out_ << fmt::format("  coins           {} earned, {} spent, {} at the end\n", earned_, spent_, coins_);
    out_ << fmt::format("  chapters        {}{}\n", chapters_,
                        chapters_ ? ", maps in " + folder_.string() : std::string());
    out_ << fmt::format("  game time       {:.1f} s\n", gameTime_);
    out_ << fmt::format("  wall time       {:.2f} s\n", wall);
    out_.flush();
}

}  // namespace samcity
