#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/FilePreferenceStore.h"
#include "tests/engine/platform/TemporaryFolder.h"
#include "tests/game/iap/StoreTest.h"

namespace Tarvolin::IAP {
namespace {

/// The data folder's store, except that the process dies (SIGKILL) when the sandbox store is about to record that
/// the open payment was confirmed: after the grant was stored, before the confirmation reached the disk.
class KilledBeforeConfirmationStore final : public Engine::FilePreferenceStore {
protected:
    bool WriteValue(const std::string& key, std::string_view value) override {
        if (key == Engine::SimulatedAppStore::LedgerKey && value.find("\"open\":[]") != std::string_view::npos)
            raise(SIGKILL);
        return FilePreferenceStore::WriteValue(key, value);
    }
};

class PurchaseCrashTest : public Tarvolin::Testing::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        Engine::DataFolder::SetOverride(dataFolder.Path());
        Engine::PreferenceStore::ResetToDefault();
    }
    void TearDown() override {
        Progress::PlayerProgress::ClearInstance();
        Engine::DataFolder::ClearOverride();
        StoreTest::TearDown();
    }

    Engine::Testing::TemporaryFolder dataFolder;
};

TEST_F(PurchaseCrashTest, AProcessKilledBetweenTheGrantAndTheConfirmationIsGrantedExactlyOnce) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Engine::PreferenceStore::Use(std::make_unique<KilledBeforeConfirmationStore>());
        IAPManager& store = StartRun(true);
        store.Purchase(IAPID(1), nullptr);
        Frames(3);
        _exit(3);  // reached only if the confirmation was never attempted
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended on its own: " << status;
    ASSERT_NE(Ledger().find("sandbox-1"), std::string::npos) << "the payment is still open: " << Ledger();

    StartRun();
    EXPECT_EQ(Amount(Currencies::ECurrencyType::Hard), Tarvolin::Testing::storeTestGems);
    EXPECT_NE(Ledger().find("\"open\":[]"), std::string::npos) << "confirmed at the restart: " << Ledger();
    Restart();
    EXPECT_EQ(Amount(Currencies::ECurrencyType::Hard), Tarvolin::Testing::storeTestGems);
}

}  // namespace
}  // namespace Tarvolin::IAP
