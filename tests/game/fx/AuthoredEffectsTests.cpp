/*
 * Plays each effect template in the assets' VFX folder and checks that it loads, emits, and either
 * keeps looping or ends in time; then it loads the two scenes that use effects. The template names
 * are read from disk when the tests are registered, so a new file is covered without a change
 * here. A fixed list works the other way round and fails when an expected effect is missing, while
 * extra templates are allowed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Scenes.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "game/core/Global.h"
#include "game/debug/SandboxTypes.h"
#include "game/fx/CameraShake.h"
#include "game/fx/VFX.h"
#include "game/fx/VFXManager.h"
#include "tests/game/fx/FxTest.h"

using Engine::Entity;
using Engine::ParticleEmitter;
using Tarvolin::VFXManager;

namespace {

/// Every effect template under assets/VFX/, by name.
std::vector<std::string> AuthoredEffects() {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(TARVOLIN_SOURCE_ASSETS) / "VFX"))
        if (file.path().extension() == ".json") names.push_back(file.path().stem().string());
    // Directory order is unspecified, so sorting keeps the order of the tests stable.
    std::ranges::sort(names);
    return names;
}

class AuthoredEffect : public Tarvolin::Testing::FxTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(AuthoredEffect, LoadsAndPlaysWithoutWarnings) {
    Engine::Ref<Entity> copy = Tarvolin::VFX(GetParam()).Play({0, -3.6f, 0});
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->FindAllBelow<ParticleEmitter>().empty());
    Seconds(1);
    EXPECT_FALSE(LoggedProblems());
}

TEST_P(AuthoredEffect, EitherLoopsWhileAppliedOrFinishesBeforePlayRemovesIt) {
    Entity& unit = FromJson(R"({"name": "Unit", "transform": {"position": [0, -3.6, 0]}})");
    Engine::Ref<Entity> copy = Tarvolin::VFX(GetParam()).Create(unit.GetTransform());
    ASSERT_TRUE(copy);
    std::vector<ParticleEmitter*> emitters = copy->FindAllBelow<ParticleEmitter>();
    // One looping emitter makes the whole effect a looping one. Its non-looping parts must still
    // have stopped by the check below, but their leftover particles are not counted.
    bool loops = std::ranges::any_of(emitters, [](const ParticleEmitter* e) { return e->Settings().looping; });
    // Stops half a second before Play would remove its copy. A one-shot effect must have no
    // particles left by then, or they would vanish in view.
    Seconds(VFXManager::PlayLifetime - 0.5f);
    for (const ParticleEmitter* emitter : emitters) {
        bool looping = emitter->Settings().looping;
        SCOPED_TRACE(emitter->GetEntity().Name());
        // A looping effect is applied for as long as its holder keeps it: every part of it goes on.
        EXPECT_EQ(emitter->IsPlaying(), loops && looping);
        if (!loops) {
            EXPECT_EQ(emitter->ParticleCount(), 0u);
        }
    }
}

// The file names become test names, so a template's name may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(VFX, AuthoredEffect, ::testing::ValuesIn(AuthoredEffects()),
                         [](const auto& info) { return info.param; });

TEST(AuthoredEffects, HoldEveryEffectTheGameNames) {
    std::vector<std::string> expected{"Death", "Dust", "HitSpark", "RoundWin", "Slow", "Spawn", "Upgrade"};
    std::vector<std::string> authored = AuthoredEffects();
    for (const std::string& name : expected) EXPECT_NE(std::ranges::find(authored, name), authored.end()) << name;
}

class FxScenes : public Tarvolin::Testing::UiTest {};

TEST_F(FxScenes, TheGameplaySceneHasAnEffectPlayerAndAShakeOnItsCamera) {
    Engine::Scene* scene = Engine::Scenes::LoadNow("Scenes/Gameplay");
    ASSERT_NE(scene, nullptr);
    Frames(1);
    EXPECT_NE(Tarvolin::Global::VFXManager(), nullptr);
    auto* shake = GameAssets::Scripts::Cameras::CameraShake::Instance();
    ASSERT_NE(shake, nullptr);
    EXPECT_NE(shake->Find<Engine::Camera>(), nullptr);
    EXPECT_FALSE(LoggedProblems());
}

TEST_F(FxScenes, TheEffectsSceneShowsEveryEffectWithoutWarnings) {
    // Registered before the load, so that the scene can create components of these types.
    Tarvolin::Debug::SandboxTypes::Register();
    Engine::Scene* scene = Engine::Scenes::LoadNow("Scenes/Effects");
    ASSERT_NE(scene, nullptr);
    Engine::Scenes::SetCurrent(*scene);
    Seconds(15);
    EXPECT_FALSE(LoggedProblems());
}

}  // namespace
