# Art that the scripts of tools/ make from the sources in assets/: every role's portrait from its model, and each
# world's map picture and layout from the script that describes its land. None of it is kept in the repository. It is
# written to generated/ beside the executables, laid out like assets/, where the game looks after assets/.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(generated ${PROJECT_BINARY_DIR}/generated)
set(assets ${PROJECT_SOURCE_DIR}/assets)
set(tools ${PROJECT_SOURCE_DIR}/tools)
# -B: the scripts import each other, and no byte code is left in tools/.
set(python ${Python3_EXECUTABLE} -B)

# A portrait changes with the table that names it, the role's model, the rig that the model poses and the parts it
# puts on. Which portraits there are is only known once the table is read, so a stamp stands for them all.
file(GLOB models CONFIGURE_DEPENDS ${assets}/Prefabs/Role/*.xml ${assets}/Prefabs/Rigs/*.xml)
file(GLOB parts CONFIGURE_DEPENDS ${assets}/Textures/Figures/*.svg)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/portraits.stamp
    COMMAND ${python} ${tools}/portraits.py --out ${generated}
    COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/portraits.stamp
    DEPENDS ${tools}/portraits.py ${assets}/Datas/Csv/Role.csv ${models} ${parts}
    COMMENT "Composing the portraits" VERBATIM)
set(outputs ${PROJECT_BINARY_DIR}/portraits.stamp)

# Every map script draws with the helpers of worldmap.py and the pictures of Textures/World.
file(GLOB world_pictures CONFIGURE_DEPENDS ${assets}/Textures/World/*.svg)
foreach(map worldmap:神魔界 ruinsmap:末日界 martialmap:武林界)
    string(REPLACE ":" ";" map ${map})
    list(GET map 0 script)
    list(GET map 1 world)
    set(files ${generated}/Textures/Map/${world}.svg ${generated}/Datas/Map/${world}.json)
    add_custom_command(OUTPUT ${files}
        COMMAND ${python} ${tools}/${script}.py --out ${generated}
        DEPENDS ${tools}/${script}.py ${tools}/worldmap.py ${world_pictures}
        COMMENT "Drawing the map of ${world}" VERBATIM)
    list(APPEND outputs ${files})
endforeach()

add_custom_target(generated-assets ALL DEPENDS ${outputs})
