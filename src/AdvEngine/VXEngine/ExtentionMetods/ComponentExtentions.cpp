#include "AdvEngine/VXEngine/ExtentionMetods/ComponentExtentions.h"

namespace VX::ComponentExtentions {

namespace {

Routine AwaitAll(Wait all) { co_await all; }

} // namespace

// Only the fields that the component's own class declares, not those of its bases.
Ref<Component> CopyDeclaredFields(Component& component, const Component& other) {
    const TypeInfo& type = component.GetType();
    if (!other.GetType().IsA(type)) return nullptr;
    Object& to = component;
    Object& from = const_cast<Component&>(other);
    for (const FieldInfo& field : type.fields) field.type->assign(field.address(&to), field.address(&from));
    component.NotifyFieldsWritten();
    return &component;
}

Routine WaitForCoroutines(Ref<Component> host, std::vector<Wait> waits) {
    return host->StartRoutine(AwaitAll(WaitForAll(*host, std::move(waits))));
}

} // namespace VX::ComponentExtentions
