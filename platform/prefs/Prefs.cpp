/*
 * Passes reads and writes to one process-wide store kept in Slot(), which Store() fills with an
 * in-memory one when it is empty. Writes add a trace line only when the store answers true.
 */
#include "platform/prefs/Prefs.h"

#include <fmt/format.h>

#include "platform/core/Debug.h"

namespace engine {
namespace {

std::unique_ptr<PrefsStore>& Slot() {
    static std::unique_ptr<PrefsStore> store;
    return store;
}

// The text is built only while tracing is active, so a write costs no formatting otherwise.
template <typename... Args>
void TraceLine(fmt::format_string<Args...> format, Args&&... args) {
    if (Trace::Active()) Trace::Emit(TraceKind::Prefs, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace

PrefsStore& Prefs::Store() {
    auto& store = Slot();
    if (!store) store = PrefsStore::InMemory();
    return *store;
}

// The old store is destroyed here, so a reference taken earlier from Store() must not be used
// afterwards.
void Prefs::Use(std::unique_ptr<PrefsStore> store) { Slot() = std::move(store); }

int Prefs::GetInt(std::string_view key, int defaultValue) { return Store().GetInt(key, defaultValue); }
float Prefs::GetFloat(std::string_view key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
// Looks at the key alone, not its type, so GetInt can still answer its default for a key found
// here.
bool Prefs::HasKey(std::string_view key) { return Store().HasKey(key); }

// The trace line follows the commit, so a transcript never names a write that did not land; a
// failed write shows only its error line, which names the key.
void Prefs::SetInt(std::string_view key, int value) {
    if (Store().SetInt(key, value)) TraceLine("set int {:?} = {}", key, value);
}
void Prefs::SetFloat(std::string_view key, float value) {
    if (Store().SetFloat(key, value)) TraceLine("set float {:?} = {}", key, value);
}
void Prefs::SetString(std::string_view key, std::string_view value) {
    if (Store().SetString(key, value)) TraceLine("set string {:?} = {:?}", key, value);
}
void Prefs::DeleteKey(std::string_view key) {
    // Deleting an absent key also succeeds, so it is traced too.
    if (Store().DeleteKey(key)) TraceLine("delete {:?}", key);
}
void Prefs::DeleteAll() {
    if (Store().DeleteAll()) TraceLine("delete all");
}

}  // namespace engine
