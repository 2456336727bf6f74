# Debian's i386 (little-endian, 32-bit): g++-i686-linux-gnu and qemu-user.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(prvky_triplet i686-linux-gnu)
set(prvky_qemu qemu-i386)
# Under qemu-i386 a forked copy of a program crashes in the C library's fork
# handling, so the death tests, which fork, cannot run there.
set(PRVKY_DEATH_TESTS OFF CACHE BOOL "Run the death tests (they need a working fork)")
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
