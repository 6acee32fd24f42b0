find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(ZLIB REQUIRED)
find_package(PkgConfig REQUIRED)

# Each becomes the target PkgConfig::<module>.
foreach(module sdl2 glesv2 libpng freetype2 harfbuzz pugixml libutf8proc cpp-httplib)
  pkg_check_modules(${module} REQUIRED QUIET IMPORTED_TARGET ${module})
endforeach()

# These are loaded when first called (engine/system/lazy_library.h), so each target Lazy::<module> has only headers.
foreach(module SDL2_image libcurl libsecret-1)
  pkg_check_modules(${module} REQUIRED QUIET ${module})
  add_library(Lazy::${module} INTERFACE IMPORTED)
  target_include_directories(Lazy::${module} INTERFACE ${${module}_INCLUDE_DIRS})
endforeach()
