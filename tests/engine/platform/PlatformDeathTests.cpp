#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/Localization.h"
#include "engine/platform/PreferenceStore.h"

// Release builds compile assertions out: there these contracts go unchecked, and so do these tests.
#ifndef NDEBUG
namespace Engine {
namespace {

// Without a folder there is no table to switch to: the texts would silently stay keys.
TEST(LocalizationDeathTest, ChangingTheLanguageBeforeInitializeStopsTheProgram) {
    Localization::Reset();
    EXPECT_DEATH(Localization::SetLanguage("ru"), "call Localization::Initialize first");
}

// Every later save would go through the null store; the player's progress would be lost.
TEST(PreferenceStoreDeathTest, UsingANullStoreStopsTheProgram) {
    EXPECT_DEATH(PreferenceStore::Use(nullptr), "the store must not be null");
}

}  // namespace
}  // namespace Engine
#endif
