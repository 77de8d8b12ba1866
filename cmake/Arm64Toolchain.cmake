# Cross-builds for 64-bit ARM on Debian 12: the cross compiler links against a sysroot of Debian's arm64 packages
# (tools/make-arm64-sysroot makes it in build/arm64-sysroot), and qemu-aarch64 runs the programs inside it, so that
# CTest, the discovery of the unit tests and the play-throughs run as they do natively.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

if(NOT AISLE_ARM64_SYSROOT)
  set(AISLE_ARM64_SYSROOT ${CMAKE_CURRENT_LIST_DIR}/../build/arm64-sysroot)
endif()
cmake_path(ABSOLUTE_PATH AISLE_ARM64_SYSROOT NORMALIZE)
set(AISLE_ARM64_SYSROOT ${AISLE_ARM64_SYSROOT} CACHE PATH "The Debian 12 arm64 packages, unpacked")
if(NOT EXISTS ${AISLE_ARM64_SYSROOT}/lib/ld-linux-aarch64.so.1)
  message(FATAL_ERROR "No arm64 sysroot in ${AISLE_ARM64_SYSROOT}: run tools/make-arm64-sysroot")
endif()
set(CMAKE_SYSROOT ${AISLE_ARM64_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads the sysroot's .pc files and prefixes their paths with it.
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${AISLE_ARM64_SYSROOT})
set(ENV{PKG_CONFIG_LIBDIR}
    ${AISLE_ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${AISLE_ARM64_SYSROOT}/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

# CTest, the unit tests' discovery and the play-throughs run the programs through qemu.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tools/arm64-run ${AISLE_ARM64_SYSROOT})
