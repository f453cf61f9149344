/*
 * Passes enter, exit and stay reports from one source to listeners grouped by component type. Each
 * event has its own table, and the three handlers differ only in which table they give to
 * Dispatch. Adding and removing listeners touches just the tables, so it works the same whether or
 * not the Trigger is enabled.
 */
#include "game/framework/Trigger.h"

#include "platform/core/TypeRegistry.h"

#include <algorithm>
#include <utility>

namespace Game::Scripts::Components::Triggers {

void Trigger::OnEnable() {
    TriggerEventsHandler& handler = *_handler;
    handler.OnEnterTrigger.Subscribe({this, &Trigger::HandleEnter});
    handler.OnExitTrigger.Subscribe({this, &Trigger::HandleExit});
    handler.OnStayInTrigger.Subscribe({this, &Trigger::HandleStay});
    subscribedTo_ = _handler;
}

void Trigger::OnDisable() {
    // A source destroyed first (as at a scene unload) took its listener lists with it.
    if (!subscribedTo_) return;
    TriggerEventsHandler& handler = *subscribedTo_;
    handler.OnEnterTrigger.Unsubscribe({this, &Trigger::HandleEnter});
    handler.OnExitTrigger.Unsubscribe({this, &Trigger::HandleExit});
    handler.OnStayInTrigger.Unsubscribe({this, &Trigger::HandleStay});
    subscribedTo_.Reset();
}

void Trigger::AddListener(Table& table, std::type_index type, engine::Component* (*find)(const engine::GameObject&),
                          const TriggerDelegate& action) {
    auto it = std::find_if(table.begin(), table.end(), [&](const Entry& e) { return e.type == type; });
    // A new type goes to the end, which fixes its place in the call order. Adding a for Player, b
    // for another type and c for Player gives two entries, so an object carrying both types calls
    // a, c, b. The insert may move the entries, hence the renewed iterator.
    if (it == table.end()) it = table.insert(table.end(), Entry{type, find, {}});
    it->chain.Add(action);
}

void Trigger::RemoveListener(Table& table, std::type_index type, const TriggerDelegate& action) {
    auto it = std::find_if(table.begin(), table.end(), [&](const Entry& e) { return e.type == type; });
    if (it == table.end()) return;
    it->chain.Remove(action);
    // Keeps every stored chain non-empty; a type added again later starts at the end of the order.
    if (it->chain.empty()) table.erase(it);
}

void Trigger::Dispatch(const Table& table, engine::GameObject& object) {
    // Holds copies of the chains, since a listener may erase its entry or make the table
    // reallocate.
    std::vector<std::pair<TriggerDelegateChain, engine::Ref<engine::Component>>> matches;
    for (const Entry& entry : table)
        if (engine::Component* found = entry.find(object)) matches.emplace_back(entry.chain, found);
    for (auto& [chain, component] : matches) chain(*this, *component);
}

void Trigger::HandleEnter(TriggerEventsHandler&, engine::GameObject& object) { Dispatch(_onEnter, object); }
void Trigger::HandleExit(TriggerEventsHandler&, engine::GameObject& object) { Dispatch(_onExit, object); }
void Trigger::HandleStay(TriggerEventsHandler&, engine::GameObject& object) { Dispatch(_onStay, object); }

}  // namespace Game::Scripts::Components::Triggers

// The listener tables are built by code at run time and never stored, so only the source is a field.
void RegisterTrigger() {
    using Game::Scripts::Components::Triggers::Trigger;
    engine::TypeRegistry::Get().RegisterComponent<Trigger>("Trigger").Field("_handler", &Trigger::_handler);
}
