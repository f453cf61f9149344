#include "platform/vcam/InputAxisHook.h"

#include "platform/core/ClassState.h"
#include "platform/input/Input.h"

#include <utility>

namespace engine {

namespace {
struct Hook {
    InputAxisReader reader;
    bool owned = false;  // lasts only as long as `owner`
    Ref<Object> owner;
    bool Answers() const { return reader && (!owned || owner); }
};
ClassState<Hook> hook{Hook{}};
}  // namespace

float InputAxisHook::DefaultInputAxis(std::string_view axisName) { return Input::GetAxis(axisName); }

float InputAxisHook::GetInputAxis(std::string_view axisName) {
    // A copy, so a reader that installs another one while it runs keeps itself alive.
    if (hook.get().Answers()) {
        const InputAxisReader reader = hook.get().reader;
        return reader(axisName);
    }
    return DefaultInputAxis(axisName);
}

void InputAxisHook::Install(InputAxisReader reader, const Object* owner) {
    Hook next;
    next.reader = std::move(reader);
    next.owned = owner != nullptr;
    next.owner = Ref<Object>(const_cast<Object*>(owner));
    hook = std::move(next);
}

bool InputAxisHook::Installed() { return hook.get().Answers(); }

}  // namespace engine
