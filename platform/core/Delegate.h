#pragma once
// Delegate: a bound operation, a target object plus one of its member functions. Two delegates are
// equal when target and operation are equal, so a freshly made one for the same pair matches (and
// removes) an earlier one. A delegate made from a plain function is equal only to its copies.
// Calling a delegate whose target was destroyed throws MissingReferenceError.
//
// MulticastDelegate: an ordered chain of delegates. Adding the same delegate twice calls it twice;
// removing takes out the last equal occurrence; calling walks a snapshot, in order.
#include "platform/core/Ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

template <class Signature>
class Delegate;

template <class R, class... A>
class Delegate<R(A...)> {
public:
    Delegate() = default;
    template <class T>
        requires std::is_base_of_v<Object, T>
    Delegate(T* target, R (T::*method)(A...)) : target_(target->handle()), raw_(target), thunk_(&Thunk<T>) {
        static_assert(sizeof(method) <= sizeof(method_));
        std::memcpy(method_.data(), &method, sizeof(method));
    }
    static Delegate FromFunction(std::function<R(A...)> f) {
        Delegate d;
        d.function_ = std::make_shared<std::function<R(A...)>>(std::move(f));
        return d;
    }

    explicit operator bool() const { return thunk_ || function_; }
    // The target object, or null (plain function, or the target was destroyed).
    Object* target() const { return target_ ? target_->target : nullptr; }

    R operator()(A... args) const {
        if (function_) return (*function_)(std::forward<A>(args)...);
        Object* t = target();
        if (!t) throw MissingReferenceError(this, "delegate target");
        return thunk_(t, method_.data(), std::forward<A>(args)...);
    }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (a.function_ || b.function_) return a.function_ == b.function_;
        return a.raw_ == b.raw_ && a.thunk_ == b.thunk_ && a.method_ == b.method_;
    }

private:
    template <class T>
    static R Thunk(Object* target, const char* method, A... args) {
        R (T::*m)(A...);
        std::memcpy(&m, method, sizeof(m));
        return (static_cast<T*>(target)->*m)(std::forward<A>(args)...);
    }
    HandlePtr target_;
    const void* raw_ = nullptr;  // identity of the target, kept after it is destroyed
    R (*thunk_)(Object*, const char*, A...) = nullptr;
    std::array<char, 16> method_{};
    std::shared_ptr<std::function<R(A...)>> function_;
};

template <class Signature>
class MulticastDelegate;

template <class R, class... A>
class MulticastDelegate<R(A...)> {
public:
    using D = Delegate<R(A...)>;
    void Add(const D& d) { chain_.push_back(d); }
    void Remove(const D& d) {
        for (auto it = chain_.rbegin(); it != chain_.rend(); ++it)
            if (*it == d) {
                chain_.erase(std::next(it).base());
                return;
            }
    }
    MulticastDelegate& operator+=(const D& d) { Add(d); return *this; }
    MulticastDelegate& operator-=(const D& d) { Remove(d); return *this; }
    void Clear() { chain_.clear(); }
    bool empty() const { return chain_.empty(); }
    size_t size() const { return chain_.size(); }
    const std::vector<D>& delegates() const { return chain_; }
    void operator()(A... args) const {
        const std::vector<D> snapshot = chain_;
        for (const D& d : snapshot) d(args...);
    }

private:
    std::vector<D> chain_;
};

}  // namespace engine
