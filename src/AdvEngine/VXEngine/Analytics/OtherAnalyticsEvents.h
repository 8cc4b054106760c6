#pragma once

#include "AdvEngine/VXEngine/Analytics/BaseOtherAnalyticsEvent.h"

#include "Engine/Core/Ref.h"

#include <map>
#include <set>

namespace VX {
class Collection;
class CollectionItem;
class DragableObject;
class DropZone;
class RootObject;
} // namespace VX

namespace Engine {
class SceneObject;
}

namespace Adv {
class advHOObserver;
}

// The in-game events, one class a kind. Those that listen to the game subscribe in Subscribe and leave in Discard.

namespace OtherAnalyticsSystem {

/// An event with no parameters, sent once per installation under its marker.
class OnceOnlyAnalyticsEvent : public BaseOtherAnalyticsEvent {
public:
    OnceOnlyAnalyticsEvent(OtherAnalyticsEventType type, std::shared_ptr<IAnalyticsSender> sender, std::string marker);
    void Custom(const std::vector<AnalyticsParameter>& parameters) override;

private:
    std::string marker_;
};

/// An event told, through Custom, the name of every game level that loads.
class LevelLoadAnalyticsEvent : public BaseOtherAnalyticsEvent,
                                public std::enable_shared_from_this<LevelLoadAnalyticsEvent> {
public:
    using BaseOtherAnalyticsEvent::BaseOtherAnalyticsEvent;
    void Subscribe() override;
    void Discard() override;

private:
    void OnLevelLoaded(Engine::Ref<VX::RootObject> root);
};

/// A screen listed in the settings was shown for the first time on this installation.
class OtherAnalyticsEvent_ScreenVisit : public LevelLoadAnalyticsEvent {
public:
    OtherAnalyticsEvent_ScreenVisit(std::shared_ptr<IAnalyticsSender> sender, std::vector<std::string> screenNames);
    void Custom(const std::vector<AnalyticsParameter>& parameters) override;

private:
    std::vector<std::string> _screenNames;
};

class OtherAnalyticsEvent_FbPress : public OnceOnlyAnalyticsEvent {
public:
    explicit OtherAnalyticsEvent_FbPress(std::shared_ptr<IAnalyticsSender> sender);
};

class OtherAnalyticsEvent_GameStart : public OnceOnlyAnalyticsEvent {
public:
    explicit OtherAnalyticsEvent_GameStart(std::shared_ptr<IAnalyticsSender> sender);
};

/// A cutscene was skipped: once per cutscene.
class OtherAnalyticsEvent_CutsceneSkip : public BaseOtherAnalyticsEvent {
public:
    explicit OtherAnalyticsEvent_CutsceneSkip(std::shared_ptr<IAnalyticsSender> sender);
    void Custom(const std::vector<AnalyticsParameter>& parameters) override;
};

/// The first scene of a chapter was reached: once per chapter.
class OtherAnalyticsEvent_EndChapter : public LevelLoadAnalyticsEvent {
public:
    OtherAnalyticsEvent_EndChapter(std::shared_ptr<IAnalyticsSender> sender, OrderedMap<std::string> sceneToChapter);
    void Custom(const std::vector<AnalyticsParameter>& parameters) override;

private:
    OrderedMap<std::string> _sceneToChapter;
};

/// A level of the check-point list was reached: once per level, with its place in the list.
class OtherAnalyticsEvent_FreeCheckPoint : public LevelLoadAnalyticsEvent {
public:
    OtherAnalyticsEvent_FreeCheckPoint(std::shared_ptr<IAnalyticsSender> sender, std::vector<std::string> screenNames);
    void Custom(const std::vector<AnalyticsParameter>& parameters) override;

private:
    std::vector<std::string> _screenNames;
};

/// A kind of bonus material was used: once per kind.
class OtherAnalyticsEvent_UseBonusMaterials : public BaseOtherAnalyticsEvent {
public:
    explicit OtherAnalyticsEvent_UseBonusMaterials(std::shared_ptr<IAnalyticsSender> sender);
    void Custom(const std::vector<AnalyticsParameter>& parameters) override;
};

/// The play time of a chapter: [chapter id, seconds], once per chapter.
class OtherAnalyticsEvent_GameSessionTime : public BaseOtherAnalyticsEvent {
public:
    explicit OtherAnalyticsEvent_GameSessionTime(std::shared_ptr<IAnalyticsSender> sender);
    void Custom(const std::vector<AnalyticsParameter>& parameters) override;
};

/// A profile was made: [number of profiles], every time.
class OtherAnalyticsEvent_CreateProfile : public BaseOtherAnalyticsEvent {
public:
    explicit OtherAnalyticsEvent_CreateProfile(std::shared_ptr<IAnalyticsSender> sender);
    void Custom(const std::vector<AnalyticsParameter>& parameters) override;
};

/// The gamepad became the input for the first time on this installation.
class OtherAnalyticsEvent_GamepadUse : public BaseOtherAnalyticsEvent,
                                       public std::enable_shared_from_this<OtherAnalyticsEvent_GamepadUse> {
public:
    explicit OtherAnalyticsEvent_GamepadUse(std::shared_ptr<IAnalyticsSender> sender);
    void Custom(const std::vector<AnalyticsParameter>& parameters) override;
    void Subscribe() override;
    void Discard() override;

private:
    void OnGamepadActivated(bool active);
};

/// How a tracked hidden-object scene or minigame ended: skipped, finished, or left ("HoMi_Quit"), with its chapter.
class OtherAnalyticsEvent_MinigameSkip : public BaseOtherAnalyticsEvent,
                                         public std::enable_shared_from_this<OtherAnalyticsEvent_MinigameSkip> {
public:
    OtherAnalyticsEvent_MinigameSkip(std::shared_ptr<IAnalyticsSender> sender,
                                     OrderedMap<std::vector<std::string>> screenNames,
                                     std::vector<std::string> quitScreen);
    /// [action, level].
    void Custom(const std::vector<AnalyticsParameter>& parameters) override;
    void Subscribe() override;
    void Discard() override;

private:
    void OnSceneLoaded(Engine::Ref<VX::RootObject> root);
    void OnLevelUnloaded(Engine::Ref<VX::RootObject> root);
    void OnMinigameSkipped(std::string level);
    void OnMinigameWon(std::string level);
    void OnHOFinished(Engine::Ref<Adv::advHOObserver> observer);
    void Finish(const std::string& action, const std::string& level);
    void SendFor(const std::string& action, const std::string& level);

    OrderedMap<std::vector<std::string>> _screenNames;
    std::vector<std::string> _quitScreen;
    /// Levels seen this run, with whether they were won, finished or skipped.
    std::map<std::string, bool> _hoMiGame;
};

class OtherAnalyticsEvent_LongTouch : public OnceOnlyAnalyticsEvent {
public:
    explicit OtherAnalyticsEvent_LongTouch(std::shared_ptr<IAnalyticsSender> sender);
};

class OtherAnalyticsEvent_Move2Finger : public OnceOnlyAnalyticsEvent {
public:
    explicit OtherAnalyticsEvent_Move2Finger(std::shared_ptr<IAnalyticsSender> sender);
};

class OtherAnalyticsEvent_UseScroll : public OnceOnlyAnalyticsEvent {
public:
    explicit OtherAnalyticsEvent_UseScroll(std::shared_ptr<IAnalyticsSender> sender);
};

/// Every hint that was shown in place (not a move to elsewhere), with what it pointed at.
class OtherAnalyticsEvent_HintUse : public BaseOtherAnalyticsEvent,
                                    public std::enable_shared_from_this<OtherAnalyticsEvent_HintUse> {
public:
    explicit OtherAnalyticsEvent_HintUse(std::shared_ptr<IAnalyticsSender> sender);
    /// [parameter map], sent as it is.
    void Custom(const std::vector<AnalyticsParameter>& parameters) override;
    void Subscribe() override;
    void Discard() override;

private:
    void OnHint(Engine::Ref<Engine::SceneObject> target, Engine::Ref<Engine::SceneObject> item, bool move);
};

/// An item of a listed pack went into its collection: sent once per item, as "<name>-<pack>".
class CollectedPackItemEvent : public BaseOtherAnalyticsEvent,
                               public std::enable_shared_from_this<CollectedPackItemEvent> {
public:
    /// What tells one such event from another: the collection it watches, the prefix of its once-only markers and
    /// the parameter it sends.
    struct Kind {
        const char* collection;
        const char* markerPrefix;
        CustomParamsNames parameter;
    };

    CollectedPackItemEvent(OtherAnalyticsEventType type, Kind kind, std::shared_ptr<IAnalyticsSender> sender,
                           OrderedMap<std::vector<std::string>> packs);
    /// [pack, name].
    void Custom(const std::vector<AnalyticsParameter>& parameters) override;
    void Subscribe() override;
    void Discard() override;

private:
    void OnItemCollected(Engine::Ref<VX::Collection> collection, Engine::Ref<VX::CollectionItem> item);
    Kind _kind;
    OrderedMap<std::vector<std::string>> _packs;
};

/// An achievement of a listed pack was earned: once per achievement.
class OtherAnalyticsEvent_AchievementRecived : public CollectedPackItemEvent {
public:
    OtherAnalyticsEvent_AchievementRecived(std::shared_ptr<IAnalyticsSender> sender,
                                           OrderedMap<std::vector<std::string>> achievementsPacks);
};

/// A figurine of a listed pack was found: once per figurine.
class OtherAnalyticsEvent_CollectedFigurines : public CollectedPackItemEvent {
public:
    OtherAnalyticsEvent_CollectedFigurines(std::shared_ptr<IAnalyticsSender> sender,
                                           OrderedMap<std::vector<std::string>> figuresPacks);
};

/// The time the game stood locked while content was fetched, with the connection speeds: once.
class OtherAnalyticsEvent_LockGameTime : public BaseOtherAnalyticsEvent {
public:
    explicit OtherAnalyticsEvent_LockGameTime(std::shared_ptr<IAnalyticsSender> sender);
    /// [lock time, Wi-Fi speed, mobile speed].
    void Custom(const std::vector<AnalyticsParameter>& parameters) override;
};

/// How long listed dialogs took to open: once per dialog.
class OtherAnalyticsEvent_LoadDialogsTime : public BaseOtherAnalyticsEvent {
public:
    OtherAnalyticsEvent_LoadDialogsTime(std::shared_ptr<IAnalyticsSender> sender,
                                        const std::vector<std::string>& analyticsDialogsIds);
    /// [dialog times].
    void Custom(const std::vector<AnalyticsParameter>& parameters) override;

private:
    std::set<std::string> _analyticsDialogsIds;
};

/// The player moves between rooms with the gamepad's directions: once, from the eleventh such click of a run.
class OtherAnalyticsEvent_GamepadClick : public BaseOtherAnalyticsEvent {
public:
    explicit OtherAnalyticsEvent_GamepadClick(std::shared_ptr<IAnalyticsSender> sender);
    /// [action name].
    void Custom(const std::vector<AnalyticsParameter>& parameters) override;

private:
    int32_t _counter = 0;
};

/// An item dropped on a zone where it does not fit, every time.
class OtherAnalyticsEvent_ItemMismatch : public BaseOtherAnalyticsEvent,
                                         public std::enable_shared_from_this<OtherAnalyticsEvent_ItemMismatch> {
public:
    explicit OtherAnalyticsEvent_ItemMismatch(std::shared_ptr<IAnalyticsSender> sender);
    /// Raised only by the game's own drop: from outside it does nothing.
    void Custom(const std::vector<AnalyticsParameter>& parameters) override;
    void Subscribe() override;
    void Discard() override;

private:
    void OnWrongUse(Engine::Ref<VX::DropZone> zone, Engine::Ref<VX::DragableObject> dragged);
};

} // namespace OtherAnalyticsSystem
