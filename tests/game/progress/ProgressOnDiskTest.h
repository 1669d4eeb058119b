#pragma once
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PreferenceStore.h"
#include "game/progress/PlayerProgress.h"
#include "tests/engine/platform/TemporaryFolder.h"

namespace Tarvolin::Testing {

/// The saved document on disk, in a folder of the test's own, for tests that fork a child to write it and kill it.
/// Standard error is quiet: the children's logs would interleave with the parent's report.
class ProgressOnDiskTest : public testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetStandardErrorEnabled(false);
        Engine::DataFolder::SetOverride(folder.Path());
        Engine::PreferenceStore::ResetToDefault();
    }
    void TearDown() override {
        Progress::PlayerProgress::ClearInstance();
        Engine::DataFolder::ClearOverride();
        Engine::Log::SetStandardErrorEnabled(true);
    }

    Engine::Testing::TemporaryFolder folder;
};

}  // namespace Tarvolin::Testing
