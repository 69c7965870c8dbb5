# Windows has no SVG renderer here, so the build machine's Qt Svg draws each icon to PNG files beforehand, at
# the sizes that the screens ask for on ordinary and scaled displays. resourceIcon() finds them by name.

set(ICON_SIZES 16 18 20 24 32 36 48 52 64 96 104 128 256)
set(ICON_PAINTER_DIR ${PROJECT_BINARY_DIR}/icon_painter)
if(CMAKE_CROSSCOMPILING AND NOT QT_HOST_PATH)
    message(FATAL_ERROR "Drawing the icons needs the build machine's Qt with Qt Svg: set QT_HOST_PATH")
endif()
# Built for the build machine, so without the toolchain file of this build.
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=CC --unset=CXX
        ${CMAKE_COMMAND} -S ${PROJECT_SOURCE_DIR}/cmake/icon_painter -B ${ICON_PAINTER_DIR} -G ${CMAKE_GENERATOR}
        -DCMAKE_BUILD_TYPE=Release "-DCMAKE_PREFIX_PATH=${QT_HOST_PATH}" --log-level=WARNING
    RESULT_VARIABLE failed)
if(NOT failed)
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${ICON_PAINTER_DIR} RESULT_VARIABLE failed)
endif()
if(failed)
    message(FATAL_ERROR "Cannot build the icon painter for the build machine (it needs qt6-svg-dev)")
endif()
set(ICON_PAINTER ${ICON_PAINTER_DIR}/icon_painter)

# Adds the PNG files of the given SVG files (relative to the source folder) to a target's resources.
function(zumis_drawn_icons name resource)
    set(pictures)
    foreach(svg ${ARGN})
        string(REGEX REPLACE "\\.svg$" "" stem ${svg})
        set(outputs)
        foreach(size ${ICON_SIZES})
            list(APPEND outputs ${PROJECT_BINARY_DIR}/drawn/${stem}-${size}.png)
        endforeach()
        get_filename_component(folder ${PROJECT_BINARY_DIR}/drawn/${stem} DIRECTORY)
        add_custom_command(OUTPUT ${outputs}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
            COMMAND ${ICON_PAINTER} ${PROJECT_SOURCE_DIR}/${svg} ${PROJECT_BINARY_DIR}/drawn/${stem} ${ICON_SIZES}
            DEPENDS ${PROJECT_SOURCE_DIR}/${svg} ${ICON_PAINTER}
            COMMENT "Drawing ${svg}" VERBATIM)
        list(APPEND pictures ${outputs})
    endforeach()
    qt_add_resources(${name} ${resource} PREFIX / BASE ${PROJECT_BINARY_DIR}/drawn FILES ${pictures})
endfunction()
