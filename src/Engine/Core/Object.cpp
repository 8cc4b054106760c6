/*
 * Ties an object's life to the object table: it enters on construction and leaves when retired or,
 * failing that, in the destructor.
 */
#include "Engine/Core/Object.h"

#include "Engine/Core/ObjectTable.h"
#include "Engine/Core/Type.h"

#include <fmt/format.h>

namespace Engine {

MissingReference::MissingReference(const std::type_info& type, bool wasSet)
    : std::runtime_error(fmt::format("MissingReference: the {} {}", Types::NameOf(type),
                                     wasSet ? "has been destroyed" : "is not set")) {}

Object::Object() { ObjectTable::Add(*this); }

// Only an object whose constructor threw is still in the table here.
Object::~Object() { ObjectTable::Remove(*this); }

std::string Object::ToString() const { return fmt::format("{} ({})", Name(), GetType().fullName); }

const TypeInfo& Object::GetType() const {
    // Looked up on first use, as typeid inside Object's constructor would name Object and not the
    // derived class.
    if (!type_) type_ = &Types::Of(typeid(*this));
    return *type_;
}

void Object::Retire() {
    // The list is emptied first, so a re-entrant call finds no parts to destroy again.
    for (Ref<Object> part : std::exchange(parts_, {})) DestroyNow(part);
    ObjectTable::Retire(*this);
}

} // namespace Engine
