/*
 * Loads pictures into UI images from two sources, a file in the package and a sprite in the
 * resources, and checks the sprite that each image ends up with. The package picture may take
 * several frames to arrive; the resource sprite is there after one.
 */
#include "support/GameTest.h"

#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/UI/Image.h"

using namespace Engine;

namespace {

using PictureLoaders = GameTest;

TEST_F(PictureLoaders, APackagePictureBecomesAWholeCentredSprite) {
    LoadScene(R"({"children": {"Canvas": {"Canvas": {}, "children": {
        "Logo": {"Image": {}, "ImageTextureFromAssets": {"FileName": "branding/Bindery.png"}}}}}})");
    const Ref<UI::Image> image = Find<UI::Image>("Test/Canvas/Logo");
    ASSERT_TRUE(StepUntil([&] { return bool(image->SpriteImage); }, 5));
    const Ref<Sprite> sprite = image->SpriteImage;
    EXPECT_EQ(sprite->Texture()->Size(), Vec2i(1280, 720));
    EXPECT_EQ(sprite->TextureRect(), (Rect{0, 0, 1280, 720}));
    EXPECT_EQ(sprite->Pivot(), Vec2(0.5f, 0.5f));
    // The sprite must cover the whole texture, with its pivot in the middle.
    EXPECT_EQ(sprite->PixelsPerUnit(), 100);
    EXPECT_EQ(CountLogged("StreamingAssets path: file://"), 1);
}

TEST_F(PictureLoaders, AResourceSpriteIsSetAndAMissingOneClearsTheImage) {
    LoadScene(R"({"children": {"Canvas": {"Canvas": {}, "children": {
        "Paper": {"Image": {}, "ImageTextureFromResources": {"FileName": "art/ui/Controls#PaperPanel"}},
        "Nothing": {"Image": {"SpriteImage": "art/ui/Controls#PaperPanel"},
                    "ImageTextureFromResources": {"FileName": "art/ui/NoSuchSprite"}}}}}})");
    Step();
    EXPECT_EQ(Find<UI::Image>("Test/Canvas/Paper")->SpriteImage, Resources::Load<Sprite>("art/ui/Controls#PaperPanel"));
    EXPECT_FALSE(Find<UI::Image>("Test/Canvas/Nothing")->SpriteImage);
}

} // namespace
