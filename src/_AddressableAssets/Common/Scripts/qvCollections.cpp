/*
 * Registers a component that only holds three references to collections.
 */
#include "_AddressableAssets/Common/Scripts/qvCollections.h"

#include "AdvEngine/VXEngine/Collections/Collection.h"

ENGINE_TYPE(QV1::qvCollections, Engine::Component, Sisters_Facts, Mothers_Facts, Admissions_Facts);
