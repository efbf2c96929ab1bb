# cmake --install build [--prefix <folder>]
#
# The program finds its assets from its own place, so the folders are fixed and the prefix is free.
install(TARGETS pelko-murra RUNTIME DESTINATION bin)
install(DIRECTORY "${PELKO_ASSETS_DIR}/" DESTINATION share/pelko-murra/assets
        PATTERN ".*" EXCLUDE PATTERN "CMakeFiles" EXCLUDE PATTERN "*.cmake" EXCLUDE)
install(FILES "${PROJECT_SOURCE_DIR}/assets/pelko-murra.desktop" DESTINATION share/applications)
install(FILES "${PELKO_ASSETS_DIR}/icon@4x.png" DESTINATION share/icons/hicolor/256x256/apps
        RENAME pelko-murra.png)
