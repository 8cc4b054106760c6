/*
 * Keeps the quality level as an index into a fixed table of names, whose length sets both the
 * highest level and the one a run begins at.
 */
#include "Engine/Graphics/Quality.h"

#include "Engine/Core/RunStatic.h"

#include <algorithm>
#include <array>

namespace Engine {
namespace {

constexpr std::array<std::string_view, 3> kNames{"Low", "Medium", "High"};

RunStatic<int> level(static_cast<int>(kNames.size()) - 1);

} // namespace

int Quality::Count() { return static_cast<int>(kNames.size()); }

int Quality::Level() { return *level; }

void Quality::SetLevel(int wanted) {
    if (wanted < 0) return;
    *level = std::min(wanted, Count() - 1);
}

std::string_view Quality::Name(int wanted) { return wanted >= 0 && wanted < Count() ? kNames[wanted] : ""; }

} // namespace Engine
