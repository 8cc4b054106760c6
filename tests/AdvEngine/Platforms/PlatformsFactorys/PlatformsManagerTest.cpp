/*
 * Switches between the platform factories on one machine and checks what each supplies: settings,
 * input methods, achievements worker, save folder, search for the first episode and advertising
 * identifier. The current factory and the persistent-data path are shared static state, so tests
 * choose the target, and where needed the path, before asking. Save names come from a resource
 * read at launch, which is why changing them means restarting the game. Expected paths are built
 * from the names Studio and Game unless a test clears them.
 */
#include "support/GameTest.h"

#include "AdvEngine/Platforms/AchievementsWorkers.h"
#include "AdvEngine/Platforms/PlatformsFactorys/PlatformSettings.h"
#include "AdvEngine/Platforms/PlatformsFactorys/PlatformsManager.h"
#include "AdvEngine/VXEngine/RatingRequest/RatingRequestManagerV2.h"
#include "Engine/Services/Files/Files.h"
#include "Engine/Services/Files/Folders.h"
#include "Engine/Services/Files/Settings.h"

using namespace VX;
using Input = PlatformSetting_Input::InputMethod;
using Target = PlatformsManager::Target;

namespace {

/// The application parameters name the company and product folders of the saves.
class PlatformsManagerTest : public GameTest {
protected:
    PlatformsManagerTest() { WithSaveNames("Studio", "Game"); }

    // The order matters: the running game is ended, the resource replaced, and only then is the
    // game launched, so that the new names are the ones it reads. Doubled braces in the format
    // string stand for single ones in the JSON.
    void WithSaveNames(std::string_view company, std::string_view product) {
        Quit();
        WriteResource("Application.json",
                      fmt::format(R"({{"vxApplicationParams": {{"SaveCompanyName": "{}", "SaveProductName": "{}"}}}})",
                                  company, product));
        Launch();
    }

    // As a template of plain functions it gives each row of a table a pointer that tests for one
    // worker type.
    template <class T> static bool IsA(IAchievementsWorker* worker) { return dynamic_cast<T*>(worker) != nullptr; }

    // Chooses the target first, so the returned settings belong to it and not to the factory used
    // before.
    static PlatformSettingBase& Use(Target target) {
        PlatformsManager::UseFactory(target);
        return PlatformsManager::PlatformSetting();
    }
};

} // namespace

TEST_F(PlatformsManagerTest, TheDesktopFactoryIsTheBuildsAndKeepsOneSettingsObject) {
    EXPECT_EQ(PlatformsManager::BuildTarget(), Target::PC);
    PlatformSettingBase& setting = PlatformsManager::PlatformSetting();
    EXPECT_EQ(setting.CurrentPlatform, PlatformsEnum::Windows);
    // Repeated calls give the same object, so a reference to it stays usable while the factory is
    // unchanged.
    EXPECT_EQ(&PlatformsManager::PlatformSetting(), &setting);

    // Unlike PlatformSetting, the Create functions build a new object on each call and hand it to
    // the caller.
    const std::unique_ptr<PlatformSettingBase> made = PlatformsManager::CreatePlatformSetting();
    EXPECT_NE(made.get(), &setting);
    EXPECT_NE(PlatformsManager::CreatePlatformSetting(), made);
    // Both temporaries live until the comparison ends, so equal pointers could only mean one
    // shared object.
    EXPECT_NE(PlatformsManager::CreateRatingRequestManager(), PlatformsManager::CreateRatingRequestManager());
    EXPECT_NE(PlatformsManager::CreateAchievementsWorker(), PlatformsManager::CreateAchievementsWorker());
}

TEST_F(PlatformsManagerTest, EachTargetHasItsFlagInputMethodsAndAchievementsWorker) {
    struct Case {
        Target target;
        PlatformsEnum platform;
        std::set<Input> methods;
        Input primary;
        bool (*isWorker)(IAchievementsWorker*);
    };
    // The first input method in a row's set has no meaning, because a set is unordered to the
    // reader; the preferred one is given separately. Android and PC accept the same four methods
    // and differ only in that choice, Touch against Mouse.
    const std::vector<Case> cases = {
        {Target::Android,
         PlatformsEnum::Android,
         {Input::Touch, Input::Gamepad, Input::Mouse, Input::Keyboard},
         Input::Touch,
         &IsA<AndroidAchievementsWorker>},
        {Target::Ios, PlatformsEnum::iOS, {Input::Touch}, Input::Touch, &IsA<IosAchievementsWorker>},
        {Target::PC,
         PlatformsEnum::Windows,
         {Input::Mouse, Input::Keyboard, Input::Gamepad, Input::Touch},
         Input::Mouse,
         &IsA<BaseAchievementsWorker>},
        {Target::XBox, PlatformsEnum::XBox, {Input::Gamepad}, Input::Gamepad, &IsA<XBoxCoreAchievementsWorker>},
        {Target::Switch,
         PlatformsEnum::Switch,
         {Input::Gamepad, Input::Touch},
         Input::Gamepad,
         &IsA<BaseAchievementsWorker>},
        {Target::PS4, PlatformsEnum::PS4, {Input::Gamepad}, Input::Gamepad, &IsA<BaseAchievementsWorker>},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(static_cast<int>(expected.target));
        const PlatformSettingBase& setting = Use(expected.target);
        EXPECT_EQ(setting.CurrentPlatform, expected.platform);
        const PlatformSetting_Input& input = setting.InputSetting();
        EXPECT_EQ(input.InputMethods(), expected.methods);
        EXPECT_EQ(input.PrimaryInputMethod(), expected.primary);
        // The four availability answers must follow from the method set. Switch, with Gamepad and
        // Touch, answers yes to those two and no to Mouse and Keyboard.
        EXPECT_EQ(input.IsTouchAvailable(), expected.methods.contains(Input::Touch));
        EXPECT_EQ(input.IsMouseAvailable(), expected.methods.contains(Input::Mouse));
        EXPECT_EQ(input.IsKeyboardAvailable(), expected.methods.contains(Input::Keyboard));
        EXPECT_EQ(input.IsGamepadAvailable(), expected.methods.contains(Input::Gamepad));
        EXPECT_TRUE(expected.isWorker(PlatformsManager::CreateAchievementsWorker().get()));
        EXPECT_FALSE(PlatformsManager::IsRH1ApplicatonInstaled());
    }
}

TEST_F(PlatformsManagerTest, SaveFoldersFollowEachTargetsRule) {
    // The desktop saves below the run's data folder and says where.
    const std::string desktop = (Folders::Data() / "Studio" / "Game").string();
    EXPECT_EQ(Use(Target::PC).GetAppSaveDataPath(), desktop);
    EXPECT_EQ(CountLogged("Save data folder: " + desktop), 1);
    // PS4 gives the desktop's path but logs nothing, so the count of the message prefix below is
    // still 1.
    EXPECT_EQ(Use(Target::PS4).GetAppSaveDataPath(), desktop);
    EXPECT_EQ(CountLogged("Save data folder: "), 1);
    // Asking for the path does not create the folder here; on iOS, further down, it does.
    EXPECT_FALSE(std::filesystem::exists(desktop));

    // Android starts from the persistent-data folder's parent, and does not name the company twice.
    PlatformSettingBase::OverridePersistentDataPath("/data/app/files");
    // The last folder of /data/app/files is dropped, then company and product are added.
    EXPECT_EQ(Use(Target::Android).GetAppSaveDataPath(), "/data/app/Studio/Game");
    PlatformSettingBase::OverridePersistentDataPath("/data/Studio/files");
    // The parent already ends in Studio, so only the product is added; otherwise the path would be
    // /data/Studio/Studio/Game.
    EXPECT_EQ(Use(Target::Android).GetAppSaveDataPath(), "/data/Studio/Game");
    // The XBox answer is a fixed name and the Switch answer is empty; neither contains the save
    // names or the overridden folder.
    EXPECT_EQ(Use(Target::XBox).GetAppSaveDataPath(), "Brackwell");
    EXPECT_EQ(Use(Target::Switch).GetAppSaveDataPath(), "");

    // iOS makes each folder it names; its documents folder is the persistent-data folder itself.
    PlatformSettingBase::OverridePersistentDataPath((data.Path() / "app" / "files").string());
    // With a persistent path of app/files the result lies in app/Documents, beside that folder and
    // not inside it.
    const std::filesystem::path documents = data.Path() / "app" / "Documents";
    EXPECT_EQ(Use(Target::Ios).GetAppSaveDataPath(), (documents / "Studio" / "Game").string());
    // A real temporary folder is used for this target because asking for the path creates the
    // directories.
    EXPECT_TRUE(std::filesystem::is_directory(documents / "Studio" / "Game"));
}

TEST_F(PlatformsManagerTest, WithoutSaveNamesTheFolderIsThePlatformsStartingFolder) {
    WithSaveNames("", "");
    PlatformSettingBase::OverridePersistentDataPath("/data/app/files");
    // Android still drops the last folder when there are no names to add, while the desktop below
    // returns the path unchanged.
    EXPECT_EQ(Use(Target::Android).GetAppSaveDataPath(), "/data/app");
    EXPECT_EQ(Use(Target::PC).GetAppSaveDataPath(), "/data/app/files");
}

TEST_F(PlatformsManagerTest, TheDesktopFindsTheFirstEpisodeByItsCommonProfileFile) {
    Use(Target::PC);
    EXPECT_FALSE(PlatformsManager::IsRH1ApplicatonInstaled());
    // The search looks under the same company folder but in the other product's folder, so it
    // depends on the company name set by the fixture.
    const std::filesystem::path first = Folders::Data() / "Studio" / "MournVale_AshenRites" / "Profiles";
    std::filesystem::create_directories(first);
    // The text is not a profile, so finding the file has to be enough for a yes.
    ASSERT_TRUE(Files::WriteDurably(first / "common.dat", "old"));
    EXPECT_TRUE(PlatformsManager::IsRH1ApplicatonInstaled());
    // Only the desktop looks.
    Use(Target::Android);
    EXPECT_FALSE(PlatformsManager::IsRH1ApplicatonInstaled());
}

TEST_F(PlatformsManagerTest, TheAdvertisingIdentifierIsUsableOnlyWhileTrackingIsAllowed) {
    struct Answer {
        std::string id;
        bool tracking = false;
        std::string error;
        bool answered = false;
    };
    const auto ask = [this] {
        // The answer is shared with the callback, which keeps it alive even if the wait below
        // gives up before the callback runs.
        auto answer = std::make_shared<Answer>();
        PlatformsManager::RequestAdvertisingIdentifier([answer](std::string id, bool tracking, std::string error) {
            *answer = {std::move(id), tracking, std::move(error), true};
        });
        // The callback must not run inside the request; it comes during a later step, so callers
        // can finish their own setup first.
        EXPECT_FALSE(answer->answered);
        EXPECT_TRUE(StepUntil([answer] { return answer->answered; }));
        return *answer;
    };

    // Without the setting, tracking is refused, and the identifier counts as unusable whatever
    // text came with it.
    const Answer limited = ask();
    EXPECT_FALSE(limited.tracking);
    EXPECT_FALSE(PlatformsManager::IsAdvertisingIdentifierUsable(limited.id, limited.tracking, limited.error));

    ASSERT_TRUE(Settings::Set("advertisingTracking", "allowed"));
    const Answer allowed = ask();
    EXPECT_TRUE(allowed.tracking);
    EXPECT_EQ(allowed.error, "");
    EXPECT_EQ(allowed.id.size(), 36u);
    EXPECT_TRUE(PlatformsManager::IsAdvertisingIdentifierUsable(allowed.id, allowed.tracking, allowed.error));

    struct Usable {
        std::string id;
        bool tracking;
        std::string error;
        bool usable;
    };
    // The first row is usable; each of the others breaks one condition: no tracking, an error, or
    // an empty identifier.
    for (const Usable& row : std::vector<Usable>{
             {"id", true, "", true}, {"id", false, "", false}, {"id", true, "failed", false}, {"", true, "", false}}) {
        EXPECT_EQ(PlatformsManager::IsAdvertisingIdentifierUsable(row.id, row.tracking, row.error), row.usable);
    }
}
