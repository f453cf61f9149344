#pragma once
// Narrator: the story of a run told for a person, as `samcity run --demo DIR` prints it in place of
// the engine's transcript: a line for each scene the player comes to, each story step (the city's
// main story and the club missions) with the line the dialog shows, each change of the coin balance,
// and each chapter the script closes (`chapter "TITLE"`, with its map written into DIR). A script
// ends with a summary: scenes visited, story steps, coins earned and spent, game and wall time.
//
// It watches the game after every frame; it changes nothing in it.
#include "platform/core/Ref.h"

#include <chrono>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

class Club_Mission;
class Mission_Script;

namespace samcity {

class Narrator {
public:
    Narrator(std::ostream& out, std::filesystem::path folder);

    void BeginScript();
    void Frame();  // after each frame: what changed since the last one
    // A chapter ends: its heading; the map file to write it to (NN-title.svg in the folder).
    std::filesystem::path Chapter(const std::string& title);
    void Summary();
    void Note(const std::string& text) { Say(text); }

private:
    void Observe();  // reports what changed since the last look
    void Say(const std::string& text);
    std::ostream& out_;
    std::filesystem::path folder_;
    std::chrono::steady_clock::time_point start_;
    double gameTime_ = 0;  // summed over the run's frames, across restarts
    std::string scene_;
    std::vector<std::string> scenesVisited_;
    engine::Ref<Mission_Script> story_;
    engine::Ref<Club_Mission> club_;
    int storyStep_ = -1, clubStep_ = -1;
    int firstStep_ = -1, stepsTaken_ = 0;
    bool storyLive_ = false;  // the story was read since the last scene change
    int lookAgainIn_ = 0;     // frames until the scene is searched for its story components again
    std::string dialog_;  // the line the dialog shows
    int coins_ = 0;
    bool coinsKnown_ = false;
    long long earned_ = 0, spent_ = 0;
    int chapters_ = 0;
};

}  // namespace samcity
