// Writes profile keys through WritePrivateProfileStringA, for the tests that
// need a writer in another process.
//
//   kernel_profile_writer FILE SECTION PREFIX COUNT
//       writes PREFIX0=v0 .. PREFIX<COUNT-1>=v<COUNT-1>, then exits 0
//   kernel_profile_writer FILE SECTION PREFIX forever
//       rewrites PREFIX with a growing counter until killed

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "windows.h"

int main(int argc, char **argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s FILE SECTION PREFIX COUNT|forever\n", argv[0]);
        return 2;
    }
    const char *file = argv[1];
    const char *section = argv[2];
    std::string prefix = argv[3];
    if (std::strcmp(argv[4], "forever") == 0) {
        for (unsigned long n = 0;; ++n) {
            // A value that changes length keeps the file size moving.
            std::string value = std::to_string(n) + std::string(n % 64, 'x');
            if (!WritePrivateProfileStringA(section, prefix.c_str(), value.c_str(), file)) return 1;
        }
    }
    int count = std::atoi(argv[4]);
    for (int i = 0; i < count; ++i) {
        std::string key = prefix + std::to_string(i);
        std::string value = "v" + std::to_string(i);
        if (!WritePrivateProfileStringA(section, key.c_str(), value.c_str(), file)) return 1;
    }
    return 0;
}
