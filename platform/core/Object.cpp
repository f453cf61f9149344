#include "platform/core/Object.h"

#include "platform/core/Ref.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <vector>

namespace engine {
namespace {
std::atomic<int64_t> nextId{1};
}  // namespace

// Slabs are never freed: handles outlive the objects that made them, up to static destruction.
ObjectHandle* HandlePtr::Grow() {
    constexpr size_t kSlab = 1024;
    static std::vector<std::unique_ptr<ObjectHandle[]>>& slabs = *new std::vector<std::unique_ptr<ObjectHandle[]>>;
    slabs.push_back(std::make_unique<ObjectHandle[]>(kSlab));
    ObjectHandle* slab = slabs.back().get();
    for (size_t i = 0; i < kSlab; ++i) slab[i].nextFree = i + 1 < kSlab ? &slab[i + 1] : free_;
    free_ = slab;
    return slab;
}

Object::Object() : id_(nextId++) {}

Object::~Object() {
    if (!handle_) return;
    if (handle_->target)
        handle_->target = nullptr;  // the references left free it
    else
        HandlePtr::Release(handle_);  // the severed object's own hold
}

void Object::Sever() {
    if (severed()) return;
    // One severed before anything referred to it gets an empty handle of its own (tweens and timers
    // tell their targets apart by handle).
    if (!handle_) handle_ = HandlePtr::New(nullptr);
    handle_->target = nullptr;
    ++handle_->holders;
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
