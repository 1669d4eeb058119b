/*
 * Tests the ways game code reaches shared objects: object lists, scene services, singletons,
 * parameter assets, the `Global` accessors and the event bus. All of them keep static state, so
 * the tests count on the fixture clearing the registries after each test; that is why a test may
 * expect an empty list or a null instance at its start. Destroyed entities go away only at the end
 * of a frame, so a frame is run before the effects are checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "game/core/EventBus.h"
#include "game/core/GeneralParameters.h"
#include "game/core/Global.h"
#include "game/core/ObjectsManager.h"
#include "game/core/RoutinesHolder.h"
#include "game/core/Singleton.h"
#include "game/core/StaticParameterAsset.h"
#include "game/core/StaticSceneService.h"
#include "tests/game/core/GameCoreTest.h"
#include "tests/game/core/TestAssets.h"

using Tarvolin::ObjectsManager;

namespace {

class ServicesTest : public Tarvolin::Testing::GameCoreTest {};

class Marker : public Engine::Component {};

class Controller : public Tarvolin::StaticSceneService<Controller> {};

// Counts constructor calls. The fixture knows nothing of this variable, so the test that reads it
// sets it to zero first.
int countersMade = 0;
class Counter : public Tarvolin::Singleton<Counter> {
    // The constructor is private, so the base needs friendship to create the one instance.
    friend class Tarvolin::Singleton<Counter>;
    Counter() { ++countersMade; }

public:
    int value = 0;
};

/// A parameter asset that the real assets folder does not have.
class ProbeParameters : public Tarvolin::StaticParameterAsset<ProbeParameters> {
public:
    // Gives the file name under Parameters/ from which the asset is loaded.
    static constexpr std::string_view AssetName = "ProbeParameters";
    // The default differs from the 4 authored in the test, so a file that was found but not read
    // would show.
    int speed = 1;
    void Reflect(Engine::Fields& fields) { fields.Field("speed", speed); }
};

// The entity owns the component, so the reference is good only until that entity is destroyed.
Marker& MakeMarker(const char* name) { return Engine::Entity::Create(name).Add<Marker>(); }

}  // namespace

TEST_F(ServicesTest, ObjectsManagerListsDuplicatesAndRemovesOnlyTheFirst) {
    Marker& a = MakeMarker("A");
    Marker& b = MakeMarker("B");
    ObjectsManager<Marker>::Add(&a);
    ObjectsManager<Marker>::Add(&b);
    ObjectsManager<Marker>::Add(&a);
    EXPECT_EQ(ObjectsManager<Marker>::Amount(), 3);
    // {A, B, A} becomes {B, A}: the first match goes and the rest keep their order. Filling the
    // gap with the last entry would give {A, B} and fail.
    ObjectsManager<Marker>::Remove(&a);
    ASSERT_EQ(ObjectsManager<Marker>::Amount(), 2);
    EXPECT_EQ(ObjectsManager<Marker>::GetList()[0].Get(), &b);
    EXPECT_EQ(ObjectsManager<Marker>::GetList()[1].Get(), &a);
}

TEST_F(ServicesTest, ObjectsManagerIgnoresRemovalOfAnUnregisteredObject) {
    Marker& a = MakeMarker("A");
    Marker& stranger = MakeMarker("Stranger");
    ObjectsManager<Marker>::Add(&a);
    ObjectsManager<Marker>::Remove(&stranger);
    ASSERT_EQ(ObjectsManager<Marker>::Amount(), 1);
    EXPECT_EQ(ObjectsManager<Marker>::GetList()[0].Get(), &a);
}

TEST_F(ServicesTest, ObjectsManagerCountsOnlyLiveObjectsAndADestroyedOnesEntryReadsNullInsteadOfDangling) {
    Marker& a = MakeMarker("A");
    Marker& b = MakeMarker("B");
    ObjectsManager<Marker>::Add(&a);
    ObjectsManager<Marker>::Add(&b);
    Engine::Destroy(&a.GetEntity());
    // Destruction takes effect here; after this line `a` must not be used.
    Frames(1);
    EXPECT_EQ(ObjectsManager<Marker>::Amount(), 1) << "the destroyed object is not counted";
    // The dead entry keeps its slot, so the list has two entries while the amount is one. Code
    // that walks the list must check each entry for null.
    ASSERT_EQ(ObjectsManager<Marker>::GetList().size(), 2u);
    EXPECT_EQ(ObjectsManager<Marker>::GetList()[0].Get(), nullptr);
    EXPECT_EQ(ObjectsManager<Marker>::GetList()[1].Get(), &b);
}

TEST_F(ServicesTest, StaticSceneServiceInstanceIsTheCopyCreatedLast) {
    EXPECT_EQ(Controller::Instance(), nullptr);
    auto& first = Engine::Entity::Create("First").Add<Controller>();
    EXPECT_EQ(Controller::Instance(), &first);
    auto& second = Engine::Entity::Create("Second").Add<Controller>();
    EXPECT_EQ(Controller::Instance(), &second);
    // Only the registration is dropped; both components still exist in the scene.
    Controller::ResetInstance();
    EXPECT_EQ(Controller::Instance(), nullptr);
}

TEST_F(ServicesTest, DestroyingAStaticSceneServiceClearsInstanceOnlyWhenItIsStillThatCopy) {
    auto& first = Engine::Entity::Create("First").Add<Controller>();
    auto& second = Engine::Entity::Create("Second").Add<Controller>();
    // The older copy goes first: clearing the instance without comparing it would lose the
    // registration of `second`.
    Engine::Destroy(&first.GetEntity());
    Frames(1);
    EXPECT_EQ(Controller::Instance(), &second) << "an older copy going away leaves the newer registration";
    Engine::Destroy(&second.GetEntity());
    Frames(1);
    EXPECT_EQ(Controller::Instance(), nullptr);
}

TEST_F(ServicesTest, SingletonIsMadeOnFirstUseAndThenShared) {
    countersMade = 0;
    // Drops any instance made earlier. The count staying at 0 shows that a reset does not create a
    // new one.
    Counter::ResetInstance();
    EXPECT_EQ(countersMade, 0);
    Counter::Instance().value = 7;
    // An instance already exists, so this must leave it alone; a replacement would lose the 7 and
    // raise the count to 2.
    Counter::EnsureInstanceCreated();
    EXPECT_EQ(Counter::Instance().value, 7);
    EXPECT_EQ(countersMade, 1);
}

TEST_F(ServicesTest, AMissingParameterAssetIsNullEveryTimeAndLoadsAsSoonAsItExists) {
    Tarvolin::Testing::TestAssets assets;
    EXPECT_EQ(ProbeParameters::Instance(), nullptr);
    // Asked twice so that a remembered miss would show: the file written next must still be found
    // without a reset.
    EXPECT_EQ(ProbeParameters::Instance(), nullptr);
    assets.Write("Parameters/ProbeParameters.json", R"({"speed": 4})");
    const ProbeParameters* loaded = ProbeParameters::Instance();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->speed, 4);
    // Once loaded, the same object is returned on later calls.
    EXPECT_EQ(ProbeParameters::Instance(), loaded);
}

TEST_F(ServicesTest, GlobalReadsEachRegistrationAtTheMomentOfTheCall) {
    EXPECT_EQ(Tarvolin::Global::RoutinesHolder(), nullptr);
    auto& first = Engine::Entity::Create("Holder1").Add<Tarvolin::RoutinesHolder>();
    EXPECT_EQ(Tarvolin::Global::RoutinesHolder(), &first);
    auto& second = Engine::Entity::Create("Holder2").Add<Tarvolin::RoutinesHolder>();
    EXPECT_EQ(Tarvolin::Global::RoutinesHolder(), &second);
    // The newest holder goes away while the first still exists. The result is null, as there is no
    // falling back to an older copy.
    Engine::Destroy(&second.GetEntity());
    Frames(1);
    EXPECT_EQ(Tarvolin::Global::RoutinesHolder(), nullptr);

    Tarvolin::Testing::TestAssets assets;
    assets.Write("Parameters/GeneralParameters.json", R"({"livesCount": 2})");
    EXPECT_EQ(Tarvolin::Global::GeneralParameters().LivesCount(), 2);
    // The registration is dropped before unused assets are released, so that it no longer holds
    // the old record. Only then can the rewritten file be read and the lives go from 2 to 3.
    Tarvolin::GeneralParameters::ResetInstance();
    Engine::Assets::ReleaseUnused();
    assets.Write("Parameters/GeneralParameters.json", R"({"livesCount": 3})");
    EXPECT_EQ(Tarvolin::Global::GeneralParameters().LivesCount(), 3);
}

TEST_F(ServicesTest, GlobalStandsInDefaultsForAMissingParameterAsset) {
    Tarvolin::Testing::TestAssets empty;
    EXPECT_EQ(Tarvolin::Global::GeneralParameters().LivesCount(), 4);
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Error, {"GeneralParameters"}));
    EXPECT_EQ(Tarvolin::GeneralParameters::Instance(), nullptr);
}

TEST_F(ServicesTest, EventBusCallsListenersInOrderAndRaisingWithNoneDoesNothing) {
    Tarvolin::EventBus::GameStarted.Raise();
    std::vector<std::string> calls;
    Engine::Subscription first = Tarvolin::EventBus::GameStarted.Add([&] { calls.push_back("first"); });
    Engine::Subscription second = Tarvolin::EventBus::GameStarted.Add([&] { calls.push_back("second"); });
    Tarvolin::EventBus::GameStarted.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    // Both subscriptions are still in scope, so the silence afterwards is due to `Clear` and not
    // to a subscription that ended.
    Tarvolin::EventBus::Clear();
    Tarvolin::EventBus::GameStarted.Raise();
    EXPECT_EQ(calls.size(), 2u);
}
