// Under AddressSanitizer no library is ever unloaded. What the GL driver keeps in its own variables
// would otherwise count as leaked, with nothing left to name it by.
#ifdef __SANITIZE_ADDRESS__

extern "C" int dlclose(void* /*library*/) {
    return 0;
}

#endif
