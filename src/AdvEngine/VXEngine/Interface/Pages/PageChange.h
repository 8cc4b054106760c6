#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace Engine {
struct Gesture;
}
namespace Engine::UI {
class CanvasGroup;
}
namespace Adv {
class Diary_CaseFiles_Private;
}
class EventSound;

namespace VX {

class Collection;
class MouseWheelScrollObject;
class vxText;

/// The page of a paged panel (diary, collections, walkthrough): turned by horizontal swipes, the previous and next
/// buttons and the wheel, kept in the profile per scene, changer and collection, shown on a counter such as 3/7.
class PageChange : public Component {
public:
    using PageChangeHandler = Callback<int /*oldPage*/, int /*newPage*/>;
    static constexpr float MinSwipeLength = 200;

    /// Raised whenever the page is set, also to the page it was on.
    Event<int, int> OnPageChange;
    Ref<SceneObject> ButtonPrev;
    Ref<SceneObject> ButtonNext;
    Ref<SceneObject> PageCounter;
    /// The case-file page whose playing audio player keeps the page from turning.
    Ref<Adv::Diary_CaseFiles_Private> CaseFilesPrivate;
    Ref<MouseWheelScrollObject> WheelScrollObject;
    bool SaveCurrentPage = true;

    int NumPages() const { return _NumPages; }
    void SetNumPages(int count) { _NumPages = count; }
    Ref<Collection> CurrentCollection() const { return _currCollection; }
    void SetCurrentCollection(Ref<Collection> collection) { _currCollection = collection; }
    int CurrentPage();
    /// Kept within the pages; raises the page event even when the page stays.
    void SetCurrentPage(int page);

    static std::string SavedKey(const std::string& sceneName, const std::string& changerName,
                                const std::string& collectionName);
    static void SavePage(const std::string& sceneName, const std::string& changerName,
                         const std::string& collectionName, int page);
    int LoadPage(const std::string& sceneName, const std::string& changerName, const std::string& collectionName);

    void UpdateButtons();
    void PrevClick();
    void NextClick();
    /// As the clicks, with the button's sound when the page really turned.
    void PrevManual();
    void NextManual();
    void On_Swipe(const Gesture& gesture);
    void WheelScrollObject_OnScroll(Ref<MouseWheelScrollObject> object, float delta);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;
    std::string SceneName() const;
    std::string CollectionName() const;
    void Turn(int by, Ref<EventSound> sound);
    bool SwipeRefused(const Gesture& gesture);

    Ref<vxText> PageCounterText;
    Ref<UI::CanvasGroup> MyCanvasGroup;
    bool canvasGroupLooked_ = false;
    Ref<EventSound> SoundPrev;
    Ref<EventSound> SoundNext;
    int _NumPages = 0;
    Ref<Collection> _currCollection;
    int _CurrentPage = 0;
};

} // namespace VX
