/*
 * Shows a value by switching on the symbol objects whose digit equals it and switching off the
 * others.
 */
#include "_AddressableAssets/Part4_Admissions/qvDisplayDigit.h"

ENGINE_TYPE(QV1::qvDigit, Engine::Component, digit);
ENGINE_TYPE(QV1::qvDisplayDigit, Engine::Component, digits);

namespace QV1 {

void qvDisplayDigit::UpdateDigit(int32_t value) {
    for (const Ref<qvDigit>& symbol : digits) {
        if (symbol) symbol->Owner().SetActive(symbol->digit == value);
    }
}

} // namespace QV1
