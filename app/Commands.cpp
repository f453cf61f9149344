// The script language's commands: one table of name, usage, what it does and its handler, which the
// interpreter, `help` and the error messages all read.
#include "app/Addressing.h"
#include "app/CommandArgs.h"
#include "app/Expressions.h"
#include "app/Runner.h"
#include "platform/app/Application.h"
#include "platform/core/FieldPath.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/NearNames.h"
#include "platform/core/SceneEvent.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/SceneManager.h"

#include <cfloat>
#include <cmath>

namespace samcity {
using namespace engine;

// One row of the command table. The texts are views of string literals, which live as long as the
// program, so a usage text can be handed out without a copy.
struct Command {
    std::string_view name;
    std::string_view usage;
    std::string_view help;
    // A pointer to a member function carries no object; Execute supplies the Runner when it calls
    // through it.
    void (Runner::*run)(const ScriptLine&);
    // Both limits are inclusive. They bound the count only, so a wrong mix of words within the
    // range is left for the handler to refuse, as CmdPrefs does with its final UsageError.
    size_t minArgs, maxArgs;  // words after the name
};

struct CommandTable {
    // Builds the table on the first call and returns the same constant vector afterwards, so the
    // row pointers and references given out by Find and FindCommand stay valid while commands run.
    static const std::vector<Command>& All() {
        // Row order is the order `help` prints. The counts must span every form in the usage text:
        // walk goes from OBJ to TARGET, 3 words, up to OBJ to x y z speed S, 7 words. A handler
        // can index words up to its minimum freely, but must test the size before reading an
        // optional one.
        static const std::vector<Command> table = {
            {"launch", "launch", "start the application: a new application run, then build index 0", &Runner::CmdLaunch, 0, 0},
            {"restart", "restart", "end the application run (objects destroyed, as at quit) and launch again; the save folder stays", &Runner::CmdRestart, 0, 0},
            {"load", "load \"Scene\"", "load a scene by name, as the game would", &Runner::CmdLoad, 1, 1},
            {"wait", "wait S", "run frames for S seconds of real time (0 to 86400, at most 5184000 frames)", &Runner::CmdWait, 1, 1},
            {"frames", "frames N", "run N frames (0 to 5184000)", &Runner::CmdFrames, 1, 1},
            {"dt", "dt S", "the real duration of each frame from now on (default 1/60; 0.0001 to 10)", &Runner::CmdDt, 1, 1},
            {"timescale", "timescale V", "set the global time scale, as a component would (0 to 100)", &Runner::CmdTimescale, 1, 1},
            {"place", "place OBJ x y z", "set the world position of OBJ", &Runner::CmdPlace, 4, 4},
            {"enter", "enter OBJ TRIGGER", "come into TRIGGER's volume from outside: OBJ is placed just beside it until a physics step ran, then at its centre until a step reported", &Runner::CmdEnter, 2, 2},
            {"leave", "leave OBJ TRIGGER", "place OBJ just beside TRIGGER's volume (at its own height) and run frames until a physics step reported", &Runner::CmdLeave, 2, 2},
            {"walk", "walk OBJ to (TARGET | x y z) [speed S]", "move OBJ in a straight line at S units per second of real time (default 5) until it arrives; triggers on the way report", &Runner::CmdWalk, 3, 7},
            {"tap", "tap OBJ", "click the button (toggle, input field) on OBJ; an inactive or not interactable one ignores it", &Runner::CmdTap, 1, 1},
            {"key", "key down|up K", "hold or release a key (W, LeftShift, Space, ...)", &Runner::CmdKey, 2, 2},
            {"axis", "axis NAME V", "set an input axis until it is set again", &Runner::CmdAxis, 2, 2},
            {"touch", "touch began|moved|ended|canceled FINGER x y", "a touch event in screen pixels, seen by the next frame", &Runner::CmdTouch, 4, 4},
            {"mouse", "mouse x y | mouse down B | mouse up B", "move the mouse (screen pixels) or press or release a button (0 is the primary)", &Runner::CmdMouse, 2, 2},
            {"wheel", "wheel V", "the \"Mouse ScrollWheel\" axis reads V for the next frame", &Runner::CmdWheel, 1, 1},
            {"call", "call OBJ:Type.Operation [ARG]", "run a public operation, as a scene binding would (inactive objects and disabled components too); ARG for one that takes an argument; OBJ:GameObject.SetActive false", &Runner::CmdCall, 1, 2},
            {"set", "set OBJ:Type.field VALUE", "set a reflected field, through the component's own setter where it has one", &Runner::CmdSet, 2, 2},
            {"prefs", "prefs set int|float|string KEY VALUE | prefs delete KEY | prefs clear | prefs", "write the stored game state directly, or list it", &Runner::CmdPrefs, 0, 4},
            {"print", "print EXPR", "print a value", &Runner::CmdPrint, 1, 1},
            {"expect", "expect EXPR OP VALUE", "check a value; OP is ==, !=, <, <=, >, >=, contains", &Runner::CmdExpect, 3, 3},
            {"drive", "drive CAR", "the player takes the driver's seat of CAR (its vehicle status becomes Player)", &Runner::CmdDrive, 1, 1},
            {"unboard", "unboard", "the player leaves the car (its vehicle status becomes AI)", &Runner::CmdUnboard, 0, 0},
            {"speed", "speed CAR V", "set the speed value the car controller reports for CAR", &Runner::CmdSpeed, 2, 2},
            {"ads", "ads ready on|off | ads close | ads init", "the simulated ad SDK: interstitial readiness, close the interstitial on screen, report initialisation", &Runner::CmdAds, 1, 2},
            {"analytics", "analytics available | analytics status NAME", "the simulated analytics back-end's dependency status", &Runner::CmdAnalytics, 1, 2},
            {"review", "review ok | review error NAME | review launch error NAME", "the simulated review service's next steps: both succeed, both fail with NAME (so the request fails), or the request succeeds and the launch fails", &Runner::CmdReview, 1, 3},
            {"device", "device language L | device memory MB | device touch on|off", "the simulated device (takes effect at the next launch)", &Runner::CmdDevice, 2, 2},
            {"quit", "quit", "quit the application", &Runner::CmdQuit, 0, 0},
            {"ls", "ls [OBJ]", "the object tree of the loaded scenes (or under OBJ): names, ids, components, inactive ones marked", &Runner::CmdLs, 0, 1},
            {"inspect", "inspect OBJ", "OBJ's place and state, and every component with each reflected field and its value", &Runner::CmdInspect, 1, 1},
            {"types", "types [NAME]", "the registered component types, or one type's base, fields and operations", &Runner::CmdTypes, 0, 1},
            {"near", "near OBJ [R]", "the active objects within R units of OBJ (default 10), nearest first, with their trigger volumes", &Runner::CmdNear, 1, 2},
            {"snapshot", "snapshot FILE.svg [OBJ [R]]", "draw the map of the loaded scenes now into FILE.svg (colliders, trigger volumes, player, vehicles, story target, coins, the path since the last snapshot); with OBJ, R units around it (default 60)", &Runner::CmdSnapshot, 1, 3},
            {"chapter", "chapter \"TITLE\"", "a chapter of the story ends here: a heading in the transcript; with run --demo DIR, its line in the narration and its map in DIR", &Runner::CmdChapter, 1, 1},
            {"save-script", "save-script FILE", "write the session so far (the commands that ran) as a script that replays it", &Runner::CmdSaveScript, 1, 1},
            {"exit", "exit", "end the session (in a script: stop reading it here)", &Runner::CmdExit, 0, 0},
            {"help", "help [COMMAND]", "the commands, or one command", &Runner::CmdHelp, 0, 1},
        };
        return table;
    }
    // Matches the whole name, case included, and returns the first hit or null, so a second row
    // with the same name would not be reached.
    static const Command* Find(std::string_view name) {
        for (const Command& c : All())
            if (c.name == name) return &c;
        return nullptr;
    }
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const Command& c : All()) names.emplace_back(c.name);
        return names;
    }
};

// An unknown name gives an empty view instead of an error, so UsageError can call this while it is
// building a message.
std::string_view UsageOf(std::string_view command) {
    const Command* c = CommandTable::Find(command);
    return c ? c->usage : std::string_view();
}

namespace {

// OBJ:Type.name -> object, component, name
struct Member {
    // ParseMember fills both pointers from references, so neither is null. They do not notice
    // destruction, so use them before any frame runs.
    GameObject* object;
    Component* component;
    // Everything after the first dot that follows the colon. It may be a longer field path such as
    // size.x, which CmdSet passes on whole.
    std::string name;
};
// Splits at the first colon and at the first dot after it, so a dot in the object's name does no
// harm. For Car:Door.size.x the colon is at 3 and the dot at 8: the object is Car, the type is the
// 4 characters Door, and the name is size.x. The form argument only words the error.
Member ParseMember(const std::string& word, const char* form) {
    const auto colon = word.find(':');
    const auto dot = word.find('.', colon == std::string::npos ? 0 : colon);
    if (colon == std::string::npos || dot == std::string::npos) throw ScriptError(std::string("expected ") + form + ", found " + word);
    GameObject& go = RequireObject(word.substr(0, colon));
    Component& c = RequireComponent(go, word.substr(colon + 1, dot - colon - 1));
    return {&go, &c, word.substr(dot + 1)};
}

// Joins the names for the "(it has: ...)" part of a message, where an empty list reads as "none".
std::string Names(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out.empty() ? "none" : out;
}

}  // namespace

// Looks up the first word and checks the word count, throwing for either mistake. The line must
// have at least one word; blank and comment lines have to be dropped before this point.
const Command& FindCommand(const ScriptLine& line) {
    const Command* command = CommandTable::Find(line.words[0]);
    if (!command)
        throw ScriptError("unknown command " + line.words[0] + DidYouMean(line.words[0], CommandTable::Names()) +
                          " (`help` lists the commands)");
    Arity(line, command->minArgs, command->maxArgs);
    return *command;
}

std::vector<std::string> CommandNames() { return CommandTable::Names(); }

// Runs the lookup for its ScriptErrors alone and starts no handler, which lets a script be checked
// without being run.
void CheckCommand(const ScriptLine& line) { FindCommand(line); }

// The lookup throws before the call is made, so a handler started here has a word count inside its
// row's limits.
void Runner::Execute(const ScriptLine& line) { (this->*FindCommand(line).run)(line); }

// An empty name matches every row, any other name at most one. Text left empty means that no row
// matched, and this is reported as ordinary output, not as a ScriptError.
std::string Runner::Help(std::string_view name) {
    std::string out;
    for (const Command& c : CommandTable::All())
        if (name.empty() || c.name == name) out += "  " + std::string(c.usage) + "\n      " + std::string(c.help) + "\n";
    if (out.empty()) return "no command " + std::string(name) + "\n";
    // These notes follow the full list only, not the help for one command. They are written by
    // hand, so a new expression has to be added here as well as where it is evaluated.
    if (name.empty())
        out += "\nObjects: #id, Name/Child/Child, Name. Texts in double quotes. '#' alone or at the start of a line begins a comment.\n"
               "Expressions: OBJ.active .activeSelf .position .localPosition .rotation .tag .name .parent .exists,\n"
               "  OBJ:Type.field, prefs.int|float|string|has.KEY, time.scale, time.game, scene.active,\n"
               "  scene.loaded.NAME, log, count.tag.TAG, OBJ:Animator.state, OBJ:Animator.bool.NAME,\n"
               "  OBJ:Animator.float.NAME, hud.marker.N.hidden, ads.banner, ads.interstitials, ads.requests,\n"
               "  analytics.count.NAME, review.requests (the counts run from the script's start, across its restarts),\n"
               "  app.url (the address the game opened last, or none), app.urls (how many it opened),\n"
               "  app.targetFrameRate, screen.width, screen.height, screen.fullScreen, screen.refreshRate,\n"
               "  render.ambientLight, OBJ:Renderer.color.SLOT.PROPERTY (a colour of the material a slot is drawn with)\n"
               "A stored key, animator parameter or analytics event that does not exist yet is an error naming\n"
               "  the ones there are (prefs.has.KEY asks whether a key is stored). `contains` reads any value\n"
               "  through its text. An error line the game writes fails the script unless an\n"
               "  `expect log contains TEXT` of the script matched it. Docs: docs/scripts.md.\n";
    return out;
}

void Runner::CmdHelp(const ScriptLine& line) {
    Arity(line, 0, 1);
    // The view points into line.words, which outlives the call. With no word given, the empty view
    // asks for the full list.
    out_ << Help(line.words.size() > 1 ? std::string_view(line.words[1]) : std::string_view());
}

void Runner::CmdLaunch(const ScriptLine& line) {
    Arity(line, 0, 0);
    Launch();
}

// Both records are written before the old run ends, so they come ahead of anything the shutdown or
// the new launch reports. EndRun must finish before Launch begins the next run.
void Runner::CmdRestart(const ScriptLine& line) {
    Arity(line, 0, 0);
    transcript_.Note("restart");
    // The narrator is optional and may be null.
    if (narrator_) narrator_->Note("restart: the application ends and starts again on the same save folder");
    EndRun();
    Launch();
}

void Runner::CmdLoad(const ScriptLine& line) {
    Arity(line, 1, 1);
    // A script may load a scene without a launch before it; the run is then begun here, since the
    // scene needs a running world.
    if (!World::Current().running()) BeginScriptRun();
    const std::string scene = Unquote(line.words[1]);
    if (!SceneManager::LoadNow(scene)) throw ScriptError("the scene \"" + scene + "\" could not be loaded (see the error above)");
}

void Runner::CmdWait(const ScriptLine& line) {
    Arity(line, 1, 1);
    const double seconds = Number(line.words[1], "a number of seconds", 0, kMaxSeconds);
    // Rounds up so that the frames cover at least the time asked for: at dt 0.25, 0.5 s is 2
    // frames and 0.6 s is 2.4, so 3. The small subtraction absorbs division error: a quotient of
    // 2.0000005 still gives 2 frames instead of 3. Zero seconds gives zero frames.
    const double frames = std::ceil(seconds / dt_ - 1e-6);
    // The limit on seconds is not enough by itself, as the count depends on dt: 86400 s at dt 0.01
    // is about 8.64 million frames, over the 5184000 allowed. The test is made on the double,
    // before the conversion to int.
    if (frames > kMaxFrames)
        throw ScriptError("wait " + line.words[1] + " at dt " + FormatNumber(dt_) + " is " + FormatNumber(frames) +
                          " frames; one command runs at most " + std::to_string(kMaxFrames));
    RunFrames(static_cast<int>(frames));
}

void Runner::CmdFrames(const ScriptLine& line) {
    Arity(line, 1, 1);
    // Count refuses a negative or fractional number before the first frame runs.
    RunFrames(Count(line.words[1], "a number of frames", kMaxFrames));
}

void Runner::CmdDt(const ScriptLine& line) {
    Arity(line, 1, 1);
    // CmdWait divides by dt_, so the lower limit kMinDt also keeps that division away from zero.
    dt_ = static_cast<float>(Number(line.words[1], "a frame duration in seconds", kMinDt, kMaxDt));
}

void Runner::CmdTimescale(const ScriptLine& line) {
    Arity(line, 1, 1);
    // Written straight to the global scale and not restored here, so it stays until something else
    // sets it.
    Time::timeScale = static_cast<float>(Number(line.words[1], "a time scale", 0, kMaxTimeScale));
}

void Runner::CmdPlace(const ScriptLine& line) {
    Arity(line, 4, 4);
    GameObject& go = RequireObject(line.words[1]);
    // All three numbers are read before the object is touched, so a bad z leaves it where it was.
    // The order in which the arguments are evaluated is unspecified, so with two bad words either
    // may be the one reported.
    const Vector3 p(Number(line.words[2], "x"), Number(line.words[3], "y"), Number(line.words[4], "z"));
    go.transform().SetPosition(p);
}

void Runner::CmdCall(const ScriptLine& line) {
    Arity(line, 1, 2);
    // Joins a separate argument into the one-word form that ResolveCall reads: the words A:T.Op
    // and 5 become A:T.Op(5).
    const std::string text = line.words[1] + (line.words.size() > 2 ? "(" + line.words[2] + ")" : "");
    ScriptDecodeContext ctx;
    PersistentCall call;
    std::string error;
    if (!ctx.ResolveCall(text, call, error)) {
        // Say what the component offers when the operation is the problem.
        const auto parts = SplitCallText(text);
        // GameObject is left out because it is not a component, and ParseMember would look for
        // one.
        if (parts && parts->type != "GameObject" && FindObject(parts->object)) {
            // ParseMember may itself throw for an unknown type or for a component the object
            // lacks; that message then replaces the general one from ResolveCall.
            Member m = ParseMember(line.words[1], "OBJ:Type.Operation");
            if (!m.component->type()->FindOperation(m.name)) {
                std::vector<std::string> names;
                // Walks from the component's own type up through its bases, so inherited
                // operations are listed too.
                for (const TypeInfo* t = m.component->type(); t; t = t->base)
                    for (const auto& o : t->operations) names.push_back(o.name);
                throw ScriptError(m.name + " is not an operation of " + m.component->type()->name +
                                  DidYouMean(m.name, names) + " (it has: " + Names(names) + ")");
            }
        }
        throw ScriptError(error);
    }
    World::Current().Guard(call.target.get(), call.op->name, [&] {
        // ResolveCall has already checked that an argument is present exactly when the operation
        // takes one, so call.arg is filled whenever callWith is chosen.
        if (call.op->argType)
            call.op->callWith(*call.target, call.arg.get());
        else
            call.op->call(*call.target);
    });
}

// Works in three steps: find the field to learn its type, decode the text into a temporary value
// of that type, then write it. A wrong path or an unreadable value throws before the write,
// leaving the component as it was.
void Runner::CmdSet(const ScriptLine& line) {
    Arity(line, 2, 2);
    Member m = ParseMember(line.words[1], "OBJ:Type.field");
    const TypeInfo& type = *m.component->type();
    FieldSpot spot;
    try {
        spot = FindFieldPath(*m.component, m.name, type.name);
    } catch (const FieldPathError& e) {
        // Only an unknown field gets the list of fields and a near name; any other path error
        // already carries its own explanation.
        if (!e.unknownField) throw ScriptError(e.what());
        std::vector<std::string> names;
        for (const FieldInfo* fi : type.AllFields()) names.push_back(fi->name);
        throw ScriptError(m.name + " is not a field of " + type.name + DidYouMean(m.name, names) + " (it has: " +
                          Names(names) + ")");
    }
    auto value = spot.type->Make();
    // The context lets a field that refers to an object or component take an address as its value.
    ScriptDecodeContext ctx;
    std::string error;
    if (!spot.type->Decode(ParseLiteral(line.words[2]), value.get(), ctx, error))
        throw ScriptError(type.name + "." + m.name + ": " + error);
    World::Current().Guard(m.component, "set " + m.name, [&] { WriteFieldPath(*m.component, m.name, value.get()); });
}

// Picks the form by keyword and exact word count, because the table's 0 to 4 words also admit
// mixtures such as `prefs clear x`. Whatever matches no form, an unknown value type included,
// falls through to the usage error at the end.
void Runner::CmdPrefs(const ScriptLine& line) {
    const auto& w = line.words;
    if (w.size() == 1) {
        for (const auto& e : Prefs::Store().All())
            transcript_.Print(std::string(PrefsStore::TypeName(e.type)) + " \"" + e.key + "\" = " + e.value);
        return;
    }
    if (w[1] == "clear" && w.size() == 2) return Prefs::DeleteAll();
    if (w[1] == "delete" && w.size() == 3) return Prefs::DeleteKey(Unquote(w[2]));
    if (w[1] == "set" && w.size() == 5) {
        const std::string key = Unquote(w[3]);
        if (w[2] == "int") {
            const double v = Number(w[4], "a 32-bit integer", INT32_MIN, INT32_MAX);
            // The range check lets 2.5 through, so fractions are refused here; the cast then
            // neither overflows nor drops anything.
            if (std::floor(v) != v) throw ScriptError("expected a 32-bit integer, found " + w[4]);
            return Prefs::SetInt(key, static_cast<int>(v));
        }
        if (w[2] == "float")
            return Prefs::SetFloat(key, static_cast<float>(Number(w[4], "a 32-bit float", -FLT_MAX, FLT_MAX)));
        if (w[2] == "string") return Prefs::SetString(key, Unquote(w[4]));
    }
    UsageError("prefs");
}

void Runner::CmdPrint(const ScriptLine& line) {
    Arity(line, 1, 1);
    // The expression is repeated as it was typed, which labels the value in the transcript.
    transcript_.Print(line.words[1] + " = " + Evaluate(line.words[1], transcript_.log()).Show());
}

void Runner::CmdExpect(const ScriptLine& line) {
    Arity(line, 3, 3);
    // The same evaluated value serves the check and the failure message, so the message shows what
    // was really compared.
    const Typed actual = Evaluate(line.words[1], transcript_.log());
    if (Check(actual, line.words[2], line.words[3])) {
        // The script expects these lines: an error among them does not fail it.
        if (line.words[1] == "log" && line.words[2] == "contains") transcript_.Acknowledge(Unquote(line.words[3]));
        return;
    }
    std::string shown = actual.Show();
    // The log can be long, so a failure gives its number of lines instead of its text.
    if (line.words[1] == "log") shown = "the log (" + std::to_string(transcript_.log().size()) + " lines)";
    Fail(line.Where() + ": expect " + line.words[1] + " " + line.words[2] + " " + line.words[3] + ": expected " +
         line.words[2] + " " + line.words[3] + ", actual " + shown);
}

// Changes only the stored device settings, for the next launch. Each branch checks its value
// before assigning, and a mistake throws before the note is written, so the transcript records
// only settings that were accepted.
void Runner::CmdDevice(const ScriptLine& line) {
    Arity(line, 2, 2);
    const std::string& what = line.words[1];
    const std::string value = Unquote(line.words[2]);
    if (what == "language") {
        auto language = ParseSystemLanguage(value);
        if (!language) throw ScriptError("unknown language " + value + " (" + SystemLanguageNames() + ")");
        device_.language = *language;
    } else if (what == "memory") {
        // The value was unquoted above, so "2048" in quotes is read as the same number as 2048.
        device_.systemMemoryMB = Count(value, "a memory size in megabytes", kMaxMemoryMB);
    } else if (what == "touch") {
        if (value != "on" && value != "off") throw ScriptError("device touch takes on or off");
        device_.touchSupported = value == "on";
    } else {
        UsageError("device");
    }
    transcript_.Note("device " + what + " " + value + " (from the next launch)");
}

void Runner::CmdQuit(const ScriptLine& line) {
    Arity(line, 0, 0);
    // Noted before the run ends, so the entry stands ahead of whatever the shutdown writes.
    transcript_.Note("quit");
    EndRun();
}

}  // namespace samcity
