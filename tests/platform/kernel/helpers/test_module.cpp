// A library for the module tests to load by name.

extern "C" __attribute__((visibility("default"))) int KvKernelTestAnswer() { return 42; }
