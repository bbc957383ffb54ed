// Keeps the leak checker's attention on our own code.
#ifdef __SANITIZE_ADDRESS__

// The graphics driver keeps a few tables for life. Were it unloaded, they would look lost.
extern "C" int dlclose(void*) { return 0; }

// Fontconfig stores offsets in place of pointers, which the checker cannot follow.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

#endif
