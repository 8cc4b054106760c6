/*
 * Supplies a small collection that contains each kind of entry the tests need, together with short
 * ways to reach it. The constructor writes the resources, so they exist before a test starts its
 * run. Notes() and Item() look things up anew at each call, so nothing is held here across a
 * relaunch or a change of profile.
 */
#pragma once

#include "AdvEngine/VXEngine/Application/GameManagerFixture.h"
#include "AdvEngine/VXEngine/Collections/Collection.h"
#include "AdvEngine/VXEngine/Collections/CollectionItem.h"
#include "Engine/Content/Resources.h"

#include <fmt/format.h>

/// A run with the collection "Notes": plain items A to G, the composite "Letter" of the pieces P1 and P2, and the
/// group "Tiers" of T1 and T2. Collecting shows the panel "NoteShown".
class CollectionsFixture : public GameManagerFixture {
protected:
    CollectionsFixture() {
        std::string items;
        // Each plain item brings its own trailing comma, because the composite always follows in
        // the list.
        for (char name = 'A'; name <= 'G'; ++name) items += ItemJson(std::string(1, name)) + ",";
        WriteResource("Notes.json", fmt::format(R"({{"$type": "VX.Collection", "_name": "Notes",
            "_notificationEnabled": true, "_notificationSceneName": "NoteShown", "Items": [{}
            {{"$type": "VX.CollectionItem", "$name": "Letter", "_name": "Letter", "_collection": "Notes",
              "_bCompositeItem": true, "_componentItems": [
                {{"$type": "VX.CollectionItem", "$name": "P1", "_name": "P1", "_compositeItem": "#Letter"}},
                {{"$type": "VX.CollectionItem", "$name": "P2", "_name": "P2", "_compositeItem": "#Letter"}}]}},
            {{"$type": "VX.CollectionItem", "$name": "Tiers", "_name": "Tiers", "_collection": "Notes",
              "_bGroup": true, "_itemsInGroup": [{}, {}]}}]}})",
                                                items, ItemJson("T1"), ItemJson("T2")));
        WriteScene("NoteShown", R"({"RootObject": {"sceneType": "Interface"}})");
    }

    // The `$name` lets other entries point at an item, as the pieces do with "#Letter".
    static std::string ItemJson(const std::string& name) {
        return fmt::format(R"({{"$type": "VX.CollectionItem", "$name": "{0}", "_name": "{0}", "_collection": "Notes",
                                "_captionID": "Notes/{0}"}})",
                           name);
    }

    static Engine::Ref<VX::Collection> Notes() { return Engine::Resources::Load<VX::Collection>("Notes"); }
    // Pieces of a composite are searched as well unless `components` is false.
    static Engine::Ref<VX::CollectionItem> Item(std::string_view name, bool components = true) {
        return Notes()->GetItem(std::string(name), components);
    }

    // Both steps end in callbacks some frames later, so each is awaited; selecting waits for the
    // creation to finish. It returns void because ASSERT_TRUE can only be used in such functions.
    void CreateAndSelect(const std::string& profile) {
        bool created = false;
        VX::Profile::CreateProfile(profile, [&created](bool) { created = true; });
        ASSERT_TRUE(StepUntil([&] { return created; }, 5));
        bool selected = false;
        VX::Profile::SelectProfile(profile, [&selected] { selected = true; });
        ASSERT_TRUE(StepUntil([&] { return selected; }, 5));
    }
};
