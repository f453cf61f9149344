#pragma once
// Expressions of the script language (`print` and `expect`), evaluated to a typed value.
//
//   OBJ.active  OBJ.activeSelf  OBJ.position  OBJ.localPosition  OBJ.rotation  OBJ.tag  OBJ.name
//   OBJ.parent  OBJ.exists  OBJ:Type.field (a reflected field; `field[2]` and `field.member` reach
//   into lists and records)  prefs.int.KEY  prefs.float.KEY  prefs.string.KEY  prefs.has.KEY
//   time.scale  time.game  scene.active  scene.loaded.NAME  log  count.tag.TAG
//   app.targetFrameRate  screen.width  screen.height  screen.fullScreen  screen.refreshRate
//   render.ambientLight  OBJ:Renderer.color.SLOT.PROPERTY (a colour of the material a slot is drawn with)
#include "platform/core/TypeDesc.h"
#include "platform/core/TypeRegistry.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace samcity {

struct Typed {
    const engine::TypeDesc* type = nullptr;
    std::shared_ptr<void> data;

    template <class T>
    static Typed Of(T value) {
        return {&engine::TypeOf<T>(), std::make_shared<T>(std::move(value))};
    }
    std::string Format() const { return type->Format(data.get()); }
    // As messages show it: texts in quotes.
    std::string Show() const;
};

// The members an expression reads through a component's own words rather than a field:
// Animator.state, Animator.bool.NAME, Animator.float.NAME, Renderer.color.SLOT.PROPERTY.
bool IsExpressionMember(const engine::TypeInfo& type, std::string_view member);

// Evaluates an expression; a ScriptError names what is wrong with it. `log` reads the lines given.
Typed Evaluate(std::string_view expression, const std::vector<std::string>& log);

// Checks `actual OP literal`; OP is ==, !=, <, <=, >, >= or contains. A ScriptError when the
// literal cannot be read as the expression's kind or OP does not apply to it.
bool Check(const Typed& actual, std::string_view op, std::string_view literal);

}  // namespace samcity
