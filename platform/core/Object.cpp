#include "platform/core/Object.h"

#include "platform/core/Ref.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

namespace engine {
namespace {
std::atomic<int64_t> nextId{1};

// Handles come from slabs of slots, reused through a free list: a handle costs its 16 bytes and no
// allocation of its own. The pool is never destroyed, so objects that outlive static destruction
// (function-local singletons) can still release theirs.
class HandlePool {
public:
    static HandlePool& Get() {
        static HandlePool& pool = *new HandlePool;
        return pool;
    }
    ObjectHandle* New(Object* target) {
        if (!free_) Grow();
        Slot* s = free_;
        free_ = s->next;
        return new (&s->handle) ObjectHandle{target, 0};
    }
    void Free(ObjectHandle* h) {
        Slot* s = reinterpret_cast<Slot*>(h);
        s->next = free_;
        free_ = s;
    }

private:
    union Slot {
        ObjectHandle handle;
        Slot* next;
    };
    static constexpr size_t kSlab = 1024;
    void Grow() {
        slabs_.push_back(std::make_unique<Slot[]>(kSlab));
        Slot* slab = slabs_.back().get();
        for (size_t i = 0; i < kSlab; ++i) slab[i].next = i + 1 < kSlab ? &slab[i + 1] : free_;
        free_ = slab;
    }
    std::vector<std::unique_ptr<Slot[]>> slabs_;
    Slot* free_ = nullptr;
};
}  // namespace

void HandlePtr::Release(ObjectHandle* h) {
    if (--h->holders) return;
    if (h->target) h->target->handle_ = nullptr;
    HandlePool::Get().Free(h);
}

Object::Object() : id_(nextId++) {}

Object::~Object() {
    if (!handle_) return;
    if (handle_->target)
        handle_->target = nullptr;  // the references left free it
    else
        HandlePtr::Release(handle_);  // the severed object's own hold
}

void Object::MakeHandle() const { handle_ = HandlePool::Get().New(const_cast<Object*>(this)); }

void Object::Sever() {
    if (severed()) return;
    // One severed before anything referred to it gets an empty handle of its own (tweens and timers
    // tell their targets apart by handle).
    if (!handle_) handle_ = HandlePool::Get().New(nullptr);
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
