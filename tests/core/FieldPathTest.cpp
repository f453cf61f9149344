// Reflection paths (FieldPath.h): reading and writing fields, list elements, record members and the
// fields of what a reference points at; writes go through the owner's setter; each failing step is
// named.
#include "CoreTestSupport.h"

#include "platform/core/FieldPath.h"
#include "platform/core/TypeRegistry.h"

namespace coretest {
namespace {

struct Stop {
    std::string name;
    float wait = 0;
};

// Test component with one field behind a setter and two without. The call counter shows whether a
// write to `stops` went through SetStops or straight into the list.
class Route : public Component {
public:
    std::vector<Stop> stops;
    Ref<Route> next;
    int laps = 0;
    int setterCalls = 0;
    void SetStops(const std::vector<Stop>& value) {
        stops = value;
        ++setterCalls;
    }
};

void RegisterRoute() {
    // SetUp calls this for each test, but the registry is shared by the whole process, so the
    // types are added once.
    static bool done = false;
    if (done) return;
    done = true;
    TypeRegistry::Get().RegisterRecord<Stop>("Stop").Field("name", &Stop::name).Field("wait", &Stop::wait);
    TypeRegistry::Get()
        .RegisterComponent<Route>("Route")
        .Field("stops", &Route::stops, &Route::SetStops)
        .Field("next", &Route::next)
        .Field("laps", &Route::laps);
}

class FieldPathTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        RegisterRoute();
        first = NewObject("First").AddComponent<Route>();
        second = NewObject("Second").AddComponent<Route>();
        // Assigned directly and not through SetStops, so the counter is still 0 when a test
        // begins.
        first->stops = {{"Depot", 1}, {"Square", 2.5f}};
        // Gives the paths a reference to follow: `next.laps` starts at First and ends at the 3
        // stored in Second.
        first->next = second;
        second->laps = 3;
    }
    Ref<Route> first, second;
};

TEST_F(FieldPathTest, ReadsFieldsElementsMembersAndThroughReferences) {
    const std::pair<const char*, const char*> cases[] = {
        {"laps", "0"},
        {"stops[1].name", "Square"},
        {"stops[0]", "{name: Depot, wait: 1}"},
        {"next.laps", "3"},
        {"next.stops", "[]"},
    };
    // Each value is compared as text, so one table covers numbers, strings, a whole record and an
    // empty list.
    for (const auto& [path, shown] : cases) EXPECT_EQ(FormatFieldPath(*first, path), shown) << path;
}

TEST_F(FieldPathTest, EachBadStepIsNamed) {
    // SetUp points this at Second; it has to be empty for the last case, where the step behind the
    // reference fails.
    first->next = nullptr;
    struct Case {
        const char* path;
        const char* message;
        bool unknownField;
    };
    // The flag is true only when the component itself lacks the named field; a wrong member inside
    // a record, as in `stops[0].nme`, leaves it false. The twenty-digit index is larger than a
    // 64-bit number can hold, and must be reported as past the end with its digits intact, not
    // wrapped round to some valid index.
    const Case cases[] = {
        {"lap", "lap is not a field of Route (did you mean laps?)", true},
        {"stops[2].name", "Route.stops[2].name: index 2 is past the end (2 items)", false},
        {"stops[x]", "expected a list index, found x", false},
        {"stops[99999999999999999999]", "Route.stops[99999999999999999999]: index 99999999999999999999 is past the end (2 items)", false},
        {"laps[0]", "bad list index in Route.laps[0]", false},
        {"stops[0].nme", "nme is not a member of Stop (did you mean name?)", false},
        {"laps.value", "value: int has no members", false},
        {"next.laps", "Route.next.laps: the reference before .laps is empty", false},
    };
    for (const Case& c : cases) {
        try {
            (void)FindFieldPath(*first, c.path);
            ADD_FAILURE() << c.path << " was found";
        } catch (const FieldPathError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
            EXPECT_EQ(e.unknownField, c.unknownField) << c.path;
        }
    }
}

TEST_F(FieldPathTest, WritesGoThroughTheSetterOfTheFieldTheyChange) {
    // The path ends inside a record, but the field with a setter is `stops`. SetStops therefore
    // gets a whole list in which only the second wait has changed, from 2.5 to 4, and it is called
    // once for the write.
    WriteFieldPath(*first, "stops[1].wait", 4.f);
    EXPECT_EQ(first->stops[1].wait, 4.f);
    EXPECT_EQ(first->stops[0].name, "Depot");
    EXPECT_EQ(first->setterCalls, 1);

    WriteFieldPath(*first, "next.laps", 7);  // no setter: written in place
    EXPECT_EQ(second->laps, 7);

    std::string error;
    // The decoder requires a context for references and calls. A number needs neither, so this one
    // refuses both.
    struct NoRefs : DecodeContext {
        Object* ResolveReference(std::string_view, const TypeInfo&, std::string& e) override {
            e = "no references";
            return nullptr;
        }
        bool ResolveCall(std::string_view, PersistentCall&, std::string&) override { return false; }
    } ctx;
    // Bad input is reported through the return value and the error text here, whereas
    // WriteFieldPath throws.
    EXPECT_FALSE(DecodeFieldPath(*first, "stops[0].wait", Value("soon"), ctx, error));
    EXPECT_EQ(error, "expected a number, found the text \"soon\"");
    // The 1 is from the first write in this test.
    EXPECT_EQ(first->setterCalls, 1);  // refused before writing
    EXPECT_THROW(WriteFieldPath(*first, "laps", 2.f), FieldPathError);  // float into an int
}

}  // namespace
}  // namespace coretest
