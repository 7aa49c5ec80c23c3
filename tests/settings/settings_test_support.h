// Each settings test in a Windows directory of its own, with the program's
// string table and a clean model.
#pragma once

#include "app/resources/strings.h"
#include "app/shell_state.h"
#include "core/mixer_model.h"
#include "settings/settings_store.h"

#include <kvtest.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class SettingsTest : public testing::Test {
protected:
    // Each test gets a fresh directory, and KV_WINDIR points at it, which is where kSystemIni and
    // kWindowIni are read and written. Version 3.51 makes the chosen section "korvn.drv".
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kvsettings-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, which is why the string's own buffer is passed.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        windir_ = pattern;
        setenv("KV_WINDIR", windir_.c_str(), 1);
        RegisterStringTable(appInstance);
        ResetModelValues();
        KvTestSetVersion(3, 51);
        ChooseSettingsSection();
    }
    void TearDown() override
    {
        // The version and the environment variable are reset so that a later test does not inherit
        // them.
        KvTestSetVersion(0, 0);
        unsetenv("KV_WINDIR");
        std::filesystem::remove_all(windir_);
    }

    // The model and the flags are globals shared across tests, so every field is zeroed before
    // each test.
    static void ResetModelValues()
    {
        std::fill(std::begin(levels), std::end(levels), 0);
        std::fill(std::begin(gains), std::end(gains), 0);
        outputSwitchMask = leftInputMask = rightInputMask = agcOn = 0;
        SliderLock = SaveOnExit = AlwaysOnTop = 0;
        recordSettingsUsed = 0;
    }

    std::string InWindir(const std::string &name) const { return windir_ + "/" + name; }
    // A missing file reads as an empty string.
    std::string ReadFile(const std::string &name) const
    {
        std::ifstream in(InWindir(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void WriteFile(const std::string &name, const std::string &bytes) const
    {
        // Each write truncates the file, so it holds exactly the given bytes.
        std::ofstream(InWindir(name), std::ios::binary | std::ios::trunc) << bytes;
    }
    bool Exists(const std::string &name) const { return std::filesystem::exists(InWindir(name)); }

    std::string windir_;
};
