#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace VX {
class vxText;
}

namespace Adv {

class advHOItemBase;

/// One line of the list of things to find; it names an object or a group.
class advHOLabel : public Component {
public:
    Ref<advHOItemBase> Item() const { return item; }
    void SetItem(Ref<advHOItemBase> newItem) { item = newItem; }
    void SetCaption(const std::string& termId);
    void SetColor(Rgba color);
    Ref<vxText> MyLabel;

protected:
    void OnCreate() override;

private:
    Ref<advHOItemBase> item;
};

/// The HUD's count of all things to find in the stage.
class advHOLabel_NumAllItems : public Component {
public:
    Ref<vxText> MyLabel;
    static Ref<advHOLabel_NumAllItems> Get() { return *LabelNumAllItems; }
    void SetNumtems(int count);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static inline RunStatic<Ref<advHOLabel_NumAllItems>> LabelNumAllItems;
};

/// The HUD's count of the things still to find.
class advHOLabel_NumLeftItems : public Component {
public:
    Ref<vxText> MyLabel;
    static Ref<advHOLabel_NumLeftItems> Get() { return *LabelNumLeftItems; }
    void SetNumtems(int count);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static inline RunStatic<Ref<advHOLabel_NumLeftItems>> LabelNumLeftItems;
};

/// Marks the HUD object that the label lists go under.
class advHOLabelsParent : public Component {
public:
    static Ref<SceneObject> GetObj() { return *obj_; }
    static Ref<advHOLabelsParent> Get() { return *self_; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static inline RunStatic<Ref<SceneObject>> obj_;
    static inline RunStatic<Ref<advHOLabelsParent>> self_;
};

} // namespace Adv
