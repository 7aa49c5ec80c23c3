// A qxres32.dll without the about box's entry.

extern "C" __attribute__((visibility("default"))) int qxSomethingElse() { return 1; }
