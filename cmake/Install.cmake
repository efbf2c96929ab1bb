# cmake --install build [--prefix <folder>]
#
# The program finds its assets from its own place, so the prefix is free, and so are the folders
# below it.
set(CMAKE_INSTALL_DOCDIR "share/doc/pelko-murra" CACHE PATH "Documentation, and the game's licence")
include(GNUInstallDirs)

set(assets_folder "${CMAKE_INSTALL_DATADIR}/pelko-murra/assets")
cmake_path(RELATIVE_PATH CMAKE_INSTALL_FULL_DATADIR BASE_DIRECTORY "${CMAKE_INSTALL_FULL_BINDIR}"
           OUTPUT_VARIABLE data_from_program)
target_compile_definitions(pelko-murra PRIVATE
                           PELKO_INSTALLED_ASSETS="${data_from_program}/pelko-murra/assets")

install(TARGETS pelko-murra RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(DIRECTORY "${PELKO_ASSETS_DIR}/" DESTINATION "${assets_folder}"
        PATTERN ".*" EXCLUDE PATTERN "CMakeFiles" EXCLUDE PATTERN "*.cmake" EXCLUDE)
install(FILES "${PROJECT_SOURCE_DIR}/LICENSE"
        DESTINATION "${CMAKE_INSTALL_DOCDIR}")

# What a desktop shows of the game: its entry, its icon, and what a software centre says of it.
set(metainfo_id "example.briskotter.pelko_murra")
configure_file("${PROJECT_SOURCE_DIR}/assets/pelko-murra.metainfo.xml.in"
               "${PROJECT_BINARY_DIR}/${metainfo_id}.metainfo.xml" @ONLY)
install(FILES "${PROJECT_SOURCE_DIR}/assets/pelko-murra.desktop"
        DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/applications")
install(FILES "${PROJECT_BINARY_DIR}/${metainfo_id}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/metainfo")
install(FILES "${PELKO_ASSETS_DIR}/icon@4x.png"
        DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/256x256/apps" RENAME pelko-murra.png)
