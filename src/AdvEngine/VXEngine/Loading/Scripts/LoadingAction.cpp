/*
 * Turns the class names of a start-up script into step objects and reads the attribute that the
 * steps share. CreateByName looks the name up in a fixed table of makers; BaseParse then handles
 * "progress" and passes the node to the step's own Parse.
 */
#include "AdvEngine/VXEngine/Loading/Scripts/LoadingAction.h"

#include "AdvEngine/VXEngine/Loading/Scripts/LoadingActions.h"

#include <functional>
#include <map>

namespace VX {
namespace {

using Maker = std::function<std::shared_ptr<LoadingAction>()>;

// The keys are views and copy no text, so names must outlive the table; string literals do.
template <class T> std::pair<const std::string_view, Maker> Entry(std::string_view fullName) {
    return {fullName, [] { return std::make_shared<T>(); }};
}

/// The steps that a script may name, by full class name.
const std::map<std::string_view, Maker, std::less<>>& Makers() {
    static const std::map<std::string_view, Maker, std::less<>> makers{
        Entry<LoadingAction>("VX.LoadingAction"),
        Entry<LoadingActionShowLogo>("VX.LoadingActionShowLogo"),
        Entry<LoadingActionShowLogoFromScene>("VX.LoadingActionShowLogoFromScene"),
        Entry<LoadingAddressableItems>("VX.LoadingAddressableItems"),
        Entry<LoadingClosePanel>("VX.LoadingClosePanel"),
        Entry<LoadingConvertOldProfiles>("VX.LoadingConvertOldProfiles"),
        Entry<LoadingPreloadScene>("VX.LoadingPreloadScene"),
        Entry<LoadingPreloadScene2>("VX.LoadingPreloadScene2"),
        Entry<LoadingPreloadScenePS>("VX.LoadingPreloadScenePS"),
        Entry<LoadingStartPanel>("VX.LoadingStartPanel"),
        Entry<LoadingWaitForVideo>("VX.LoadingWaitForVideo"),
    };
    return makers;
}

} // namespace

// Each call makes a new step. The match is exact: "VX.LoadingClosePanel" is found,
// "LoadingClosePanel" gives null.
std::shared_ptr<LoadingAction> LoadingAction::CreateByName(std::string_view fullName) {
    const auto found = Makers().find(fullName);
    return found == Makers().end() ? nullptr : found->second();
}

void LoadingAction::BaseParse(const XmlNode& node) {
    // Text nodes skip the attribute. Any value but "1" turns progress off, while a missing
    // attribute leaves the flag as it was.
    if (!node.IsText()) {
        if (const std::string* progress = node.FindAttribute("progress")) isProgress_ = *progress == "1";
    }
    Parse(node);
}

} // namespace VX
