// `snapshot FILE.svg [OBJ [R]]`: the map of the loaded scenes now (WorldMap.h), with the player's path
// since the previous snapshot; with OBJ, the view R units (default 60) around it.
#include "app/Addressing.h"
#include "app/CommandArgs.h"
#include "app/Runner.h"
#include "app/WorldMap.h"

#include <fstream>
#include <optional>

namespace samcity {

void Runner::CmdSnapshot(const ScriptLine& line) {
    const std::filesystem::path file = Unquote(line.words[1]);
    std::optional<MapFocus> focus;
    if (line.words.size() > 2) {
        const engine::Vector3 at = RequireObject(line.words[2]).transform().position();
        focus = MapFocus{{at.x, at.z}};
        if (line.words.size() > 3) {
            const double radius = Number(line.words[3], "a distance in units");
            if (!(radius >= 1 && radius <= 1e6)) throw ScriptError("snapshot needs a distance from 1 to 1000000 around " + line.words[2]);
            focus->radius = static_cast<float>(radius);
        }
    }
    WriteMap(file, focus ? &*focus : nullptr, false);
}

// Also the runner's: the map of the loaded scenes now into `file` (its folder made), titled after it;
// the path starts again from here.
void Runner::WriteMap(const std::filesystem::path& file, const MapFocus* focus, bool aroundPath) {
    const WorldMap map = WorldMap::Capture(trail_);
    const MapFocus view = aroundPath ? map.AroundPath() : MapFocus{};
    const std::string svg = map.Svg(file.stem().string(), aroundPath ? &view : focus);
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << svg;
    out.close();
    if (!out) throw ScriptError("cannot write the map " + file.string());
    trail_.Restart();
    transcript_.Note("map of the loaded scenes written to " + file.string());
}

// `chapter "TITLE"`: a chapter of the story ends here. A heading in the transcript; in a demo, also
// in the narration, with the chapter's map.
void Runner::CmdChapter(const ScriptLine& line) {
    const std::string title = Unquote(line.words[1]);
    if (title.empty()) throw ScriptError("chapter needs a title");
    transcript_.Note("chapter: " + title);
    if (!narrator_) return;
    const std::filesystem::path file = narrator_->Chapter(title);
    WriteMap(file, nullptr, true);  // the chapter's own ground
    out_ << "           map " << file.string() << "\n";
}

}  // namespace samcity
