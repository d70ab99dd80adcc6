# Every library here comes from a package in packages.txt.
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBRARIES REQUIRED IMPORTED_TARGET
    egl fontconfig freetype2 glesv2 libcurl openal sdl2 sqlite3 stb)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_program(LUA lua5.4 REQUIRED)
pkg_check_modules(FLUIDSYNTH REQUIRED IMPORTED_TARGET fluidsynth)
find_file(SOUND_FONT FluidR3Mono_GM.sf3 PATHS /usr/share/sounds/sf3 REQUIRED)

add_library(libraries INTERFACE)
target_link_libraries(libraries INTERFACE
    PkgConfig::LIBRARIES fmt::fmt spdlog::spdlog nlohmann_json::nlohmann_json
    Recast Detour DetourCrowd DetourTileCache)
