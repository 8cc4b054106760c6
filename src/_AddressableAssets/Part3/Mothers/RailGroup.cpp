/*
 * Holds the pile's blocks and rewrites the label after each change. Rails can be filled in
 * advance, so the first frame writes the label as well.
 */
#include "_AddressableAssets/Part3/Mothers/RailGroup.h"

#include "Engine/UI/WorldText.h"
#include "_AddressableAssets/Part3/Mothers/Rail.h"

#include <algorithm>
#include <string>

ENGINE_TYPE(QV1::RailGroup, Engine::Component, Label, Rails);

namespace QV1 {

void RailGroup::OnFirstFrame() { UpdateLabel(); }

void RailGroup::Add(Ref<Rail> rail) {
    // A block can arrive by more than one path; adding it again leaves the count as it was.
    if (!IsInGroup(rail)) Rails.push_back(rail);
    UpdateLabel();
}

void RailGroup::Remove(Ref<Rail> rail) {
    std::erase(Rails, rail);
    UpdateLabel();
}

bool RailGroup::IsInGroup(Ref<Rail> rail) const { return std::ranges::find(Rails, rail) != Rails.end(); }

void RailGroup::UpdateLabel() {
    if (!Label) return;
    Label->SetText(Rails.empty() ? std::string() : std::to_string(Rails.size()));
}

} // namespace QV1
