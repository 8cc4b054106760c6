#pragma once

#include "AdvEngine/Game.h"

namespace Engine {
class SpriteRenderer;
}

namespace Minigames {

/// A field of the picture that the brush paints: a drop zone showing its sprite in the colour it was given. With a
/// correct-state sprite, the finished picture of the field takes over once its colour is right. Its colour is saved
/// in its scene under its object's name, so a half-painted picture survives leaving the scene.
class PaintingPart : public Engine::Component {
public:
    /// The field's own sprite, taken at creation.
    Ref<Engine::SpriteRenderer> MySprite;
    /// Optional: shown instead of the field's sprite while the colour is right.
    Ref<Engine::SpriteRenderer> MyCorrectSprite;
    Rgba MyCorrectColor{1, 1, 1, 1};
    Rgba MyColor{1, 1, 1, 1};

    /// Takes the colour, and shows it at once (no duration) or over `duration` seconds.
    virtual void SetColor(Rgba color, float duration);
    void SetColor(Rgba color) { SetColor(color, 1); }
    /// Writes the four channels of the colour; the alpha entry marks that a colour was saved.
    virtual void Save();
    /// The saved colour, without a fade, when one was saved.
    virtual void Load();
    /// Forgets the saved colour and turns white at once.
    virtual void Reset();

    /// Deletes the four saved channels; the colour shown stays.
    void DeleteSavedColor();

    bool IsColorCorrect() const;
    /// The profile location of the saved colour.
    const std::string& SceneName();

protected:
    void OnCreate() override;

private:
    Routine Fade(Rgba spriteTarget, Rgba correctTarget, float duration);
    std::string Key(std::string_view channel) const;
    bool HasSavedColor();

    std::string _SceneName;
    Routine fade_;
};

} // namespace Minigames
