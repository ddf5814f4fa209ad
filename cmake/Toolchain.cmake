# Compiler, warnings and the fast tools when present.
add_compile_options(-Wall -Wextra)

find_program(VX_CCACHE ccache)
if(VX_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${VX_CCACHE})
endif()

find_program(VX_MOLD mold)
find_program(VX_LLD ld.lld)
if(VX_MOLD)
    add_link_options(-fuse-ld=mold)
elseif(VX_LLD)
    add_link_options(-fuse-ld=lld)
endif()

# -DVX_SANITIZE=address (or undefined, or address,undefined) for a sanitizer build.
set(VX_SANITIZE "" CACHE STRING "Sanitizers to build with")
if(VX_SANITIZE)
    add_compile_options(-fsanitize=${VX_SANITIZE} -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${VX_SANITIZE})
endif()
