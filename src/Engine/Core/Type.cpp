/*
 * Builds the descriptions through which content reaches classes, members and enum values by name,
 * and walks objects with their help. Describe makes one entry per C++ type on first request.
 * Declare marks that entry, fills the slot that TypeOf reads and files it under its names; Publish
 * then names the members already in its lists. Member lookups, CopyFields and ForEachLink work
 * from the finished entries and take in the bases as well.
 */
#include "Engine/Core/Type.h"

#include "Engine/Core/Declare.h"
#include "Engine/Core/MethodCall.h"
#include "Engine/Core/OrderedMap.h"

#include <cxxabi.h>

#include <algorithm>
#include <cctype>
#include <deque>
#include <memory>
#include <typeindex>

namespace Engine {
namespace {

/// Filled while the program starts, and the same for every run.
struct Registry {
    // A deque, because the maps, the declaredType slots and callers keep pointers to its elements,
    // and emplace_back must not move them.
    std::deque<TypeInfo> types;
    std::unordered_map<std::type_index, TypeInfo*> byClass;
    TextMap<std::vector<const TypeInfo*>> byFullName;
    TextMap<std::vector<const TypeInfo*>> byShortName;
};

// Built on first call, since declarations run in static initializers and their order across source
// files is not fixed.
Registry& GetRegistry() {
    static Registry registry;
    return registry;
}

TypeInfo& Describe(const std::type_info& type) {
    Registry& registry = GetRegistry();
    TypeInfo*& info = registry.byClass[type];
    if (info) return *info;

    info = &registry.types.emplace_back();
    info->index = registry.types.size() - 1;
    info->fullName = Types::NameOf(type);
    // The search for the last dot starts at the first '<', so dots in template arguments do not
    // count: "VX.Pool<VX.Item>" becomes "Pool<VX.Item>". Without any dot, npos + 1 is 0 and the
    // whole name is kept.
    info->name = info->fullName.substr(info->fullName.rfind('.', info->fullName.find('<')) + 1);
    return *info;
}

/// Takes the next name off "first, second_, third". A private `second_` is "Second" to content.
std::string TakeMemberName(std::string_view& names) {
    // With nothing left to find, npos is cut down to the size, and the name taken is empty.
    names.remove_prefix(std::min(names.find_first_not_of(", "), names.size()));
    std::string name(names.substr(0, names.find_first_of(", ")));
    names.remove_prefix(name.size());
    if (name.ends_with('_')) {
        name.pop_back();
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    }
    return name;
}

template <class Member>
const Member* FindMember(const TypeInfo* type, std::vector<Member> TypeInfo::*members, std::string_view name) {
    // The class itself is searched before its bases, so its own member hides one of the same name
    // further up.
    for (; type; type = type->Base()) {
        const auto found = std::ranges::find(type->*members, name, &Member::name);
        if (found != (type->*members).end()) return &*found;
    }
    return nullptr;
}

// A container is judged by its innermost item. A record counts as a possible holder without a look
// inside, which VisitFields does later.
bool MayHoldLinks(const ValueType& type) {
    if (type.item) return MayHoldLinks(*type.item);
    return type.kind == ValueKind::Link || type.kind == ValueKind::Call || type.kind == ValueKind::Record;
}

using LinkVisitor = std::function<void(RefBase&)>;
void VisitFields(const TypeInfo* type, void* owner, const LinkVisitor& visit);

// Call this just for types that pass MayHoldLinks. The last branch takes the value for a
// container, and a plain kind such as Integer has null for both `items` and `item`.
void VisitValue(const ValueType& type, void* value, const LinkVisitor& visit) {
    if (type.kind == ValueKind::Link) {
        visit(*static_cast<RefBase*>(value));
    } else if (type.kind == ValueKind::Call) {
        visit(static_cast<MethodCall*>(value)->target);
        visit(static_cast<MethodCall*>(value)->link);
    } else if (type.kind == ValueKind::Record) {
        // The slot is null for a record that was not declared, and the walk over its fields then
        // ends at once.
        VisitFields(*type.declared, value, visit);
    } else {
        std::vector<void*> items;
        type.items(value, items);
        for (void* item : items) VisitValue(*type.item, item, visit);
    }
}

void VisitFields(const TypeInfo* type, void* owner, const LinkVisitor& visit) {
    for (; type; type = type->Base()) {
        for (const FieldInfo& field : type->fields) {
            if (MayHoldLinks(*field.type)) VisitValue(*field.type, field.address(owner), visit);
        }
    }
}

[[maybe_unused]] const TypeInfo& kObjectType = Types::Declare(typeid(Object), declaredType<Object>, nullptr);

} // namespace

// There is one description per type, so comparing addresses is enough.
bool TypeInfo::IsA(const TypeInfo& other) const { return this == &other || (Base() && Base()->IsA(other)); }

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    return FindMember(this, &TypeInfo::fields, fieldName);
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    return FindMember(this, &TypeInfo::methods, methodName);
}

std::optional<int64_t> TypeInfo::FindValue(std::string_view valueName) const {
    const EnumValue* found = FindMember(this, &TypeInfo::values, valueName);
    return found ? std::optional(found->value) : std::nullopt;
}

std::string TypeInfo::NameOfValue(int64_t value) const {
    // When several names share a number, the first one declared wins.
    const auto found = std::ranges::find(values, value, &EnumValue::value);
    return found == values.end() ? std::to_string(value) : found->name;
}

std::span<const TypeInfo* const> Types::Named(std::string_view name) {
    // Short names are tried only if no full name matches; the two results are never merged.
    for (const auto* index : {&GetRegistry().byFullName, &GetRegistry().byShortName}) {
        if (const auto found = index->find(name); found != index->end()) return found->second;
    }
    return {};
}

const TypeInfo* Types::Find(std::string_view name) {
    const auto types = Named(name);
    // With "A.Door" and "B.Door" declared, "Door" is ambiguous and gives null, while "A.Door" is
    // found.
    return types.size() == 1 ? types.front() : nullptr;
}

const TypeInfo& Types::Of(const std::type_info& type) { return Describe(type); }

std::vector<const TypeInfo*> Types::All() {
    std::vector<const TypeInfo*> types;
    for (const TypeInfo& type : GetRegistry().types) types.push_back(&type);
    return types;
}

std::string Types::NameOf(const std::type_info& type) {
    // __cxa_demangle allocates with malloc, hence std::free. If it fails, the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : type.name();
    const auto replaceAll = [&name](std::string_view from, std::string_view to) {
        for (size_t at = name.find(from); at != std::string::npos; at = name.find(from, at)) {
            name.replace(at, from.size(), to);
        }
    };
    // This has to come first, as its pattern contains the "::" that the next call turns into a
    // dot.
    replaceAll("(anonymous namespace)::", "");
    replaceAll("::", ".");
    return name;
}

TypeInfo& Types::Declare(const std::type_info& type, const TypeInfo*& slot, const TypeInfo* const* base) {
    TypeInfo& info = Describe(type);
    info.isDeclared = true;
    // The address of the base's slot is kept, not its content: the base may be declared later, and
    // Base() reads the slot when asked.
    info.declaredBase = base;
    slot = &info;
    // A type declared without a base, as Object is here, is not entered in the name tables, so
    // Named and Find do not know it.
    if (base) {
        GetRegistry().byFullName[info.fullName].push_back(&info);
        GetRegistry().byShortName[info.name].push_back(&info);
    }
    return info;
}

// The fields and methods must already be in their lists, in the order of `isMethod`. For "speed_,
// Jump, target" with false, true, false, the fields become "Speed" and "target" and the method
// "Jump". Names left over go to the enum values.
void Types::Publish(TypeInfo& type, std::string_view memberNames, std::span<const bool> isMethod) {
    auto field = type.fields.begin();
    auto method = type.methods.begin();
    for (const bool next : isMethod) (next ? method++->name : field++->name) = TakeMemberName(memberNames);
    for (EnumValue& value : type.values) value.name = TakeMemberName(memberNames);
}

void CopyFields(const TypeInfo& type, Object& to, const Object& from) {
    if (type.Base()) CopyFields(*type.Base(), to, from);
    for (const FieldInfo& field : type.fields) {
        // The const_cast is there because `address` takes a mutable owner; `assign` reads the
        // source through a const pointer.
        field.type->assign(field.address(&to), field.address(const_cast<Object*>(&from)));
    }
}

void ForEachLink(Object& object, const LinkVisitor& visit) { VisitFields(&object.GetType(), &object, visit); }

} // namespace Engine
