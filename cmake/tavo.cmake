# Helpers shared by every module's CMakeLists.

set(TAVO_WARNINGS "$<$<COMPILE_LANGUAGE:C,CXX>:-Wall;-Wextra;-Wno-unused-parameter;-Wno-missing-field-initializers>")

if(NOT TAVO_NATIVE)
    if(NOT CMAKE_CROSSCOMPILING)
        message(FATAL_ERROR "Configure with -DCMAKE_TOOLCHAIN_FILE=cmake/i686-mingw.cmake, or with -DTAVO_NATIVE=ON")
    endif()
    set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_SOURCE_DIR}/scripts/wine-run" CACHE FILEPATH "" FORCE)
    # Each .exe and .dll must run on a plain Windows machine.
    add_link_options(-static -static-libgcc -static-libstdc++)
    add_compile_definitions(WINVER=0x0501 _WIN32_WINNT=0x0501 _WIN32_IE=0x0600 _MBCS NOMINMAX STRICT)
    set(TAVO_JPEG_DIR "${TAVO_DEPS}/libjpeg-i686")
    set(TAVO_DEFLATE_DIR "${TAVO_DEPS}/libdeflate-i686")
else()
    set(TAVO_JPEG_DIR "")
    set(TAVO_DEFLATE_DIR "")
endif()

# tavo_warnings(target): the project's warning set.
function(tavo_warnings target)
    target_compile_options(${target} PRIVATE ${TAVO_WARNINGS})
endfunction()

# tavo_test(name SOURCES ... LIBS ...): one GoogleTest executable, one ctest entry.
# Under the cross build ctest runs it through Wine.
function(tavo_test name)
    cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    tavo_warnings(${name})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
    add_test(NAME ${name} COMMAND ${name} --gtest_color=no)
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 600)
    endif()
    set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT})
endfunction()

# tavo_screen_cases(test): the cases of a test executable that look at the screen (test suites
# named "...Screen") become a ctest entry of their own, "<test>_screen", that runs while no
# other test runs: the windows of tests beside them would cover what they look at. The
# executable's own entry leaves them out.
function(tavo_screen_cases name)
    set(pattern "*Screen.*")
    add_test(NAME ${name}_screen COMMAND ${name} --gtest_color=no --gtest_filter=${pattern})
    set_tests_properties(${name}_screen PROPERTIES RUN_SERIAL TRUE TIMEOUT 600)
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "GTEST_FILTER=-${pattern}")
endfunction()

# tavo_toolbar_resource(target NAME id SIZE width height BUTTONS id|SEPARATOR ...
#                       [BITMAP file] [HEADER file])
# The class library's toolbar resource (type 241: version 1, image width and height, item
# count, one command id per item, 0 for a separator) has no keyword in resource scripts.
# This writes it, with the bitmap strip of the same id when BITMAP is given, into a resource
# script of its own in the build folder and adds that to the target. Ids may be numbers or
# macros of HEADER (which, like fwresid.h, may hold nothing but #defines).
function(tavo_toolbar_resource target)
    cmake_parse_arguments(T "" "NAME;BITMAP;HEADER" "SIZE;BUTTONS" ${ARGN})
    list(LENGTH T_SIZE nsize)
    if(NOT T_NAME OR NOT nsize EQUAL 2 OR NOT T_BUTTONS)
        message(FATAL_ERROR "tavo_toolbar_resource(${target}): NAME, SIZE width height and BUTTONS are needed")
    endif()
    list(GET T_SIZE 0 width)
    list(GET T_SIZE 1 height)
    list(LENGTH T_BUTTONS count)
    set(items "")
    foreach(button IN LISTS T_BUTTONS)
        if(button STREQUAL "SEPARATOR")
            set(button 0)
        endif()
        string(APPEND items ", ${button}")
    endforeach()
    set(text "// Written by tavo_toolbar_resource from ${CMAKE_CURRENT_LIST_FILE}.\n")
    string(APPEND text "#include \"${CMAKE_SOURCE_DIR}/framework/fwresid.h\"\n")
    if(T_HEADER)
        get_filename_component(header "${T_HEADER}" ABSOLUTE)
        string(APPEND text "#include \"${header}\"\n")
    endif()
    if(T_BITMAP)
        get_filename_component(bitmap "${T_BITMAP}" ABSOLUTE)
        string(APPEND text "${T_NAME} BITMAP \"${bitmap}\"\n")
    endif()
    string(APPEND text "${T_NAME} 241\nBEGIN\n    1, ${width}, ${height}, ${count}${items}\nEND\n")
    string(MAKE_C_IDENTIFIER "${T_NAME}" tag)
    set(out "${CMAKE_CURRENT_BINARY_DIR}/${target}_toolbar_${tag}.rc")
    file(GENERATE OUTPUT "${out}" CONTENT "${text}")
    target_sources(${target} PRIVATE "${out}")
    if(T_BITMAP OR T_HEADER)
        set_source_files_properties("${out}" TARGET_DIRECTORY ${target} PROPERTIES OBJECT_DEPENDS "${bitmap};${header}")
    endif()
endfunction()
