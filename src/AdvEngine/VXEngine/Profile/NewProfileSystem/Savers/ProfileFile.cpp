#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Savers/ProfileFile.h"

#include "Engine/Core/Json.h"

#include <utility>

namespace VX::ProfileFile {
namespace {

using Engine::Json;

Json TextOrNull(const std::string& text) { return text.empty() ? Json() : Json(text); }

Json ValueJson(const ProfileValue& value) {
    switch (value.GetKind()) {
    case ProfileValue::Kind::Bool: return Json(value.As<bool>());
    case ProfileValue::Kind::Int: return Json(value.As<int32_t>());
    case ProfileValue::Kind::Float: return Json(value.As<float>());
    case ProfileValue::Kind::Long: return Json(value.As<int64_t>());
    case ProfileValue::Kind::Date: return Json(value.As<ProfileDate>().ToIso());
    case ProfileValue::Kind::Text: {
        ProfileText text = value.As<ProfileText>();
        return text ? Json(std::move(*text)) : Json();
    }
    }
    return Json();
}

Json VarsJson(const VarsData& vars) {
    Json::Members members;
    members.reserve(vars.Vars.size());
    for (const auto& [name, value] : vars.Vars) members.push_back({name, ValueJson(value)});
    return Json(Json::Members{{"Vars", Json(std::move(members))}});
}

VarsData ReadVars(const Json& json) {
    VarsData vars;
    if (!json.IsObject()) return vars;
    const Json* members = json.Find("Vars");
    if (!members || members->IsNull()) return vars;
    for (const Json::Member& member : members->AsObject()) vars.Vars[member.name] = ReadValue(member.value);
    return vars;
}

std::string ReadText(const Json& json, std::string_view name) {
    const Json* value = json.Find(name);
    return value && !value->IsNull() ? value->AsString() : std::string();
}

} // namespace

std::string Write(const ProfileData& data) {
    Json::Members locals;
    locals.reserve(data.ProfileLocalVars.size());
    for (const auto& [location, vars] : data.ProfileLocalVars) locals.push_back({location, VarsJson(vars)});
    const Json root(Json::Members{
        {"FileName", TextOrNull(data.FileName)},
        {"FileGuid", TextOrNull(data.FileGuid)},
        {"Version", Json(data.Version)},
        {"DeviceId", TextOrNull(data.DeviceId)},
        {"ProfileVars", VarsJson(data.ProfileVars)},
        {"ProfileLocalVars", Json(std::move(locals))},
    });
    return root.Write(2);
}

std::shared_ptr<ProfileData> Read(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    const Json root = Json::Parse(text);
    if (root.IsNull()) return nullptr;
    if (!root.IsObject()) throw Engine::JsonError("A profile is a JSON object");
    auto data = std::make_shared<ProfileData>();
    data->FileName = ReadText(root, "FileName");
    data->FileGuid = ReadText(root, "FileGuid");
    data->Version = root.Get("Version", 0);
    data->DeviceId = ReadText(root, "DeviceId");
    if (const Json* vars = root.Find("ProfileVars")) data->ProfileVars = ReadVars(*vars);
    if (const Json* locals = root.Find("ProfileLocalVars"); locals && !locals->IsNull()) {
        for (const Json::Member& member : locals->AsObject())
            data->ProfileLocalVars[member.name] = ReadVars(member.value);
    }
    return data;
}

ProfileValue ReadValue(const Json& json) {
    if (json.IsInteger()) {
        const int64_t value = json.AsInt64();
        if (std::in_range<int32_t>(value)) return ProfileValue(static_cast<int32_t>(value));
        return ProfileValue(value); // Only converted longs are this wide; kept whole rather than losing the profile.
    }
    if (json.IsNumber()) return ProfileValue(json.AsFloat());
    if (json.IsBool()) return ProfileValue(json.AsBool());
    if (json.IsString()) {
        const std::string& text = json.AsString();
        if (std::optional<ProfileDate> date = ProfileDate::ParseIso(text)) {
            return ProfileValue(ProfileValue::DateValue{*date, text});
        }
        return ProfileValue(text);
    }
    if (json.IsNull()) return ProfileValue(ProfileText());
    // Nested objects and arrays are never written; keep their text so that nothing is lost.
    return ProfileValue(json.Write());
}

} // namespace VX::ProfileFile
