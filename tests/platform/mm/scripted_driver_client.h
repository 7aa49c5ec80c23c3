// Test-side handle on a scripted driver module in the build folder.  It
// holds its own reference to the module, so the driver's state survives the
// platform releasing and reloading its drivers.
#pragma once

#include "scripted_driver.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <stdexcept>
#include <string>

// The folder of the running test program, where every build product lands.
inline std::string BuildFolder()
{
    char path[PATH_MAX] = {};
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    std::string exe(path, n > 0 ? static_cast<size_t>(n) : 0);
    return exe.substr(0, exe.rfind('/'));
}

class ScriptedDriverClient {
public:
    explicit ScriptedDriverClient(const std::string &moduleName = "scripted.drv")
    {
        const std::string path = BuildFolder() + "/" + moduleName;
        module_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module_ == nullptr)
            throw std::runtime_error("cannot load " + path);
        auto control = reinterpret_cast<ScriptedDriverControlProc>(dlsym(module_, "ScriptedDriverControl"));
        if (control == nullptr)
            throw std::runtime_error(path + " has no ScriptedDriverControl");
        api_ = control();
        api_->reset();
    }
    ~ScriptedDriverClient() { dlclose(module_); }
    ScriptedDriverClient(const ScriptedDriverClient &) = delete;
    ScriptedDriverClient &operator=(const ScriptedDriverClient &) = delete;

    ScriptedDriverApi *operator->() const { return api_; }

private:
    void *module_ = nullptr;
    ScriptedDriverApi *api_ = nullptr;
};
