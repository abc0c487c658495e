# The setup's rules without windows: the setup choices, the preferences file, category statements
# and the picture check. QtCore only, so they run without an application object.
add_library(pairlo_setup_rules STATIC
  core/setup_choices.cpp core/preferences.cpp core/category_statements.cpp core/picture_check.cpp)
target_include_directories(pairlo_setup_rules PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(pairlo_setup_rules PUBLIC pairlo_platform_files)
