# The game finds its content in share/marrowfen/assets, beside the folder it is run from.
install(TARGETS marrowfen DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets DESTINATION share/marrowfen)
install(FILES packaging/marrowfen.desktop DESTINATION share/applications)
install(FILES packaging/marrowfen.svg DESTINATION share/icons/hicolor/scalable/apps)
