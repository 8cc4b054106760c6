#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace Minigames {

/// The rules of a minigame, as a text term; it sits on the minigame's observer.
class MinigameInstruction : public Component {
public:
    const std::string& TextID() const { return _textID; }
    void SetTextID(std::string textID) { _textID = std::move(textID); }

private:
    std::string _textID;
};

} // namespace Minigames
