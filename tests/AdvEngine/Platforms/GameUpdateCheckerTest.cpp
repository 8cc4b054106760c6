#include "support/GameTest.h"

#include "AdvEngine/Platforms/GameUpdateChecker.h"

using namespace VX;
using Type = EUpdateImportantType;

TEST(GameUpdateChecker, WithoutPublishedUpdatesTheDecisionIsNeutral) {
    const NeedUpdateResponse response = GameUpdateChecker::IsNeedUpdate();
    EXPECT_EQ(response.ImportantType, Type::None);
    EXPECT_EQ(response.VersionCode, -1);
    EXPECT_EQ(response.OpenLinkUrl, "");
    EXPECT_FALSE(GameUpdateChecker::IsNeedShow(0));
    EXPECT_TRUE(GameUpdateChecker::IsNeedShow(-2));
}

TEST(GameUpdateChecker, TheImportanceOnlyRises) {
    struct Case {
        std::vector<Type> raised;
        Type result;
    };
    const std::vector<Case> cases = {
        {{Type::Soft}, Type::Soft},
        {{Type::Soft, Type::Critical, Type::Soft}, Type::Critical},
        {{Type::Important, Type::Soft}, Type::Important},
        {{Type::Critical, Type::Important}, Type::Critical},
        {{Type::Soft, Type::None}, Type::Soft},
    };
    for (const Case& row : cases) {
        NeedUpdateResponse response;
        for (const Type type : row.raised) response.SetImportantType(type);
        EXPECT_EQ(response.ImportantType, row.result);
    }
}
