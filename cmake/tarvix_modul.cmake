# tarvix_modul(<ad> SOURCES ... [LIBS ...]): the library app_<ad> of one business module, from its
# folder app/ekranlar/<ad>/. It sees the seam (app_modul: the module record and list, the route
# table and resolver, navigation, sign-out, the placeholder screens and the tray's shares) and
# nothing of the shell; the module list (app_moduller), which only the program links, links it.
# The module's galleries and benchmarks come from its folder too (tarvix_klasor_araclari).
function(tarvix_modul ad)
    cmake_parse_arguments(M "" "" "SOURCES;LIBS" ${ARGN})
    tarvix_kutuphane(app_${ad} SOURCES ${M_SOURCES} LIBS app_modul ${M_LIBS})
    set_property(GLOBAL APPEND PROPERTY TARVIX_MODUL_KUTUPHANELERI app_${ad})
    tarvix_klasor_araclari()
endfunction()

# A module's developer programs, each a folder with its CMakeLists.txt: its galleries in
# araclar/<ad>/ (built into build/araclar) and its benchmarks in bench/<ad>/ (into build/bench,
# their scripts beside them). A service the shell hosts, or a part of one, calls it from its own
# folder's list the same way, so its benchmarks lie beside its sources too. Like the root's tools/ and bench/ they run no tests: the sanitizer
# build leaves them out, the others build them only when asked (the root's target "araclar", which
# takes every folder listed in TARVIX_ARAC_KLASORLERI, or one by name). So a module's gallery or
# benchmark is added in its own folder and named in no list.
function(tarvix_klasor_araclari)
    if(TARVIX_SANITIZER)
        return()
    endif()
    file(GLOB listeler CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/araclar/*/CMakeLists.txt"
        "${CMAKE_CURRENT_SOURCE_DIR}/bench/*/CMakeLists.txt")
    foreach(liste IN LISTS listeler)
        get_filename_component(klasor "${liste}" DIRECTORY)
        add_subdirectory("${klasor}" EXCLUDE_FROM_ALL)
        set_property(GLOBAL APPEND PROPERTY TARVIX_ARAC_KLASORLERI "${klasor}")
    endforeach()
endfunction()

# tarvix_modul_paylasimi(<kutuphane> SOURCES ... [LIBS ...]): a module's declared shared part, a
# library in a folder of the module (the till's cekirdek, a module's ortak) that another module
# links instead of the whole module. Its headers are the only ones of the module another module
# may include (scripts/denetle_katmanlar reads this call); it is no module library, so a test
# program that loads it loads no other module.
function(tarvix_modul_paylasimi ad)
    cmake_parse_arguments(M "" "" "SOURCES;LIBS" ${ARGN})
    tarvix_kutuphane(${ad} SOURCES ${M_SOURCES} LIBS ${M_LIBS})
endfunction()

# The libraries kutuphane links, directly or through others, into the variable named by degisken.
function(_tarvix_baglanti_kapanisi kutuphane degisken)
    get_property(kutuphaneler GLOBAL PROPERTY TARVIX_KUTUPHANELER)
    set(gorulen "")
    set(sira ${kutuphane})
    while(sira)
        list(POP_FRONT sira k)
        get_target_property(baglar ${k} LINK_LIBRARIES)
        foreach(bag IN LISTS baglar)
            if(bag IN_LIST kutuphaneler AND NOT bag IN_LIST gorulen)
                list(APPEND gorulen ${bag})
                list(APPEND sira ${bag})
            endif()
        endforeach()
    endwhile()
    set(${degisken} "${gorulen}" PARENT_SCOPE)
endfunction()

# tarvix_modul_test_baglari(<kutuphane> [BASKA_MODUL_YOK]): a test that this folder's test
# program (tests_<folder>) loads no module library but kutuphane and those it links, nothing of
# the shell (app/kabuk, app/baslangic, app/giris) and not the module list: a module is tested with
# the seam, the kit, the core, itself and what it declares. With BASKA_MODUL_YOK it loads no other
# module library even when kutuphane links one: the module reaches the others only through the
# seam's lookups and their declared shared parts. It reads what the program needs with readelf -d.
function(tarvix_modul_test_baglari kutuphane)
    cmake_parse_arguments(B "BASKA_MODUL_YOK" "" "" ${ARGN})
    file(RELATIVE_PATH klasor "${CMAKE_SOURCE_DIR}/tests" "${CMAKE_CURRENT_SOURCE_DIR}")
    string(REPLACE "/" "_" klasor "${klasor}")
    set(program "tests_${klasor}")
    _tarvix_baglanti_kapanisi(${kutuphane} izinli)
    if(B_BASKA_MODUL_YOK)
        get_property(tum_moduller GLOBAL PROPERTY TARVIX_MODUL_KUTUPHANELERI)
        list(REMOVE_ITEM izinli ${tum_moduller})
    endif()
    list(APPEND izinli ${kutuphane})
    get_property(moduller GLOBAL PROPERTY TARVIX_MODUL_KUTUPHANELERI)
    get_property(kutuphaneler GLOBAL PROPERTY TARVIX_KUTUPHANELER)
    set(yasak app_moduller)
    foreach(k IN LISTS kutuphaneler)
        get_target_property(kaynak ${k} SOURCE_DIR)
        if(kaynak MATCHES "/app/(kabuk|baslangic|giris)(/|$)")
            list(APPEND yasak ${k})
        endif()
    endforeach()
    foreach(m IN LISTS moduller)
        if(NOT m IN_LIST izinli)
            list(APPEND yasak ${m})
        endif()
    endforeach()
    list(JOIN yasak "," yasak_metni)
    add_test(NAME ${program}_baglari COMMAND ${CMAKE_COMMAND} "-DPROGRAM=$<TARGET_FILE:${program}>"
        "-DKENDI=${kutuphane}" "-DYASAK=${yasak_metni}" -P "${CMAKE_SOURCE_DIR}/cmake/test_baglari.cmake")
endfunction()
