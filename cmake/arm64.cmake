# Debian's arm64 (64-bit; its kernel has no poll or open call):
# g++-aarch64-linux-gnu and qemu-user.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(prvky_triplet aarch64-linux-gnu)
set(prvky_qemu qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
