# Linux on aarch64 (aarch64-linux-gnu), run under qemu-aarch64 from qemu-user.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(VELMORA_TRIPLET aarch64-linux-gnu)
set(VELMORA_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-linux.cmake)
