#include "platform/core/Object.h"

#include "platform/core/Ref.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>

namespace engine {
namespace {
std::atomic<int64_t> nextId{1};
}

Object::Object() : id_(nextId++) {}
Object::~Object() {
    if (handle_ && handle_->target) handle_->target = nullptr;
}

void Object::MakeHandle() const { handle_ = std::make_shared<ObjectHandle>(ObjectHandle{const_cast<Object*>(this)}); }

void Object::Sever() {
    // One severed before anything referred to it gets an empty handle of its own (tweens and timers
    // tell their targets apart by handle).
    if (handle_)
        handle_->target = nullptr;
    else
        handle_ = std::make_shared<ObjectHandle>(ObjectHandle{nullptr});
}

std::string ReadableTypeName(const std::type_info& type) { return ReadableTypeName(std::type_index(type)); }

std::string ReadableTypeName(std::type_index type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    // engine::Animator -> Animator: messages name types as scene files do.
    if (name.rfind("engine::", 0) == 0) name = name.substr(8);
    return name;
}

}  // namespace engine
