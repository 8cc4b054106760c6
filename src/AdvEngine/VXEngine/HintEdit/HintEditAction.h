#pragma once

#include "AdvEngine/Game.h"

#include <array>
#include <string>
#include <vector>

namespace VX {

enum class EHintEditState : int32_t { NONE = 0, ADD_HINT = 1, EDIT_HINT = 2, WINDOWS = 3 };
enum class EHintEditActionType : int32_t { HINT = 0, ACTION_ZONE = 1 };
enum class EHintUploadActionType : int32_t { ADD = 0, REMOVE = 1 };

/// One text key of a hint entry with its English and Russian texts.
struct HintActionLocaleKey {
    std::string Key;
    std::string Eng;
    std::string Rus;

    HintActionLocaleKey() = default;
    HintActionLocaleKey(std::string key, std::string eng, std::string rus)
        : Key(std::move(key)), Eng(std::move(eng)), Rus(std::move(rus)) {}
    /// Both texts from the localisation store; the key without the group before its first "/".
    static HintActionLocaleKey FromKey(const std::string& key);
};

/// The part of a text key after its first "/", or the whole key.
std::string FindRealKey(const std::string& key);

/// One entry of the hint-zone editor, as it is written to its file for the upload script.
struct HintEditAction {
    std::string SceneName;
    EHintEditActionType HintEditActionType = EHintEditActionType::HINT;
    EHintUploadActionType UploadActionType = EHintUploadActionType::ADD;
    std::array<HintActionLocaleKey, 3> ActionLocales;
    std::string ScreenshotName;
    std::string HintDescr;
    std::string UniqId;
    /// Screen pixels; z is always 0.
    Vec3 Position{};
    /// A closed outline in world points.
    std::vector<Vec2> ColliderRect;
    bool _isEdited = false;

    /// A fresh entry with a new id.
    HintEditAction();

    /// The indented file text: an array holding this one entry.
    std::string ToFileText() const;
};

} // namespace VX
