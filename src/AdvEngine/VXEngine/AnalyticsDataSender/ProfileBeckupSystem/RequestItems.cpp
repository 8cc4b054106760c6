/*
 * Builds the form of a profile backup request and turns the outcome of its post into the caller's
 * callback. Fields are gathered through AddField before the post; OnResponse then receives a
 * result code and a text. On success the callback's first argument is DONE, otherwise it is the
 * text as received. The two requests that fetch data add a second argument, which is nullopt on
 * failure.
 */
#include "AdvEngine/VXEngine/AnalyticsDataSender/ProfileBeckupSystem/RequestItems.h"

namespace ProfileBeckupSystem {
namespace {

/// Every entry between ";"s, empty ones too: "a;b;" is three.
std::vector<std::string> SplitIds(const std::string& text) {
    std::vector<std::string> ids;
    size_t start = 0;
    for (size_t end; (end = text.find(';', start)) != std::string::npos; start = end + 1) {
        ids.push_back(text.substr(start, end - start));
    }
    // The tail after the last ";" is added even when empty, so an empty text gives a list of one
    // empty entry, not an empty list.
    ids.push_back(text.substr(start));
    return ids;
}

} // namespace

void RequestItemBase::AddField(std::string name, std::string value) {
    // Copied here because the next line moves the value away.
    if (name == "action") actionName_ = value;
    form_.push_back({std::move(name), std::move(value)});
}

RequestItem_CheckFixedProfile::RequestItem_CheckFixedProfile(std::string path, Done callbeck)
    : RequestItemBase(std::move(path)), callbeck_(std::move(callbeck)) {}

void RequestItem_CheckFixedProfile::OnResponse(ResultCode code, const std::string& data) {
    if (code != ResultCode::Success) return callbeck_(data, std::nullopt);
    callbeck_(DONE, SplitIds(data));
}

RequestItem_GetFixedProfile::RequestItem_GetFixedProfile(std::string path, Done callbeck)
    : RequestItemBase(std::move(path)), callbeck_(std::move(callbeck)) {}

void RequestItem_GetFixedProfile::OnResponse(ResultCode code, const std::string& data) {
    if (code != ResultCode::Success) return callbeck_(data, std::nullopt);
    callbeck_(DONE, data);
}

RequestItem_SendBrokenProfile::RequestItem_SendBrokenProfile(std::string path, Done callbeck)
    : RequestItemBase(std::move(path)), callbeck_(std::move(callbeck)) {}

void RequestItem_SendBrokenProfile::OnResponse(ResultCode code, const std::string& data) {
    callbeck_(code == ResultCode::Success ? std::string(DONE) : data);
}

RequestItem_SendProfileRestored::RequestItem_SendProfileRestored(std::string path, Done callbeck)
    : RequestItemBase(std::move(path)), callbeck_(std::move(callbeck)) {}

void RequestItem_SendProfileRestored::OnResponse(ResultCode code, const std::string& data) {
    callbeck_(code == ResultCode::Success ? std::string(DONE) : data);
}

} // namespace ProfileBeckupSystem
