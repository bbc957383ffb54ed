# Every one of these is a Debian package named in scripts/packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(Fmt REQUIRED IMPORTED_TARGET fmt)
pkg_check_modules(ImGui REQUIRED IMPORTED_TARGET imgui)
pkg_check_modules(Rsvg REQUIRED IMPORTED_TARGET librsvg-2.0 libxml-2.0)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib libcrypto)
pkg_check_modules(Engine REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image SDL2_mixer glesv2 egl pangocairo fontconfig box2d icu-uc icu-i18n libcurl libzstd)
# These bring macros that add nothing on Linux, and that would make the precompiled header unusable.
set_target_properties(PkgConfig::Engine PkgConfig::Rsvg PROPERTIES INTERFACE_COMPILE_OPTIONS "")
find_path(RECAST_INCLUDE DetourCrowd.h PATH_SUFFIXES recastnavigation REQUIRED)

# What only the engine and the tools may include.
add_library(engine-libraries INTERFACE)
target_link_libraries(engine-libraries INTERFACE PkgConfig::Engine Recast Detour DetourCrowd Threads::Threads)
target_include_directories(engine-libraries SYSTEM INTERFACE ${RECAST_INCLUDE})
