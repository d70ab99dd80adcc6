# The folders of src/, each of which may include only itself and those before it.
set(MARROWFEN_LAYERS engine core data presentation services world roles progression ui app)

function(marrowfen_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Links a program with the layers up to and including `top`. The layers are object libraries, since
# a component that only content names would be left out of an archive.
function(marrowfen_link target top)
    foreach(layer IN LISTS MARROWFEN_LAYERS)
        if(TARGET ${layer})
            target_link_libraries(${target} PRIVATE ${layer})
        endif()
        if(layer STREQUAL top)
            break()
        endif()
    endforeach()
endfunction()
