# The one version of the program is the project's (project(... VERSION ...)).
# It reaches the code through core/version.h, generated into the build tree.
# A saved track writes it as major * 1000 + minor ("QD3010", "ver 3.010"), so
# the minor number has three digits at most.
if(PROJECT_VERSION_MINOR STREQUAL "" OR PROJECT_VERSION_MINOR GREATER 999)
  message(FATAL_ERROR "The project version needs a minor number of 0 to 999, not '${PROJECT_VERSION}'")
endif()
configure_file(${PROJECT_SOURCE_DIR}/src/core/version.h.in ${PROJECT_BINARY_DIR}/generated/core/version.h @ONLY)
