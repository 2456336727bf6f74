# Cross-building for another Linux architecture with Debian's cross compilers
# (g++-TRIPLET), the programs and tests run under qemu-user with the target's
# libraries from /usr/TRIPLET. Included by the per-architecture files, which
# set CMAKE_SYSTEM_PROCESSOR, prvky_triplet and prvky_qemu.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_CXX_COMPILER ${prvky_triplet}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${prvky_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${prvky_qemu} -L /usr/${prvky_triplet})
