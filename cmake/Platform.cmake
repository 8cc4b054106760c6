# Which target's platform factory the game is built with. Only the platform manager reads it, so changing it
# rebuilds one file; tests can put any other factory in its place.

set(MOURNVALE_PLATFORM "PC" CACHE STRING "Platform factory of the build: Android, Ios, PC (desktop), XBox, Switch or PS4")
set(mournvale_platforms Android Ios PC XBox Switch PS4)
set_property(CACHE MOURNVALE_PLATFORM PROPERTY STRINGS ${mournvale_platforms})
if(NOT MOURNVALE_PLATFORM IN_LIST mournvale_platforms)
    message(FATAL_ERROR "MOURNVALE_PLATFORM is ${MOURNVALE_PLATFORM}; it must be one of ${mournvale_platforms}.")
endif()
set_source_files_properties(src/AdvEngine/Platforms/PlatformsFactorys/PlatformsManager.cpp
    PROPERTIES COMPILE_DEFINITIONS "MOURNVALE_PLATFORM=${MOURNVALE_PLATFORM}")
