// The sanitizers' settings, compiled into every program of a sanitizer build so that they hold
// however the program starts: under ctest, as a quorvel-cli that a test runs, or by hand. A
// setting given in ASAN_OPTIONS, UBSAN_OPTIONS or LSAN_OPTIONS still wins.

extern "C" {

// abort_on_error: a program a test runs then dies of a signal, which no test can take for the
// ordinary "exit 1" of a refused command.
// detect_stack_use_after_return: a lambda that captured a local by reference and runs from the
// event loop after its function returned is the fault this code is most exposed to.
__attribute__((used, visibility("default"))) const char* __asan_default_options()
{
    return "halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1"
           ":check_initialization_order=1:strict_init_order=1";
}

__attribute__((used, visibility("default"))) const char* __ubsan_default_options()
{
    return "halt_on_error=1:abort_on_error=1:print_stacktrace=1";
}

// Leaks inside libraries we link but do not build, each one made on purpose by that library.
__attribute__((used, visibility("default"))) const char* __lsan_default_suppressions()
{
    return
        // glib's quark table: when it grows (GStreamer's quarks make it grow), glib lets go of
        // the previous block, the first of which its own constructor allocated before main, so
        // that lookups need no lock; its source says so. glib has no frame pointers, so the
        // stack of that block ends at g_malloc and no narrower entry can name it. Our own
        // memory from glib (GError, a bus message's details) is freed by g_clear_error and
        // g_free, which this entry therefore leaves unchecked.
        "leak:g_malloc\n";
}

}
