# Cross-builds for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64-posix:
# the POSIX thread model, which std::thread and std::mutex need). The runtime is linked
# statically, so that the .exe files run alone. Tests run under Wine when it is present.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ROVEK_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ROVEK_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ROVEK_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${ROVEK_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${ROVEK_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

find_program(ROVEK_WINE NAMES wine wine64)
if(ROVEK_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ROVEK_WINE})
endif()
