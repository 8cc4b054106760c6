/*
 * Turns JSON scenes, templates and resources into live objects and checks the graph that comes
 * out. The ENGINE_ macros make the local types known to content, and their lists name the fields
 * and methods that JSON may use. A test writes its files first, then launches or loads, and
 * follows links from the root it gets back. ExpectError comes before the call that logs the error.
 * Asynchronous requests move on in Step, so the picture tests step frames and set a flag on a
 * picture to let a waiting scene finish.
 */
#include "support/GameTest.h"

#include "Engine/Core/ObjectTable.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

// The values are single bits, so a list of names in JSON can be combined into one value.
enum class Metal { Brass = 1, Iron = 2, Tin = 4 };

// Links to its own kind allow chains and cycles, Steps can hold assets written inline, and Bench
// points from an asset back to a scene object, which a copy has to remap.
struct Recipe : Asset {
    Ref<Recipe> Next;
    std::vector<Ref<Recipe>> Steps;
    Ref<SceneObject> Bench;
    int Turns = 0;
};

// Adds no fields: it is there so that "$type" can choose a derived type behind a Ref<Recipe>.
struct SecretRecipe : Recipe {};

// A plain value without identity that contains itself, so loading must recurse through Smaller to
// reach a nested Touches link.
struct Tooth {
    Ref<SceneObject> Touches;
    std::vector<Tooth> Smaller;
    float Size = 1;
};

class Cog : public Component {
public:
    Ref<Cog> Drives;
    Ref<SceneObject> Spare;
    Ref<Recipe> Plan;
    std::vector<Tooth> Teeth;
    OrderedMap<std::string, Vec2> Marks;
    std::optional<int> Limit;
    Metal Made = Metal::Brass;
    Rgba Tint;
    LayerMask Sees;
    std::string Label;
    AuthoredEvent<float> OnTurned;

    // Counts the runs of OnCreate; it stays 0 for a Cog that was loaded but never came to life.
    int created = 0;
    bool linkedAtCreation = false;
    float Speed() const { return speed_; }

private:
    // Reads a field of another component, so the flag comes out true only if that component's link
    // and Label were both filled in before this call.
    void OnCreate() override {
        ++created;
        linkedAtCreation = Drives && Drives->Label == "small";
    }
    void SetSpeed(float speed) { speed_ = speed; }
    void Drive(Ref<Cog> cog) { Drives = cog; }

    // Content writes this field as "Speed", without the trailing underscore.
    float speed_ = 0;
};

/// Stands for a picture: a file format of its own, and contents that come and go.
struct Engraving : Asset {
    // The file only has to exist: its contents are not read, so empty .plate files will do.
    // Without one the result is null.
    static Ref<Engraving> LoadResource(const std::string& name) {
        return Resources::FindFile(name, {".plate"}) ? CreateAsset<Engraving>(name) : nullptr;
    }
    void Prefetch() override { inMemory = true; }
    // A caller that insists on waiting is told yes at once; otherwise the answer stays no until a
    // test sets ready, which lets the test choose the frame in which loading ends.
    bool FinishPrefetch(bool wait) override { return wait || ready; }
    // Leaves ready as it is, so inMemory alone tells whether the contents were dropped.
    void Evict() override { inMemory = false; }

    bool inMemory = false;
    bool ready = false;
};

struct PictureFrame : Component {
    Ref<Engraving> Shows;
};

} // namespace

ENGINE_ENUM(Metal, Brass, Iron, Tin);
ENGINE_RECORD(Tooth, Touches, Smaller, Size);
ENGINE_TYPE(Recipe, Engine::Asset, Next, Steps, Bench, Turns);
ENGINE_TYPE(SecretRecipe, Recipe);
ENGINE_TYPE(Cog, Engine::Component, Drives, Spare, Plan, Teeth, Marks, Limit, Made, Tint, Sees, Label, OnTurned, speed_,
            SetSpeed, Drive);
// No fields are listed, because inMemory and ready are set by code and not by content.
ENGINE_TYPE(Engraving, Engine::Asset);
ENGINE_TYPE(PictureFrame, Engine::Component, Shows);

using Loading = GameTest;

TEST_F(Loading, SetsEveryFieldAndLinkBeforeTheFirstCreation) {
    // A single object stands for a list of one, as in "Smaller". A path starting with "/" begins
    // at the root, ".." is the parent, "#2" picks the second of a name, and ":Cog#2" the second
    // Cog on that object.
    const Ref<SceneObject> top = LoadScene(R"({
      "layer": "HUD", // Children inherit it.
      "Cog": {"Drives": "Small", "Made": ["Iron", "Tin"], "Tint": "#ff000080", "Speed": 2, "Limit": 3,
              "Sees": ["Default", "HUD"], "Marks": {"z": [1, 2], "a": [3, 4]},
              "Teeth": [{"Size": 2}, {"Smaller": {"Touches": "/Small#2"}}]},
      "children": {
        "Small": {"position": [1, 2], "rotation": -90, "scale": 2, "Cog": {"Label": "small", "Drives": "../Small#2:Cog#2"}},
        "Small#2": {"active": false, "tag": "spare", "Cog": {}, "Cog#2": {"enabled": false}}
      }})");

    const Ref<Cog> cog = top->GetComponent<Cog>();
    EXPECT_TRUE(cog->linkedAtCreation);
    // Iron | Tin is 2 | 4 = 6.
    EXPECT_EQ(static_cast<int>(cog->Made), 6);
    EXPECT_EQ(cog->Tint, (Rgba{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(cog->Speed(), 2);
    EXPECT_EQ(cog->Limit, 3);
    // Layer 0 is "Default"; the other bit comes from the child, which also proves that it
    // inherited "HUD" from the root.
    EXPECT_EQ(cog->Sees, LayerMask::Of(0) | LayerMask::Of(top->Child(0)->Layer()));
    // The map keeps the written order; a sorted one would begin with "a".
    EXPECT_EQ(cog->Marks.begin()->first, "z");
    EXPECT_EQ(cog->Teeth.at(1).Smaller.at(0).Touches, top->Child(1));
    // The angle reads back within one positive turn: -90 + 360 = 270.
    EXPECT_EQ(top->Child(0)->LocalAngle(), 270);
    EXPECT_EQ(top->Child(0)->LocalScale(), Vec3(2, 2, 1));
    // The "#2" tells siblings apart in the file and in paths but does not become part of the name.
    EXPECT_EQ(top->Child(1)->Name(), "Small");
    EXPECT_FALSE(cog->Drives->Drives->IsEnabled());
    // Linked and filled in, yet OnCreate has not run, as the component is disabled and its object
    // inactive.
    EXPECT_EQ(cog->Drives->Drives->created, 0);
}

TEST_F(Loading, TemplatesNestWithOverridesAndParameters) {
    // ${top} and ${name} need no declaration: they give the names of the root and of the object
    // itself. The null default of Target leaves Drives empty unless "with" supplies a path.
    WriteResource("Parts/Wheel.json", R"({
      "parameters": {"Text": "plain", "Target": null},
      "Cog": {"Label": "${top}.${name}: ${Text}", "Drives": "${Target}", "Spare": "/Hub", "Speed": 1},
      "children": {"Hub": {"Cog": {"Speed": 5}}, "Rim": {}}})");
    WriteResource("Parts/Cart.json", R"({
      "parameters": {"Maker": "nobody"},
      "children": {"Front": {"template": "Parts/Wheel", "with": {"Text": "by ${Maker}", "Target": "../Back"}},
                   "Back": {"template": "Parts/Wheel", "children": {"Rim": null}}}})");
    // Overrides reach through Cart into the Wheel nested in it. A null removes what the template
    // had, be it a child or a component.
    LoadScene(R"({"children": {"Cart": {"template": "Parts/Cart", "with": {"Maker": "Ada"},
      "children": {"Back": {"Cog": {"Speed": 9, "Spare": "/"}, "children": {"Hub": {"Cog": null}}}}}}})");

    const Ref<Cog> front = Find<Cog>("Test/Cart/Front");
    const Ref<Cog> back = Find<Cog>("Test/Cart/Back");
    // Text is passed as "by ${Maker}" and Maker as "Ada", so the replacement goes through two
    // levels of parameters.
    EXPECT_EQ(front->Label, "Test.Front: by Ada");
    EXPECT_EQ(front->Drives, back);
    // A leading "/" counts from the root of the file it is written in: "/Hub" in Wheel means the
    // Hub of this wheel, while "/" in the scene, checked below for back, means Test.
    EXPECT_EQ(front->Spare, Find("Test/Cart/Front/Hub"));
    EXPECT_EQ(back->Label, "Test.Back: plain");
    EXPECT_EQ(back->Speed(), 9);
    EXPECT_EQ(back->Spare, Find("Test"));
    // Cart removed Rim. Hub remains, although the scene took its Cog away.
    EXPECT_EQ(back->Owner().ChildCount(), 1);
    EXPECT_FALSE(Find<Cog>("Test/Cart/Back/Hub"));
}

TEST_F(Loading, AssetsAreSharedPolymorphicAndMayFormCycles) {
    // First leads to Hidden inside Second, and Hidden leads back to First. The cycle must close on
    // the same object and not on a second copy of it.
    WriteResource("Book/First.json", R"({"$type": "Recipe", "Next": "Book/Second#Hidden"})");
    WriteResource("Book/Second.json", R"({"$type": "Recipe", "Steps": [
      {"$name": "Open", "Next": "#Hidden"}, null, {"$type": "SecretRecipe", "$name": "Hidden", "Next": "Book/First"}]})");
    WriteResource("Book/Notes.txt", "notes");
    Launch();

    const Ref<Recipe> first = Resources::Load<Recipe>("Book/First");
    EXPECT_EQ(first->Next->Next, first);
    EXPECT_TRUE(first->Next.Is<SecretRecipe>());
    EXPECT_EQ(Resources::Load<Recipe>("Book/Second#Open")->Next, first->Next);
    // One asset per file is listed: Open and Hidden are reached by "#" or by links, and the text
    // file is passed over.
    EXPECT_THAT(Resources::LoadAll<Recipe>("Book"), ElementsAre(first, Resources::Load<Recipe>("Book/Second")));
    EXPECT_EQ(Resources::LoadText("Book\\Notes"), "notes");
    // A wrong type and a missing file both give null, with no error announced for either.
    EXPECT_FALSE(Resources::Load<SceneObject>("Book/First"));
    EXPECT_FALSE(Resources::Load<Recipe>("Book/Third"));
}

TEST_F(Loading, CopiesRemapInnerLinksAndKeepOuterOnes) {
    WriteResource("Gear.json", R"({"Cog": {"Drives": "Small", "Teeth": {"Touches": "Small"}, "Plan": {"Bench": "Small"},
      "OnTurned": "Small->SetSpeed"}, "children": {"Small": {"Cog": {"Label": "small"}}}})");
    // "@Gear" links to the Cog of the resource itself, not to a child of the scene. That original
    // is never brought to life, and searches skip it even when they include inactive objects, so
    // the one Cog found is the scene's own.
    const Ref<SceneObject> top = LoadScene(R"({"position": [10, 0], "Cog": {"Drives": "@Gear"}})");
    const Ref<Cog> original = top->GetComponent<Cog>()->Drives;
    EXPECT_EQ(original->created, 0);
    EXPECT_EQ(FindComponents<Cog>(Inactive::Include).size(), 1u);

    // Given a component, Instantiate copies its whole object with the children and returns the
    // matching component of the copy.
    const Ref<Cog> live = Instantiate(original, top);
    // Top lies outside the copied tree, so the next copy must keep this link as it is.
    live->Spare = top;
    const Ref<Cog> copy = Instantiate(live, {.parent = top, .position = Vec3(15, 0, 0)});
    const Ref<SceneObject> small = copy->Owner().Child(0);
    EXPECT_TRUE(copy->linkedAtCreation);
    EXPECT_EQ(copy->Teeth.at(0).Touches, small);
    // The recipe was written inline, so it is copied along with its Cog, and the Bench inside it
    // is remapped as well.
    EXPECT_EQ(copy->Plan->Bench, small);
    EXPECT_EQ(copy->Spare, top);
    // The position asked for is in world space: 15 less the parent's 10 leaves 5.
    EXPECT_EQ(copy->Owner().LocalPosition().x, 5);

    // The bound call was remapped too: it reaches the Small of the copy and leaves that of live at
    // 0.
    copy->OnTurned.Raise(7);
    EXPECT_EQ(copy->Drives->Speed(), 7);
    EXPECT_EQ(live->Drives->Speed(), 0);

    // The copied recipe belongs to the copy and dies with it, which turns this link null; the
    // recipe of live is another object.
    const Ref<Recipe> plan = copy->Plan;
    DestroyNow(copy->Owner());
    EXPECT_FALSE(plan);
    EXPECT_TRUE(live->Plan);
}

TEST_F(Loading, BoundCallsPassTheirOwnArguments) {
    // "with" replaces the value of the raise. Nothing before "->" means the component itself, and
    // the argument is read by the type of the parameter, so "Other" becomes a link to its Cog.
    const Ref<SceneObject> top = LoadScene(R"({"Cog": {"OnTurned": [{"call": "->SetSpeed", "with": 3},
      {"call": "->Drive", "with": "Other"}, {"call": "Other->SetActive", "with": false}]}, "children": {"Other": {"Cog": {}}}})");
    const Ref<Cog> cog = top->GetComponent<Cog>();
    cog->OnTurned.Raise(1);
    EXPECT_EQ(cog->Speed(), 3);
    EXPECT_FALSE(cog->Drives->Owner().IsActiveSelf());
}

TEST_F(Loading, BadContentLogsOneErrorWithItsPlaceAndLeavesNothing) {
    WriteResource("Loop.json", R"({"children": {"Again": {"template": "Loop"}}})");
    // Good is well formed and fails through its link alone, so the error has to name Bad's file.
    WriteResource("Good.json", R"({"$type": "Recipe", "Next": "Bad"})");
    WriteResource("Bad.json", R"({"$type": "Recipe", "Turns": "many"})");
    WriteResource("Echo.json", R"({"parameters": {"A": "x${A}"}, "Cog": {"Label": "${A}"}})");
    Launch();
    // Pairs of scene text and a part of the error it must log. Places read as object path, then
    // ":Component.Field".
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Cog": )", "scenes/Test.json: parse error at line 1"},
        {R"([])", "scenes/Test.json: Test: expected an object"},
        {R"({"children": {"A": {"Cogg": {}}}})", "Test/A: unknown type \"Cogg\""},
        {R"({"children": {"A": {}, "A": {}}})", "\"A\" is written twice"},
        {R"({"Cog": {"Sped": 1}})", "Test:Cog.Sped: unknown field"},
        {R"({"Cog": {"Made": "Gold"}})", "Test:Cog.Made: unknown value \"Gold\""},
        {R"({"Cog": {"Drives": "../Nothing"}})", "Test:Cog.Drives: there is no Cog at \"../Nothing\""},
        {R"({"Cog": {"Drives": {}}})", "Test:Cog.Drives: \"$type\" is missing"},
        {R"({"Cog": {"OnTurned": "->Explode"}})", "no declared method \"Explode\""},
        {R"({"Cog": {"Plan": "../../secret"}})", "\"../../secret\" leaves the content folder"},
        {R"({"Cog": {"Plan": "Good"}})", "resources/Bad.json: Bad.Turns: expected a whole number"},
        {R"({"layer": "Attic"})", "Test.layer: unknown layer"},
        {R"({"template": "Loop"})", "resources/Loop.json: Test/Again: the template \"Loop\" includes itself"},
        {R"({"template": "Loop", "with": {"Size": 1}})", "no parameter \"Size\""},
        {R"({"template": "Echo"})", "a parameter includes itself"},
    };
    for (const auto& [json, error] : cases) {
        // Counted after Launch and before the load, so whatever a failing load had already created
        // must be gone again when it returns.
        const size_t before = ObjectTable::LiveCount();
        ExpectError(error);
        EXPECT_FALSE(LoadScene(json)) << json;
        EXPECT_EQ(ObjectTable::LiveCount(), before) << json;
    }

    ExpectError("leaves the content folder", 2);
    EXPECT_FALSE(Resources::LoadText("../scenes/Test"));
    EXPECT_FALSE(Resources::Load<Recipe>("/etc/passwd"));
}

TEST_F(Loading, RequestsCompleteLaterAndInOrder) {
    const Ref<SceneObject> old = LoadScene(R"({"Cog": {}})", "Room");
    std::vector<std::string> completed;
    // Returns the request so that a call can be wrapped in place. The name is kept as a pointer,
    // which is fine for literals.
    const auto watch = [&](const std::shared_ptr<SceneRequest>& request, const char* name) {
        request->OnCompleted.Add([&completed, name] { completed.emplace_back(name); });
        return request;
    };
    // Found despite the lower case. The old Room is still loaded, so for a while two scenes share
    // the name.
    const auto load = watch(Scenes::LoadAsync("room"), "load");
    const auto missing = watch(Scenes::LoadAsync("Nowhere"), "missing");
    watch(Scenes::UnloadAsync("Room"), "unload");
    // The first request has already claimed the loaded Room. This misuse throws at once, whereas a
    // missing scene fails later, through its request.
    EXPECT_THROW(Scenes::UnloadAsync("Room"), SceneError);
    EXPECT_TRUE(completed.empty());

    ExpectError("There is no scene \"Nowhere\"");
    Step();
    EXPECT_THAT(completed, ElementsAre("load", "missing", "unload"));
    EXPECT_TRUE(missing->Failed());
    EXPECT_FALSE(old);
    // The unload took the old Room and left the one that was loaded after it.
    EXPECT_THAT(Scenes::Loaded(), ElementsAre(load->scene));
    EXPECT_EQ(Find<Cog>("Room")->created, 1);

    const Ref<SceneObject> loose = SceneObject::Create("Loose");
    const Ref<SceneObject> kept = SceneObject::Create("Kept");
    Scenes::KeepAcrossLoads(*kept);
    Scenes::LoadInsteadOfAll("Room");
    Step();
    EXPECT_FALSE(loose);
    EXPECT_TRUE(kept);
    // The handle belongs to the Room that was replaced; another scene of that name does not revive
    // it.
    EXPECT_THROW(Scenes::SetActive(load->scene), SceneError);
}

TEST_F(Loading, ASceneWaitsForItsPicturesAndTheLastUserFreesThem) {
    WriteResource("Saint.plate", "");
    // No file stands behind "Stolen". That costs an error with its place, but the scene still
    // succeeds.
    WriteScene("Chapel", R"({"PictureFrame": {"Shows": "Saint"}, "PictureFrame#2": {"Shows": "Stolen"}})");
    WriteScene("Hall", R"({"PictureFrame": {"Shows": "Saint"}})");
    options.fixedClock = false;
    Launch();
    ExpectError("Chapel:PictureFrame.Shows: there is no Engraving at \"Stolen\"");
    const auto load = Scenes::LoadAsync("Chapel");
    Scenes::LoadAsync("Hall");
    Step(3);
    EXPECT_FALSE(load->IsDone());
    // Nothing of a waiting scene can be found, not even as inactive objects.
    EXPECT_FALSE(FindComponent<PictureFrame>(Inactive::Include));

    // Loading by name gives the very picture the scenes are waiting for, so setting its flag
    // releases them.
    const Ref<Engraving> saint = Resources::Load<Engraving>("Saint");
    saint->ready = true;
    Step();
    EXPECT_TRUE(load->Succeeded());
    for (const char* scene : {"Chapel", "Hall"}) {
        // Checked before each unload: in the second pass Chapel is gone and Hall alone keeps the
        // picture. The link held here does not count as a use, as the check after the loop shows.
        EXPECT_TRUE(saint->inMemory);
        Scenes::UnloadAsync(scene);
        Step();
    }
    EXPECT_FALSE(saint->inMemory);
}

TEST_F(Loading, TheLastScenesPicturesGoWhileTheNextWaitsForItsOwn) {
    for (const char* plate : {"Saint.plate", "Sinner.plate", "Martyr.plate"}) WriteResource(plate, "");
    WriteScene("Chapel", R"({"PictureFrame": {"Shows": "Saint"}, "PictureFrame#2": {"Shows": "Sinner"}})");
    WriteScene("Crypt", R"({"PictureFrame": {"Shows": "Saint"}, "PictureFrame#2": {"Shows": "Martyr"}})");
    options.fixedClock = false;
    Launch();
    Scenes::LoadAsync("Chapel");
    Step();
    const Ref<Engraving> saint = Resources::Load<Engraving>("Saint");
    const Ref<Engraving> sinner = Resources::Load<Engraving>("Sinner");
    saint->ready = sinner->ready = true;
    Step();

    // The unload goes ahead while Crypt still waits for Martyr. Sinner has no user left and is
    // dropped at once; Saint stays, because the waiting scene needs it too.
    Scenes::UnloadAsync("Chapel");
    const auto crypt = Scenes::LoadAsync("Crypt");
    Step(2);
    EXPECT_FALSE(crypt->IsDone());
    EXPECT_TRUE(saint->inMemory);
    EXPECT_FALSE(sinner->inMemory);

    Resources::Load<Engraving>("Martyr")->ready = true;
    Step();
    EXPECT_TRUE(crypt->Succeeded());
    EXPECT_TRUE(saint->inMemory);
}

TEST_F(Loading, AnEarlierFolderHidesASceneOfTheSameNameInAnySubfolder) {
    const TemporaryFolder later;
    later.Write("scenes/Apse/Chapel.json", R"({"PictureFrame": {}})");
    // Second place puts this folder behind the first one, which therefore wins. The scene is known
    // by its file name, so lying in Apse does not set it apart.
    options.contentFolders.insert(options.contentFolders.begin() + 1, later.Path());
    WriteScene("Chapel", R"({"Cog": {}})");

    const Ref<SceneObject> top = LoadScene(R"({"Cog": {}})", "Chapel");
    EXPECT_TRUE(top->GetComponent<Cog>());
    EXPECT_FALSE(top->GetComponent<PictureFrame>());
}
