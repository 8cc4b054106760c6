/*
 * Runs the two profile startup tasks through TaskRunManager and checks what they hand back to
 * their callbacks. The tests start a task, step the game until its callback has fired, and then
 * compare the saver's message, the converter's state and the files on disk.
 */
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Savers/ProfileSavers_Base.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Tasks/InitSaverTask.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Tasks/RunProfileConverterTask.h"
#include "AdvEngine/VXEngine/Profile/Old/OldProfileConverterCommon.h"
#include "Engine/Services/Files/Files.h"
#include "Engine/Services/Files/Folders.h"
#include "ExecTaskLib/TaskRunManager.h"
#include "support/GameTest.h"

using namespace Engine;
using namespace VX;
using ExecTaskLib::TaskRunManager;

namespace {

/// A saver that needs no conversion, over the real file saver.
class NoConvertSaver : public ProfileSavers_Base {
public:
    using ProfileSavers_Base::ProfileSavers_Base;
    bool NeedConvert() override { return false; }
};

class ProfileStartupTasksTest : public GameTest {
protected:
    void SetUp() override { Launch(); }
};

} // namespace

TEST_F(ProfileStartupTasksTest, InitSaverAnswersTheSaversMessage) {
    std::optional<std::string> message;
    TaskRunManager::RunTask<Tasks::InitSaverTask::ResponseType>(
        Tasks::InitSaverTask::Create(std::make_shared<ProfileSavers_Base>(Folders::Data())),
        [&](Tasks::InitSaverTask::ResponseType response) { message = response->Result; });
    // The answer must not come from inside RunTask: the message stays unset until the game steps.
    EXPECT_EQ(message, std::nullopt);
    StepUntil([&] { return message.has_value(); }, 2);
    EXPECT_EQ(message, "NULL");
    EXPECT_EQ(CountLogged("[Task] Init Saver"), 1);
}

TEST_F(ProfileStartupTasksTest, ConverterRunsOnlyWhenTheSaverNeedsIt) {
    const std::filesystem::path folder = Folders::Data() / "Profiles";
    // The explicit length of 12 keeps the embedded zeros: one length byte (7), the seven header
    // characters and a four-byte record count of 0.
    ASSERT_TRUE(Files::WriteDurably(folder / "common.dat", std::string("\x07_grprf_\0\0\0\0", 12)));

    // The order matters: the run without conversion must leave common.dat in place for the second
    // run, which takes it away.
    for (const bool needs : {false, true}) {
        std::shared_ptr<ProfileSavers_Base> saver = needs ? std::make_shared<ProfileSavers_Base>(Folders::Data())
                                                          : std::make_shared<NoConvertSaver>(Folders::Data());
        auto converter = std::make_shared<OldProfileConverterCommon>(folder);
        int answers = 0;
        TaskRunManager::RunTask<Tasks::RunProfileConverterTask::ResponseType>(
            Tasks::RunProfileConverterTask::Create(saver, converter),
            [&](Tasks::RunProfileConverterTask::ResponseType response) {
                ++answers;
                // A skipped conversion answers too, with the same return code as one that ran.
                EXPECT_EQ(response->ReturnCode(), 0);
            });
        StepUntil([&] { return answers > 0; }, 2);
        // Extra steps after the first answer would expose a second one, since the count must still
        // be 1.
        Step(2);
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(converter->Finished(), needs);
        EXPECT_EQ(Files::Exists(folder / "common.dat"), !needs);
    }
}
