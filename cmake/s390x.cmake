# Debian's s390x (big-endian, 64-bit): g++-s390x-linux-gnu and qemu-user.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(prvky_triplet s390x-linux-gnu)
set(prvky_qemu qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
