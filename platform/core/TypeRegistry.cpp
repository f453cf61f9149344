/*
 * Keeps one table of types, reachable by registered name and by C++ type, and answers questions
 * about a type by walking from it through its bases. Each type must be added after its base,
 * because Add looks the base up and aborts if it is absent. Registration problems end the program,
 * while failed lookups return null. TypeInfo addresses stay fixed once added, and IsA relies on
 * that by comparing addresses rather than names.
 */
#include "platform/core/TypeRegistry.h"

#include "platform/core/Component.h"

namespace engine {

// The pointer leads into the fields vector, so registering a further field on the record can
// invalidate it.
const FieldInfo* RecordInfo::FindField(std::string_view n) const {
    for (const FieldInfo& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

// A type counts as being itself, so t.IsA(t) is true.
bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

bool TypeInfo::IsComponent() const {
    const TypeInfo* c = TypeRegistry::Get().Find(typeid(Component));
    return c && IsA(*c);
}

bool TypeInfo::IsAsset() const {
    const TypeInfo* a = TypeRegistry::Get().Find(typeid(Asset));
    return a && IsA(*a);
}

// The nearest type wins: a field here hides a base field of the same name, though AllFields lists
// both.
const FieldInfo* TypeInfo::FindField(std::string_view n) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const FieldInfo& f : t->fields)
            if (f.name == n) return &f;
    return nullptr;
}

const FieldInfo* TypeInfo::FindClassField(std::string_view n) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const FieldInfo& f : t->classFields)
            if (f.name == n) return &f;
    return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view n) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const OperationInfo& op : t->operations)
            if (op.name == n) return &op;
    return nullptr;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const TypeInfo*> chain;
    // The walk runs from derived to base, so inserting at the front reverses it: C deriving from B
    // deriving from A gives A, B, C.
    for (const TypeInfo* t = this; t; t = t->base) chain.insert(chain.begin(), t);
    std::vector<const FieldInfo*> out;
    for (const TypeInfo* t : chain)
        for (const FieldInfo& f : t->fields) out.push_back(&f);
    return out;
}

TypeRegistry& TypeRegistry::Get() {
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::Unregistered(const std::string& what) {
    std::fprintf(stderr, "fatal: %s is used by a reflected field or component but was never registered\n",
                 what.c_str());
    std::abort();
}

TypeInfo& TypeRegistry::Add(std::string name, std::type_index type, std::type_index base) {
    const TypeInfo* baseInfo = Find(base);
    if (!baseInfo) Unregistered("the base type " + ReadableTypeName(base) + " of " + name);
    return RegisterAbstract(std::move(name), type, baseInfo);
}

TypeInfo& TypeRegistry::RegisterAbstract(std::string name, std::type_index type, const TypeInfo* base) {
    if (byName_.count(name) || byType_.count(type)) {
        std::fprintf(stderr, "fatal: the type %s is registered twice\n", name.c_str());
        std::abort();
    }
    // The name is copied here because it is moved into the map key below.
    auto info = std::make_unique<TypeInfo>(name, type, base);
    TypeInfo* raw = info.get();
    byName_.emplace(std::move(name), std::move(info));
    byType_.emplace(type, raw);
    return *raw;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::unique_ptr<Object> TypeRegistry::Create(const TypeInfo& type) const {
    if (!type.factory) return nullptr;
    std::unique_ptr<Object> o = type.factory();
    o->type_ = &type;
    return o;
}

// An unregistered type leaves type_ null rather than aborting.
void TypeRegistry::Stamp(Object& o, std::type_index type) const { o.type_ = Find(type); }

std::vector<const TypeInfo*> TypeRegistry::All() const {
    std::vector<const TypeInfo*> out;
    for (const auto& [name, info] : byName_) out.push_back(info.get());
    return out;
}

const TypeInfo* FindTypeInfo(std::type_index type) { return TypeRegistry::Get().Find(type); }

}  // namespace engine
