#include "Engine/Core/Jobs.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RunStatic.h"
#include "Engine/Core/Systems.h"
#include "Engine/Core/Time.h"
#include "Engine/Services/Data/Device.h"
#include "Engine/Services/Files/Files.h"
#include "Engine/Services/Files/Folders.h"
#include "Engine/Services/Platform/PushService.h"
#include "Engine/Services/Platform/ServiceSlot.h"

#include <fmt/format.h>

#include <set>

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// How often the inbox is looked at, in seconds of real time.
constexpr double kInboxPeriod = 0.5;

struct InboxMessage {
    std::string topic;
    PushMessage data;
};

/// None, with a warning, when the file is not a message.
std::optional<InboxMessage> ParseMessage(const fs::path& file, const std::string& text) {
    try {
        const Json parsed = Json::Parse(text);
        const Json* topic = parsed.IsObject() ? parsed.Find("topic") : nullptr;
        const Json* data = parsed.IsObject() ? parsed.Find("data") : nullptr;
        if (topic && topic->IsString() && data && data->IsObject()) {
            InboxMessage message{topic->AsString(), {}};
            for (const Json::Member& member : data->AsObject()) {
                if (member.value.IsString()) message.data[member.name] = member.value.AsString();
            }
            return message;
        }
    } catch (const JsonError&) {
        // Reported below like any other file that is not a message.
    }
    Log::Warning(fmt::format("The push message {} is not an object with a topic and data", file.filename().string()));
    return std::nullopt;
}

/// A push service whose messages are files: each JSON file put into "Push/Inbox" of the data folder is delivered, on
/// the main thread, to the subscribers of its topic, and then removed. Messages for other topics are dropped, as the
/// service would never send them. The token is made once per data folder.
class LocalPushService final : public PushService {
public:
    LocalPushService() : folder_(Folders::Data() / "Push"), inbox_(folder_ / "Inbox") {}

    void CheckAvailable(Callback<bool> done) override {
        auto token = std::make_shared<std::string>();
        Jobs::Run([file = folder_ / "token", token] { *token = LoadOrMakeToken(file); },
                  [this, alive = std::weak_ptr(available_), token, done] {
                      const std::shared_ptr<bool> available = alive.lock();
                      if (available) *available = true;
                      done(true);
                      if (available) OnToken.Raise(*token);
                  });
    }

    void Subscribe(std::string topic, Callback<bool> done) override {
        const bool accepted = *available_ && !topic.empty();
        if (accepted) topics_.insert(std::move(topic));
        Jobs::Later([done, accepted] { done(accepted); });
    }

    void Unsubscribe(std::string topic, Callback<bool> done) override {
        const bool removed = topics_.erase(topic) > 0;
        Jobs::Later([done, removed] { done(removed); });
    }

    // A desktop shows its notifications without asking.
    void RequestPermission(Callback<bool> done) override {
        Jobs::Later([done, available = *available_] { done(available); });
    }

    void Deliver() {
        if (!*available_ || Time::RealNow() < nextLook_) return;
        nextLook_ = Time::RealNow() + kInboxPeriod;
        // Most games never get a message: a missing inbox is told without listing it.
        if (std::error_code error; !fs::is_directory(inbox_, error)) return;
        for (const fs::path& file : Files::List(inbox_, "*.json")) {
            const FileContents contents = Files::Load(file);
            if (contents.IsMissing()) continue;
            // Something that cannot be read goes the way of any file that is not a message.
            if (!contents) Log::Warning(fmt::format("{}; it is not a push message", contents.Message()));
            const std::optional<InboxMessage> message = contents ? ParseMessage(file, contents.Bytes()) : std::nullopt;
            if (const FileResult removed = Files::Delete(file); !removed) {
                Log::Warning(removed.Message());
                continue;
            }
            if (message && topics_.contains(message->topic)) OnMessage.Raise(message->data);
        }
    }

private:
    static std::string LoadOrMakeToken(const fs::path& file) {
        if (const std::optional<std::string> kept = Files::Read(file); kept && !kept->empty()) return *kept;
        std::string token = Device::NewGuid();
        if (const FileResult written = Files::WriteDurably(file, token); !written) Log::Warning(written.Message());
        return token;
    }

    fs::path folder_;
    fs::path inbox_;
    /// Answers on their way see through it whether the service still exists.
    std::shared_ptr<bool> available_ = std::make_shared<bool>(false);
    std::set<std::string, std::less<>> topics_;
    double nextLook_ = 0;
};

ServiceSlot<PushService, LocalPushService> push;

void DeliverPushMessages() {
    if (auto* local = dynamic_cast<LocalPushService*>(push.IfCreated())) local->Deliver();
}

ENGINE_SYSTEM(SystemStep::Input, 720, &DeliverPushMessages);

} // namespace

namespace Services {

PushService& Push() { return push.Get(); }

void SetPush(std::unique_ptr<PushService> service) { push.Set(std::move(service)); }

} // namespace Services
} // namespace Engine
