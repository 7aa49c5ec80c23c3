// A module that loads but exports no auxMessage: the platform must skip it.
extern "C" __attribute__((visibility("default"))) int NotAnAuxDriver()
{
    return 1;
}
