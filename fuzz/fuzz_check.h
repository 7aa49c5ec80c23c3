// What a fuzz target does when an input breaks a rule it checks: says which
// rule and aborts, so that libFuzzer keeps the input and a replay fails.
#ifndef KV_FUZZ_FUZZ_CHECK_H
#define KV_FUZZ_FUZZ_CHECK_H

#include <cstdio>
#include <cstdlib>

#define KV_FUZZ_CHECK(condition)                                                                   \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: broken: %s\n", __FILE__, __LINE__, #condition);          \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)

#endif
