// kvcard: looks at and changes the emulated Korvan 16 card from the shell.
#include "kvcard/kvcard_commands.h"

#include <string_view>
#include <vector>

int main(int argc, char** argv)
{
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    return kvcard::RunKvcard(args);
}
