// Tests against the emulated card, korvn.drv, each with a card state file of
// its own in a fresh folder.
#pragma once

#include "device_test_support.h"
#include "platform/mm/scripted_driver_client.h"

#include <cstdlib>
#include <filesystem>
#include <string>

class EmulatedCardFixture : public testing::Test {
protected:
    void SetUp() override
    {
        char folder[] = "/tmp/kvcore-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        folder_ = folder;
        setenv("KV_CARD", (folder_ + "/card").c_str(), 1);
        unsetenv("KV_AUX_DRIVERS");
        KvTestReloadAuxDrivers();
        ResetProgramState();
    }
    void TearDown() override
    {
        KvTestSetMessageBoxHook(nullptr, nullptr);
        KvTestReloadAuxDrivers();
        std::filesystem::remove_all(folder_);
    }

    // Changes the card from outside the program, as another process would.
    void Kvcard(const std::string &arguments)
    {
        const std::string command = "'" + BuildFolder() + "/kvcard' " + arguments + " >/dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }

    std::string folder_;
};
