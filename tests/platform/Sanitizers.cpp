// Mesa never frees what it allocates while it loads, and fontconfig keeps offsets where the leak checker looks for
// pointers. Their reports cannot be told from ours, so the tests that load them run without the leak check.
extern "C" [[gnu::visibility("default")]] int __lsan_is_turned_off() {
    return 1;
}
