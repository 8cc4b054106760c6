# Bakes content/ into build/content, which all presets share.

add_custom_target(content
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/content ${PROJECT_BINARY_DIR}/../content)
