#pragma once
// Trigger: the dispatcher of the trigger layer. It listens to one event source (_handler) while
// enabled and keeps, per event, an ordered table from a component type to a chain of listeners. When
// the source reports an object, every table entry whose type the object itself carries (a component
// of that type or derived from it, on that object only) contributes its chain and the first such
// component; all matches are collected before any listener runs, so listeners may add or remove
// listeners, themselves included, and the change applies from the next report.
#include "game/framework/TriggerDelegate.h"
#include "game/framework/TriggerEventsHandler.h"

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <typeindex>
#include <vector>

namespace Game::Scripts::Components::Triggers {

class Trigger : public engine::Component {
public:
    engine::Ref<TriggerEventsHandler> _handler;  // required

    template <class T>
    void AddListenerToEnter(const TriggerDelegate& action) { AddListener<T>(_onEnter, action); }
    template <class T>
    void AddListenerToExit(const TriggerDelegate& action) { AddListener<T>(_onExit, action); }
    template <class T>
    void AddListenerToStay(const TriggerDelegate& action) { AddListener<T>(_onStay, action); }

    template <class T>
    void RemoveListenerFromEnter(const TriggerDelegate& action) { RemoveListener(_onEnter, typeid(T), action); }
    template <class T>
    void RemoveListenerFromExit(const TriggerDelegate& action) { RemoveListener(_onExit, typeid(T), action); }
    template <class T>
    void RemoveListenerFromStay(const TriggerDelegate& action) { RemoveListener(_onStay, typeid(T), action); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // One table entry: the listened type, how to find it on an object, and its non-empty chain.
    struct Entry {
        std::type_index type;
        engine::Component* (*find)(const engine::GameObject&);
        TriggerDelegateChain chain;
    };
    using Table = std::vector<Entry>;  // in insertion order

    template <class T>
    static engine::Component* FindOn(const engine::GameObject& object) {
        return object.GetComponent<T>().get();
    }
    template <class T>
        requires std::is_base_of_v<engine::Component, T>
    static void AddListener(Table& table, const TriggerDelegate& action) {
        AddListener(table, typeid(T), &FindOn<T>, action);
    }
    static void AddListener(Table& table, std::type_index type, engine::Component* (*find)(const engine::GameObject&),
                            const TriggerDelegate& action);
    static void RemoveListener(Table& table, std::type_index type, const TriggerDelegate& action);

    void Dispatch(const Table& table, engine::GameObject& object);
    void HandleEnter(TriggerEventsHandler& handler, engine::GameObject& object);
    void HandleExit(TriggerEventsHandler& handler, engine::GameObject& object);
    void HandleStay(TriggerEventsHandler& handler, engine::GameObject& object);

    Table _onEnter, _onExit, _onStay;
    // The source the three handlers were subscribed to, so disabling unsubscribes from that one
    // even if _handler was changed meanwhile.
    engine::Ref<TriggerEventsHandler> subscribedTo_;
};

}  // namespace Game::Scripts::Components::Triggers
