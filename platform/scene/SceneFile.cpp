/*
 * Reads scene and resource files in two ways that share SceneReader. Read stops at the first fault
 * and returns the objects or one error text, while Check runs the reader in collecting mode, drops
 * the objects and turns each problem into a Diagnostic with its position. The public SceneFile
 * methods only choose the file kind. The asset categories registered here are process-wide and are
 * looked up by SceneReader, so they must be registered before a file that uses them is read.
 */
#include "platform/scene/SceneFile.h"

#include "platform/scene/Content.h"
#include "platform/scene/JsonReader.h"
#include "platform/scene/SceneReader.h"

#include <exception>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

std::map<std::string, std::string, std::less<>>& categories() {
    // Built on the first call, so registration works even while other statics are being
    // initialised.
    static std::map<std::string, std::string, std::less<>> c;
    return c;
}

enum class FileKind { Scene, Resource };

std::optional<LoadedFile> Read(const std::filesystem::path& file, FileKind kind, std::string& error) {
    if (file.empty()) {
        error = "no file given";
        return std::nullopt;
    }
    const std::string label = Content::Label(file);
    // The reader keeps pointers into this tree, so it must stay alive until reading is done.
    const std::optional<Value> root = JsonReader::ReadFile(file, label, error);
    if (!root) return std::nullopt;
    // A component's constructor or a decoder that throws must not take the process with it.
    try {
        SceneReader reader(label);
        return kind == FileKind::Scene ? reader.ReadScene(*root, error) : reader.ReadResource(*root, error);
    } catch (const std::exception& e) {
        error = label + ": " + e.what();
    }
    return std::nullopt;
}

std::vector<Diagnostic> Check(const std::filesystem::path& file, FileKind kind) {
    const std::string label = Content::Label(file);
    std::ifstream in(file, std::ios::binary);
    // The text is read here and not through ReadFile, because ValuePositions needs the same text
    // that was parsed.
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in && !in.eof()) return {{label, 0, 0, false, "cannot read the file"}};
    std::string error;
    const std::optional<Value> root = JsonReader::Parse(text, label, error);
    // Without a tree there is nothing to walk, so a syntax fault is the only diagnostic.
    if (!root) return {SceneFile::FromMessage(error)};
    const auto positions = JsonReader::ValuePositions(text);
    std::vector<Diagnostic> out;
    try {
        SceneReader reader(label, true);
        if (kind == FileKind::Scene)
            reader.ReadScene(*root, error);
        else
            reader.ReadResource(*root, error);
        for (const auto& p : reader.problems()) {
            // A path with no position of its own takes that of the nearest enclosing value.
            const auto [line, column] = JsonReader::Locate(positions, p.at);
            out.push_back({label, line, column, false, p.message});
        }
    } catch (const std::exception& e) {
        out.push_back({label, 0, 0, false, e.what()});
    }
    return out;
}

}  // namespace

std::string Diagnostic::Format() const {
    std::string out = file;
    // Gives "a.json:3:7: error: what", or "a.json: error: what" when the line is unknown.
    if (line > 0) out += ":" + std::to_string(line) + ":" + std::to_string(column);
    return out + (warning ? ": warning: " : ": error: ") + message;
}

Diagnostic SceneFile::FromMessage(const std::string& message) {
    // "label:12:5: what", else "label: what"
    const size_t space = message.find(": ");
    // Only the first ": " splits, so in "label: path: what" the path stays in the message.
    std::string head = space == std::string::npos ? message : message.substr(0, space);
    const std::string what = space == std::string::npos ? std::string() : message.substr(space + 2);
    Diagnostic d{head, 0, 0, false, what};
    const size_t c2 = head.rfind(':');
    const size_t c1 = c2 == std::string::npos || c2 == 0 ? std::string::npos : head.rfind(':', c2 - 1);
    auto digits = [](std::string_view s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos; };
    // Both parts must be digits, otherwise a colon that belongs to the label would be cut off and
    // std::stoi could throw.
    if (c1 != std::string::npos && digits(std::string_view(head).substr(c1 + 1, c2 - c1 - 1)) &&
        digits(std::string_view(head).substr(c2 + 1))) {
        d.file = head.substr(0, c1);
        d.line = std::stoi(head.substr(c1 + 1, c2 - c1 - 1));
        d.column = std::stoi(head.substr(c2 + 1));
    }
    return d;
}

std::vector<Diagnostic> SceneFile::CheckScene(const std::filesystem::path& file) { return Check(file, FileKind::Scene); }
std::vector<Diagnostic> SceneFile::CheckResource(const std::filesystem::path& file) {
    return Check(file, FileKind::Resource);
}

std::optional<LoadedFile> SceneFile::ReadScene(const std::filesystem::path& file, std::string& error) {
    return Read(file, FileKind::Scene, error);
}

std::optional<LoadedFile> SceneFile::ReadResource(const std::filesystem::path& file, std::string& error) {
    return Read(file, FileKind::Resource, error);
}

void SceneFile::RegisterAssetCategory(std::string category, std::string typeName) {
    // Registering a category again replaces its type.
    categories()[std::move(category)] = std::move(typeName);
}

std::string SceneFile::AssetCategoryType(std::string_view category) {
    auto it = categories().find(category);
    return it == categories().end() ? std::string() : it->second;
}

}  // namespace engine
