#ifndef SMRT_H
#define SMRT_H

// Why the death tests cannot run in this build, or nullptr when they can:
// they watch an assertion stop a copy of the test program, so they need
// the assertions compiled in and a working fork.
inline const char *bez_testu_smrti() {
#if defined(NDEBUG)
    return "assertions are compiled out of this build";
#elif defined(BEZ_TESTU_SMRTI)
    return BEZ_TESTU_SMRTI;
#else
    return nullptr;
#endif
}

#endif
