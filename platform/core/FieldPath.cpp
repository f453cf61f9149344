/*
 * Resolves textual paths against reflected fields, in both directions. Walker goes from a path to
 * a FieldSpot; reading formats that spot, and writing either assigns to it in place or rebuilds
 * the field's whole value for its setter. Decoding fills a temporary first and then takes the same
 * write route. The reverse search compares addresses to find which field holds a given reference.
 */
#include "platform/core/FieldPath.h"

#include "platform/core/NearNames.h"
#include "platform/core/TypeRegistry.h"

#include <cstdint>

namespace engine {
namespace {

// Keeps only views of the path and label, so the caller's strings must outlive it.
class Walker {
public:
    Walker(std::string_view path, std::string_view typeLabel) : path_(path), label_(typeLabel) {}

    // From the owner's first field to the end of the path. `below` is where the steps inside the last
    // field reached begin (past its name).
    FieldSpot FromOwner(Object& owner, size_t& below) const {
        // The default label can be chosen only here, where the owner is known; label_ is mutable
        // for this reason.
        if (label_.empty() && owner.type()) label_ = owner.type()->name;
        // With no separator this is npos, and substr then takes the whole path. "markers[1].hide"
        // gives 7 and "markers".
        const size_t nameEnd = path_.find_first_of(".[");
        const std::string_view first = path_.substr(0, nameEnd);
        const FieldInfo* f = owner.type() ? owner.type()->FindAnyField(first) : nullptr;
        if (!f) {
            std::vector<std::string> names;
            if (owner.type())
                for (const FieldInfo* known : owner.type()->AllFields()) names.push_back(known->name);
            // The `true` reports that the path's first name is unknown; errors thrown from Step
            // pass false.
            throw FieldPathError(std::string(first) + " is not a field of " + std::string(label_) + DidYouMean(first, names), true);
        }
        FieldSpot spot{f->type, f->address(static_cast<Object*>(&owner)), &owner, f};
        below = nameEnd == std::string_view::npos ? path_.size() : nameEnd;
        // `below` moves only when a step crosses a reference, because the spot then lies in
        // another object's field. "markers[1].hide" keeps 7, so the list index and member are
        // replayed inside `markers`; "clip.length" moves from 4 to 11, leaving nothing to replay.
        for (size_t at = below; at < path_.size();) {
            if (Step(spot, at, true)) below = at;
        }
        return spot;
    }

    // The steps from `at` on, inside one field's value (no reference on the way).
    void Inside(FieldSpot& spot, size_t at) const {
        while (at < path_.size()) Step(spot, at, false);
    }

private:
    std::string Shown() const { return label_.empty() ? std::string(path_) : std::string(label_) + "." + std::string(path_); }

    // One step: [index], .member of a record, or .field of the object a reference points at (then
    // true: the spot is in a new owner's field).
    bool Step(FieldSpot& spot, size_t& at, bool followRefs) const {
        const TypeDesc* type = spot.type;
        if (path_[at] == '[') {
            const size_t close = path_.find(']', at);
            // Left empty when the bracket is not closed; the next check reports that case before
            // the digits are looked at.
            const std::string_view digits =
                close == std::string_view::npos ? std::string_view() : path_.substr(at + 1, close - at - 1);
            if (close == std::string_view::npos || !type->Element()) throw FieldPathError("bad list index in " + Shown(), false);
            if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
                throw FieldPathError("expected a list index, found " + std::string(digits), false);
            // More than nine digits, leading zeros included, becomes SIZE_MAX and fails the range
            // check below, so stoul never sees a number it could overflow on.
            const size_t index = digits.size() > 9 ? SIZE_MAX : std::stoul(std::string(digits));
            if (index >= type->Size(spot.value))
                throw FieldPathError(Shown() + ": index " + std::string(digits) + " is past the end (" +
                                         std::to_string(type->Size(spot.value)) + " items)",
                                     false);
            spot.value = const_cast<void*>(type->ElementAt(spot.value, index));
            spot.type = type->Element();
            at = close + 1;
            return false;
        }
        const size_t start = at + 1;
        // For the last name the search gives npos, which min cuts to the path's length: in
        // "clip.length" the member runs from 5 to 11.
        const size_t end = std::min(path_.find_first_of(".[", start), path_.size());
        const std::string_view member = path_.substr(start, end - start);
        at = end;
        // References are followed only on the walk from the owner. The replay in Inside starts
        // past the last one crossed.
        if (type->kind == ValueKind::Reference && followRefs) {
            Object* target = static_cast<const RefBase*>(spot.value)->object();
            if (!target) throw FieldPathError(Shown() + ": the reference before ." + std::string(member) + " is empty", false);
            if (!target->type()) throw FieldPathError(std::string(member) + ": " + type->name + " has no readable fields", false);
            const FieldInfo* m = target->type()->FindAnyField(member);
            if (!m) throw FieldPathError(std::string(member) + " is not a field of " + target->type()->name, false);
            // Replaces owner and field too, so a later write uses the setter of the object that
            // really holds the value.
            spot = {m->type, m->address(static_cast<void*>(target)), target, m};
            return true;
        }
        if (!type->Record()) throw FieldPathError(std::string(member) + ": " + type->name + " has no members", false);
        const FieldInfo* m = type->Record()->FindField(member);
        if (!m) {
            std::vector<std::string> names;
            for (const FieldInfo& known : type->Record()->fields) names.push_back(known.name);
            throw FieldPathError(std::string(member) + " is not a member of " + type->name + DidYouMean(member, names), false);
        }
        // Owner and field stay as they are: the value is still part of the same field, and a write
        // has to go through that one.
        spot.type = m->type;
        spot.value = m->address(spot.value);
        return false;
    }

    std::string_view path_;
    mutable std::string_view label_;
};

// The reflected field (with list indices and record members) that holds the Ref at `where`.
bool FindRefPath(const TypeDesc& type, const void* value, const void* where, std::string& path) {
    switch (type.kind) {
        // Compares where the reference is stored, not what it points at, so two references to one
        // object are told apart. The target is not entered, so cycles between objects cannot trap
        // the search.
        case ValueKind::Reference: return value == where;
        case ValueKind::Array:
            for (size_t i = 0; i < type.Size(value); ++i)
                if (FindRefPath(*type.Element(), type.ElementAt(value, i), where, path)) {
                    // The path grows from the inside out as the recursion returns: ".target", then
                    // "[0].target", and the caller puts "markers" in front.
                    path = "[" + std::to_string(i) + "]" + path;
                    return true;
                }
            return false;
        case ValueKind::Record:
            if (const RecordInfo* r = type.Record())
                for (const FieldInfo& f : r->fields)
                    if (FindRefPath(*f.type, f.address(const_cast<void*>(value)), where, path)) {
                        path = "." + f.name + path;
                        return true;
                    }
            return false;
        default: return false;
    }
}

}  // namespace

FieldSpot FindFieldPath(Object& owner, std::string_view path, std::string_view typeLabel) {
    size_t below = 0;
    return Walker(path, typeLabel).FromOwner(owner, below);
}

std::string FormatFieldPath(Object& owner, std::string_view path) {
    const FieldSpot spot = FindFieldPath(owner, path);
    return spot.type->Format(spot.value);
}

void WriteFieldPath(Object& owner, std::string_view path, const void* value) {
    // One walker serves both passes, since `below` is an offset into its path.
    const Walker walker(path, {});
    size_t below = 0;
    const FieldSpot spot = walker.FromOwner(owner, below);
    // Without a setter nobody needs to be told of the change, so the value is assigned in place.
    if (!spot.field->setter) {
        spot.type->Assign(spot.value, value);
        return;
    }
    // Through the setter: the whole field's new value, with the change made below it.
    const FieldInfo& f = *spot.field;
    // Starts from spot.owner, which differs from `owner` once the path has crossed a reference,
    // and takes the whole field rather than the part at spot.value.
    void* const current = f.address(static_cast<Object*>(spot.owner));
    std::shared_ptr<void> whole = f.type->Make();
    f.type->Assign(whole.get(), current);
    FieldSpot inside{f.type, whole.get(), spot.owner, &f};
    // Finds the same element or member in the copy. When the path ends at the field itself this
    // does nothing, and the assignment replaces the whole copy.
    walker.Inside(inside, below);
    inside.type->Assign(inside.value, value);
    // Called once, with the finished copy; if a step above throws, the setter is not reached and
    // the field keeps its value.
    f.setter(static_cast<Object*>(spot.owner), whole.get());
}

bool DecodeFieldPath(Object& owner, std::string_view path, const Value& v, DecodeContext& ctx, std::string& error) {
    const FieldSpot spot = FindFieldPath(owner, path);
    // Decoding into a temporary keeps a half-read value out of the field. A bad path is not
    // reported through `error`: it throws FieldPathError.
    std::shared_ptr<void> value = spot.type->Make();
    if (!spot.type->Decode(v, value.get(), ctx, error)) return false;
    WriteFieldPath(owner, path, value.get());
    return true;
}

std::string FieldPathOfRef(const Object& owner, const void* where) {
    if (!owner.type()) return "";
    for (const FieldInfo* f : owner.type()->AllFields()) {
        // Starts empty for each field; the first field that contains the address decides the
        // result.
        std::string path;
        if (FindRefPath(*f->type, f->address(const_cast<Object*>(&owner)), where, path)) return f->name + path;
    }
    return "";
}

}  // namespace engine
