#pragma once
// WorldMap: a top-down picture of the loaded scenes at one moment, as a person checking a level wants
// to see it: static colliders as grey footprints, trigger volumes outlined and named, the player, cars
// and flying vehicles with their headings, the story target and the waypoint markers, coins, and the
// path the player took since the previous picture, with a legend, a scale bar and the game time.
//
// The map looks down the world's y axis: x grows to the right, z grows upwards on the picture.
// Capture reads the live world into plain data; Svg draws that data, so a test or the live view
// can check or serve the same picture.
#include "platform/core/Math.h"

#include <string>
#include <vector>

namespace samcity {

using MapPoint = glm::vec2;  // world (x, z)

// The player's path: one position a frame, a new segment where the player jumped (placed, respawned,
// seated) rather than moved. A change of the active scene starts the path again.
class PathTrail {
public:
    void Sample();
    // A new path from where the player is now.
    void Restart() {
        if (!segments_.empty()) segments_ = {{segments_.back().back()}};
    }
    const std::vector<std::vector<MapPoint>>& segments() const { return segments_; }

private:
    std::vector<std::vector<MapPoint>> segments_;
    std::string scene_;
};

// A view of the map around one place: `radius` units to each side of `center`.
struct MapFocus {
    MapPoint center{0};
    float radius = 60;
};

struct WorldMap {
    struct Footprint {
        std::string name;
        bool round = false;
        MapPoint center{0};
        float radius = 0;                // round: its radius
        std::vector<MapPoint> corners;   // else: its outline
    };
    struct Marker {
        std::string name;
        MapPoint at{0};
        MapPoint heading{0, 1};  // unit direction the object faces (its forward), on the map
    };

    std::vector<std::string> scenes;  // the loaded scenes, the active one first
    double gameTime = 0;
    int storyStep = -1;               // the main story's step, -1 without a story in the scenes
    std::vector<Footprint> statics, triggers;
    std::vector<Marker> players, cars, flying, coins, targets, waypoints;
    std::vector<std::vector<MapPoint>> path;

    static WorldMap Capture(const PathTrail& trail);
    // The view that holds the path, the player and the story target (40 units to a side at least).
    MapFocus AroundPath() const;
    // The SVG document; `title` heads it (a file name, a chapter). Without a focus the view fits
    // what the map is about.
    std::string Svg(const std::string& title, const MapFocus* focus = nullptr) const;
};

}  // namespace samcity
