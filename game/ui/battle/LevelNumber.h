#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/LocalizationID.h"

namespace Engine {
class Fields;
class Text;
}  // namespace Engine

namespace Tarvolin::UI {

/// The number of the level being played, on the battle overlay. Not filled in yet: it only says so.
class LevelNumber final : public Engine::Component {
public:
    void OnFirstFrame() override;
    /// "levelText", "levelString" (not read).
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "LevelNumber"; }

private:
    Engine::Ref<Engine::Text> levelText;
    LocalizationID levelString;
};

}  // namespace Tarvolin::UI
