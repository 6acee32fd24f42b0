find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(ZLIB REQUIRED)
find_package(PkgConfig REQUIRED)

# Each becomes the target PkgConfig::<module>.
foreach(module sdl2 SDL2_image SDL2_mixer glesv2 freetype2 harfbuzz pugixml libcurl libsecret-1 libutf8proc
               cpp-httplib)
  pkg_check_modules(${module} REQUIRED QUIET IMPORTED_TARGET ${module})
endforeach()
