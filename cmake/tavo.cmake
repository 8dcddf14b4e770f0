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
else()
    set(TAVO_JPEG_DIR "")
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
