# `cmake --install` lays the game out as a Linux desktop expects; CPack wraps the same layout in a
# Debian package. The program finds share/breakwater beside its bin/ wherever the prefix is.
install(TARGETS breakwater RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/breakwater)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/breakwater.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 48 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/${size}/breakwater.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME breakwater)
set(CPACK_PACKAGE_VENDOR "Breakwater")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Stunt driving over the sea")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)  # the debug information stays in the build folder
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Breakwater developers <breakwater@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The linked runtime libraries are read off the program by dpkg-shlibdeps; libepoxy opens the GL
# and EGL loaders itself, and the game opens SDL, OpenAL and libcurl when a window, the speakers or
# an HTTP exchange first needs them (engine/platform/SharedLibrary.h), so those are named here, and
# Mesa's drivers and xdg-open (web and store addresses) are recommended.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libegl1, libsdl2-2.0-0, libopenal1, libcurl4")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri, libegl-mesa0, xdg-utils")
include(CPack)
