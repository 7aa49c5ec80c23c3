// alsa-lib (1.2.8) loses its element list when a mixer's load fails on an
// element that cannot be read: snd_hctl_load returns early without freeing
// it.  The failing-element test opens such a card on purpose; the leak is
// the library's, so the leak checker is told to let that one allocation go.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:snd_ctl_elem_list_alloc_space\n";
}
