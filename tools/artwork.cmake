# The artwork is kept as SVG; the build draws the pictures under the names that the code asks for.

add_executable(render_artwork ${CMAKE_CURRENT_LIST_DIR}/render_artwork.cpp)
target_link_libraries(render_artwork PRIVATE Qt5::Svg)

# Draws the pictures named after OUTPUTS from the SVG files in SOURCE into TARGET, and lists them in OUTPUTS.
function(render_pictures SOURCE TARGET OUTPUTS)
    file(GLOB drawings CONFIGURE_DEPENDS ${SOURCE}/*.svg)
    list(TRANSFORM ARGN PREPEND ${TARGET}/ OUTPUT_VARIABLE pictures)
    add_custom_command(OUTPUT ${pictures}
        COMMAND render_artwork ${SOURCE} ${TARGET} ${ARGN}
        DEPENDS render_artwork ${drawings}
        COMMENT "Drawing the artwork of ${SOURCE}"
        VERBATIM)
    set(${OUTPUTS} ${pictures} PARENT_SCOPE)
endfunction()

# Makes all/NAME.rcc from the collection NAME.qrc, whose pictures are drawn from the SVG files in SOURCE.
function(add_resource_file COLLECTION SOURCE)
    cmake_path(GET COLLECTION STEM name)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/${name})
    set(resource_file ${INSTALLATION_FOLDER}/all/${name}.rcc)

    configure_file(${COLLECTION} ${folder}/${name}.qrc COPYONLY)
    file(STRINGS ${COLLECTION} names REGEX "<file>")
    list(TRANSFORM names REPLACE ".*<file>(.*)</file>.*" "\\1")
    render_pictures(${SOURCE} ${folder} pictures ${names})

    file(MAKE_DIRECTORY ${INSTALLATION_FOLDER}/all)
    add_custom_command(OUTPUT ${resource_file}
        COMMAND Qt5::rcc --binary ${folder}/${name}.qrc -o ${resource_file}
        DEPENDS ${folder}/${name}.qrc ${pictures}
        VERBATIM)
    add_custom_target(${name}_file ALL DEPENDS ${resource_file})
    add_dependencies(application ${name}_file)
endfunction()

# Makes a picture in all/pixmaps from each SVG file in SOURCE.
function(add_pixmaps SOURCE)
    file(GLOB names RELATIVE ${SOURCE} CONFIGURE_DEPENDS ${SOURCE}/*.svg)
    list(TRANSFORM names REPLACE "\\.svg$" "")
    render_pictures(${SOURCE} ${INSTALLATION_FOLDER}/all/pixmaps pictures ${names})
    add_custom_target(pixmaps ALL DEPENDS ${pictures})
    add_dependencies(application pixmaps)
endfunction()
