# Shared build settings: every target links tarvix_ortak, so all of them see the same
# Qt modules and definitions and can share one precompiled header.
add_library(tarvix_ortak INTERFACE)
target_link_libraries(tarvix_ortak INTERFACE
    Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Network Qt6::Concurrent
    QCoro6::Core QCoro6::Network nlohmann_json::nlohmann_json)
target_compile_options(tarvix_ortak INTERFACE -Wall -Wextra)
target_compile_definitions(tarvix_ortak INTERFACE
    QT_NO_KEYWORDS QT_NO_CAST_FROM_BYTEARRAY
    TARVIX_SURUM="${TARVIX_SURUM}")
target_include_directories(tarvix_ortak INTERFACE "${CMAKE_SOURCE_DIR}")

# One precompiled header for libraries (PIC) and one for executables (PIE). Qt Test stays out
# of both: it defines per-folder macros that would make the shared header unusable.
set(TARVIX_PCH_BASLIKLARI
    <memory> <functional> <optional> <vector> <string>
    <QObject> <QString> <QStringList> <QByteArray> <QList> <QHash> <QMap> <QPointer>
    <QTimer> <QDebug> <QDir> <QFile> <QUrl> <QDateTime>
    <QWidget> <QLabel> <QBoxLayout> <QApplication>
    <QNetworkAccessManager> <QNetworkReply> <QNetworkRequest>
    <nlohmann/json.hpp> <qcoro/qcorotask.h>)
file(WRITE "${CMAKE_BINARY_DIR}/pch_bos.cpp" "")
add_library(tarvix_pch_lib STATIC "${CMAKE_BINARY_DIR}/pch_bos.cpp")
target_link_libraries(tarvix_pch_lib PUBLIC tarvix_ortak)
target_precompile_headers(tarvix_pch_lib PRIVATE ${TARVIX_PCH_BASLIKLARI})
set_target_properties(tarvix_pch_lib PROPERTIES AUTOMOC OFF)

file(WRITE "${CMAKE_BINARY_DIR}/pch_ana.cpp" "int main() { return 0; }\n")
add_executable(tarvix_pch_exe "${CMAKE_BINARY_DIR}/pch_ana.cpp")
target_link_libraries(tarvix_pch_exe PRIVATE tarvix_ortak)
target_precompile_headers(tarvix_pch_exe PRIVATE ${TARVIX_PCH_BASLIKLARI})
set_target_properties(tarvix_pch_exe PROPERTIES AUTOMOC OFF
    RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/pch")

# tarvix_kutuphane(NAME SOURCES ... [LIBS ...]): a static library for one folder.
function(tarvix_kutuphane ad)
    cmake_parse_arguments(K "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${ad} STATIC ${K_SOURCES})
    target_link_libraries(${ad} PUBLIC tarvix_ortak ${K_LIBS})
    target_precompile_headers(${ad} REUSE_FROM tarvix_pch_lib)
endfunction()

# tarvix_program(NAME SOURCES ... [LIBS ...]): an executable that shares the executables' header.
function(tarvix_program ad)
    cmake_parse_arguments(K "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${ad} ${K_SOURCES})
    target_link_libraries(${ad} PRIVATE tarvix_ortak ${K_LIBS})
    target_precompile_headers(${ad} REUSE_FROM tarvix_pch_exe)
endfunction()

# tarvix_test(NAME SOURCES ... [LIBS ...] [DEFINITIONS ...] [DEPENDS ...] [TIMEOUT s]): one Qt Test
# test registered with CTest, run offscreen with a private data and runtime folder. The tests of a
# folder go into one program, tests_<folder> (tests/ekranlar/ortak: tests_ekranlar_ortak), that runs
# the test named on its command line (tests/destek/test_kaydi.h); DEFINITIONS apply to this test's
# sources only, DEPENDS are built before the folder's program.
function(tarvix_test ad)
    cmake_parse_arguments(K "" "TIMEOUT" "SOURCES;LIBS;DEFINITIONS;DEPENDS" ${ARGN})
    file(RELATIVE_PATH klasor "${CMAKE_SOURCE_DIR}/tests" "${CMAKE_CURRENT_SOURCE_DIR}")
    string(REPLACE "/" "_" klasor "${klasor}")
    set(program "tests_${klasor}")
    if(NOT TARGET ${program})
        tarvix_program(${program} SOURCES "${CMAKE_SOURCE_DIR}/tests/destek/test_ana.cpp"
            LIBS Qt6::Test tarvix_test_destek)
        set_target_properties(${program} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
    endif()
    target_sources(${program} PRIVATE ${K_SOURCES})
    if(K_LIBS)
        target_link_libraries(${program} PRIVATE ${K_LIBS})
    endif()
    if(K_DEFINITIONS)
        set_property(SOURCE ${K_SOURCES} APPEND PROPERTY COMPILE_DEFINITIONS ${K_DEFINITIONS})
    endif()
    if(K_DEPENDS)
        add_dependencies(${program} ${K_DEPENDS})
    endif()
    add_test(NAME ${ad} COMMAND ${program} ${ad})
    if(NOT K_TIMEOUT)
        set(K_TIMEOUT 120)
    endif()
    set_tests_properties(${ad} PROPERTIES TIMEOUT ${K_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=qt.qpa.*=false;TARVIX_KORUMALI_DEPO=bellek")
endfunction()
