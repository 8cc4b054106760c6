/*
 * Runs a stored call by finding the method by name on the target's class and filling its
 * parameter.
 */
#include "Engine/Core/MethodCall.h"

#include "Engine/Content/ContentError.h"
#include "Engine/Content/PlainValues.h"

namespace Engine {

void MethodCall::Invoke(const Json& raised) const {
    if (!target) return;
    Guard(target, [&] {
        const MethodInfo* info = target->GetType().FindMethod(method);
        if (!info) throw ContentError("There is no declared method " + method);
        info->invoke(*target, [&](void* value) {
            // The authored argument wins over the raised value; with both null, a parameter that
            // is not a link is left untouched.
            const Json& given = argument.IsNull() ? raised : argument;
            if (info->parameter->kind == ValueKind::Link) {
                *static_cast<RefBase*>(value) = link;
            } else if (!given.IsNull()) {
                ReadPlainValue(*info->parameter, value, given);
            }
        });
    });
}

} // namespace Engine
