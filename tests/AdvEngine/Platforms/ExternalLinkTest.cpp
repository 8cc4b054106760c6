/*
 * Checks which addresses may be opened outside the game, where the scheme decides: web schemes
 * pass, and others pass only when the storeSchemes setting lists them.
 */
#include "support/GameTest.h"

#include "AdvEngine/Platforms/ExternalLink.h"
#include "Engine/Services/Files/Settings.h"

using namespace VX;

namespace {

class ExternalLinkTest : public GameTest {
protected:
    ExternalLinkTest() { Launch(); }
};

} // namespace

TEST_F(ExternalLinkTest, OnlyWebAndConfiguredStoreSchemesPass) {
    // The blank after the comma is not part of the second scheme, as the itms-apps address below
    // still passes.
    ASSERT_TRUE(Settings::Set("storeSchemes", "market, itms-apps"));
    // Letter case does not matter for the scheme, but it has to match as a whole from the first
    // character: "-https" is not "https", and an address without a scheme is refused.
    for (const auto& [url, allowed] : std::vector<std::pair<std::string, bool>>{{"https://example.org/mv", true},
                                                                                {"HTTP://example.org", true},
                                                                                {"market://details?id=mv", true},
                                                                                {"itms-apps://apps.example/mv", true},
                                                                                {"file:///etc/passwd", false},
                                                                                {"javascript:alert(1)", false},
                                                                                {"mailto:someone@example.org", false},
                                                                                {"-https://example.org", false},
                                                                                {"", false},
                                                                                {"example.org/mv", false}}) {
        EXPECT_EQ(IsAllowedExternalLink(url), allowed) << url;
    }
    // The setting takes effect without a relaunch: the market address accepted above is refused as
    // soon as the list is empty.
    ASSERT_TRUE(Settings::Set("storeSchemes", ""));
    EXPECT_FALSE(IsAllowedExternalLink("market://details?id=mv")) << "no store scheme unless configured";
}
