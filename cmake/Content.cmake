# Bakes the text sources under content/ into what the game loads, in build/content, which all presets share.
# One rule for each output, so that Ninja bakes only what changed, and in parallel. docs/content.md tells the formats.

set(content_sources ${PROJECT_SOURCE_DIR}/content)
cmake_path(ABSOLUTE_PATH PROJECT_BINARY_DIR OUTPUT_VARIABLE content_baked NORMALIZE)
cmake_path(APPEND content_baked .. content)
cmake_path(NORMAL_PATH content_baked)
set(content_depfiles ${PROJECT_BINARY_DIR}/content-depfiles)
set(bake ${PROJECT_SOURCE_DIR}/scripts/bake)
set(content_outputs)

# Two sources that would bake to one file (Tap.abc and Tap.sox) are a mistake to name, not a rule to race.
function(claim_outputs source)
    foreach(output IN LISTS ARGN)
        get_property(owner GLOBAL PROPERTY "content_source_of:${output}")
        if(owner)
            file(RELATIVE_PATH name ${content_baked} ${output})
            message(FATAL_ERROR "content/${owner} and content/${source} would both bake to ${name}")
        endif()
        set_property(GLOBAL PROPERTY "content_source_of:${output}" ${source})
    endforeach()
endfunction()

# A step made by one of the scripts in scripts/bake, which all share common.sh.
function(bake_step script source)
    cmake_parse_arguments(PARSE_ARGV 2 step "" "DEPFILE" "OUTPUTS;ARGUMENTS;SCRIPTS;DEPENDS")
    set(depfile_arguments)
    if(step_DEPFILE)
        set(depfile_arguments DEPFILE ${step_DEPFILE})
    endif()
    set(scripts ${bake}/${script} ${bake}/common.sh)
    foreach(other IN LISTS step_SCRIPTS)
        list(APPEND scripts ${bake}/${other})
    endforeach()
    add_custom_command(
        OUTPUT ${step_OUTPUTS}
        COMMAND ${bake}/${script} ${content_sources}/${source} ${step_ARGUMENTS}
        DEPENDS ${content_sources}/${source} ${scripts} ${step_DEPENDS}
        ${depfile_arguments}
        COMMENT "Baking content/${source}"
        VERBATIM)
    claim_outputs(${source} ${step_OUTPUTS})
    set(content_outputs ${content_outputs} ${step_OUTPUTS} PARENT_SCOPE)
endfunction()

# The baked sound of a clip, when another step bakes it anyway, so that the clip need not bake it again. Empty for a
# clip with no sound, or with one in a "_" folder, which the clip's own step bakes.
function(content_clip_sound clip result)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${content_sources}/${clip})
    file(STRINGS ${content_sources}/${clip} lines REGEX "^[ \t]*sound[ \t]")
    set(${result} "" PARENT_SCOPE)
    if(NOT lines)
        return()
    endif()
    list(GET lines 0 line)
    string(REGEX REPLACE "^[ \t]*sound[ \t]+([^ \t#]+).*$" "\\1" sound ${line})
    cmake_path(GET clip PARENT_PATH folder)
    cmake_path(APPEND folder ${sound} OUTPUT_VARIABLE sound)
    cmake_path(NORMAL_PATH sound)
    if(sound MATCHES "(^|/)_|^\\.\\./" OR NOT sound MATCHES "\\.(abc|sox)$" OR NOT EXISTS ${content_sources}/${sound})
        return()
    endif()
    string(REGEX REPLACE "\\.(abc|sox)$" ".ogg" baked ${content_baked}/${sound})
    set(${result} ${baked} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE content_files CONFIGURE_DEPENDS RELATIVE ${content_sources} ${content_sources}/*)
foreach(file IN LISTS content_files)
    # Files and folders whose names begin with "_" only go into others: stills of a clip, shared drawings.
    if(file MATCHES "(^|/)_")
        continue()
    endif()

    set(baked ${content_baked}/${file})
    set(depfile ${content_depfiles}/${file}.d)
    if(file MATCHES "\\.(json|xml|txt)$")
        add_custom_command(
            OUTPUT ${baked}
            COMMAND ${CMAKE_COMMAND} -E copy ${content_sources}/${file} ${baked}
            DEPENDS ${content_sources}/${file}
            COMMENT "Copying content/${file}"
            VERBATIM)
        claim_outputs(${file} ${baked})
        list(APPEND content_outputs ${baked})
    elseif(file MATCHES "\\.sheet\\.svg$")
        # The picture is a texture, and the listing a SpriteSheet, of the same resource name.
        string(REGEX REPLACE "\\.sheet\\.svg$" "" stem ${file})
        string(REGEX REPLACE "^resources/" "" texture ${stem})
        set(stem ${content_baked}/${stem})
        bake_step(sheet ${file} OUTPUTS ${stem}.png ${stem}.json DEPFILE ${depfile}
                  ARGUMENTS ${stem}.png ${stem}.json ${depfile} ${texture})
    elseif(file MATCHES "\\.svg$")
        string(REGEX REPLACE "\\.svg$" ".png" picture ${baked})
        # Rooms are drawn for the largest screen that the game supports.
        set(size)
        if(file MATCHES "(^|/)backgrounds/")
            set(size 1920 1080)
        endif()
        bake_step(picture ${file} OUTPUTS ${picture} DEPFILE ${depfile} ARGUMENTS ${picture} ${depfile} ${size})
    elseif(file MATCHES "\\.abc$")
        string(REGEX REPLACE "\\.abc$" ".ogg" music ${baked})
        bake_step(music ${file} OUTPUTS ${music} ARGUMENTS ${music})
    elseif(file MATCHES "\\.sox$")
        string(REGEX REPLACE "\\.sox$" ".ogg" effect ${baked})
        bake_step(effect ${file} OUTPUTS ${effect} ARGUMENTS ${effect})
    elseif(file MATCHES "\\.cutscene$")
        string(REGEX REPLACE "\\.cutscene$" ".webm" clip ${baked})
        content_clip_sound(${file} sound)
        bake_step(cutscene ${file} OUTPUTS ${clip} DEPFILE ${depfile} ARGUMENTS ${clip} ${depfile} ${sound}
                  SCRIPTS music effect DEPENDS ${sound})
    else()
        message(FATAL_ERROR "content/${file}: nothing bakes this kind of file (docs/content.md lists the kinds)")
    endif()
endforeach()

# The listing is rewritten only when the set of outputs changes, and only then is the folder pruned.
set(content_listing ${content_depfiles}/outputs.txt)
list(TRANSFORM content_outputs REPLACE "^${content_baked}/" "" OUTPUT_VARIABLE listed)
list(JOIN listed "\n" listed)
file(CONFIGURE OUTPUT ${content_listing} CONTENT "${listed}\n" @ONLY)
add_custom_command(
    OUTPUT ${content_depfiles}/pruned
    COMMAND ${bake}/prune ${content_listing} ${content_baked}
    COMMAND ${CMAKE_COMMAND} -E touch ${content_depfiles}/pruned
    DEPENDS ${content_listing} ${bake}/prune
    VERBATIM)

add_custom_target(content DEPENDS ${content_outputs} ${content_depfiles}/pruned)
