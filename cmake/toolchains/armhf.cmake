# Linux on arm (arm-linux-gnueabihf), run under qemu-arm from qemu-user.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(VELMORA_TRIPLET arm-linux-gnueabihf)
set(VELMORA_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian-linux.cmake)
