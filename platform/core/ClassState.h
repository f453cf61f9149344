#pragma once
// Class-wide (static) state of a game class that lives for one application run.
//
//   static inline ClassState<int> money{0};
//
// Every ClassState goes back to its initial value when an application run starts
// (ClassState::ResetAll, called by World::BeginRun), so a new run in the same process behaves as a
// fresh process.
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class ClassStateRegistry {
public:
    static void Add(std::function<void()> reset);
    static void ResetAll();
};

template <class T>
class ClassState {
    // Declared before its uses below (clang reads a requires-clause before the rest of the class).
    static constexpr bool PointsAt = requires(T& t) { t.operator->(); };

public:
    explicit ClassState(T initial) : initial_(initial), value_(std::move(initial)) {
        ClassStateRegistry::Add([this] { value_ = initial_; });
    }
    ClassState(const ClassState&) = delete;
    ClassState& operator=(const ClassState&) = delete;

    ClassState& operator=(T value) {
        value_ = std::move(value);
        return *this;
    }
    operator const T&() const { return value_; }
    T& get() { return value_; }
    const T& get() const { return value_; }
    // State that points at something (a Ref, a shared_ptr) reads as what it points at:
    // `Instance->Show()`, `if (Instance)`, `Instance == this`.
    auto operator->() {
        if constexpr (PointsAt) return value_.operator->();
        else return &value_;
    }
    explicit operator bool() const
        requires PointsAt
    {
        return static_cast<bool>(value_);
    }
    template <class U>
        requires requires(const T& t, const U& u) { t == u; }
    bool operator==(const U& other) const {
        return value_ == other;
    }

private:
    T initial_;
    T value_;
};

}  // namespace engine
