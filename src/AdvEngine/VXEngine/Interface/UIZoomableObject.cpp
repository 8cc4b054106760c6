/*
 * Registers the object's rectangle with the zoom found among its parents on enabling, even an
 * inactive one, and withdraws it from that same zoom on disabling.
 */
#include "AdvEngine/VXEngine/Interface/UIZoomableObject.h"

#include "AdvEngine/VXEngine/Interface/UIObjectZoom.h"
#include "Engine/UI/RectTransform.h"

ENGINE_TYPE(UIZoomableObject, Engine::Component);

using namespace Engine;

void UIZoomableObject::OnEnable() {
    ZoomManager = Owner().GetComponentInParents<UIObjectZoom>(Inactive::Include);
    if (ZoomManager) ZoomManager->AddZoomableObject(Owner().GetComponent<UI::RectTransform>());
}

void UIZoomableObject::OnDisable() {
    if (ZoomManager) ZoomManager->RemoveZoomableObject(Owner().GetComponent<UI::RectTransform>());
}
