// Under the leak sanitizer: OSMesa keeps its screen and fontconfig its font
// configuration for the whole process and leave them for the system to free
// at exit. They are allocated once, however many pictures are drawn.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libOSMesa.so\n"
           "leak:libfontconfig.so\n";
}
