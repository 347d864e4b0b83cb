# Shared build settings: every target links tarvix_ortak, so all of them see the same
# Qt modules and definitions and can share one precompiled header.
add_library(tarvix_ortak INTERFACE)
target_link_libraries(tarvix_ortak INTERFACE
    Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Network Qt6::Concurrent
    QCoro6::Core QCoro6::Network nlohmann_json::nlohmann_json)
# Designated initialisers name only the fields that differ from their defaults ({.boyut = 12});
# -Wextra's missing-field-initializers would warn on every such one, drowning the warnings that
# point at a fault. Every other -Wall and -Wextra warning stays on.
target_compile_options(tarvix_ortak INTERFACE -Wall -Wextra -Wno-missing-field-initializers)
target_compile_definitions(tarvix_ortak INTERFACE
    QT_NO_KEYWORDS QT_NO_CAST_FROM_BYTEARRAY
    TARVIX_SURUM="${TARVIX_SURUM}")
target_include_directories(tarvix_ortak INTERFACE "${CMAKE_SOURCE_DIR}")
include(${CMAKE_CURRENT_LIST_DIR}/json_basligi.cmake)

# The JSON library's parser, serializer and value members for the program's JSON type, compiled
# once (app/tarvix_shared/core/json_ornekleri.h says why). Every target that reads the
# precompiled headers calls them, so every target links them, each into its own binary (hidden, as
# app.so's own symbols are). The library reads the JSON header the shared settings give.
add_library(tarvix_json_ornekleri STATIC "${CMAKE_SOURCE_DIR}/app/tarvix_shared/core/json_ornekleri.cpp")
target_include_directories(tarvix_json_ornekleri SYSTEM BEFORE PRIVATE
    $<TARGET_PROPERTY:tarvix_ortak,INTERFACE_INCLUDE_DIRECTORIES>)
target_link_libraries(tarvix_json_ornekleri PRIVATE nlohmann_json::nlohmann_json)
set_target_properties(tarvix_json_ornekleri PROPERTIES AUTOMOC OFF CXX_VISIBILITY_PRESET hidden)
target_link_libraries(tarvix_ortak INTERFACE tarvix_json_ornekleri)

# One precompiled header for the libraries and the programs. Qt asks every user for -fPIC, which
# comes after, and so overrides, the -fPIE of an executable: both compile with the same flags, and
# a second header for the programs would be a copy of this one. Qt Test stays out of it: the test
# programs have their own (below). The project's JSON type is in it for what it tells Qt's meta
# types (json_fwd.h): said after a file of a batch had asked, it would not compile.
set(TARVIX_PCH_BASLIKLARI
    <memory> <functional> <optional> <vector> <string>
    <QObject> <QString> <QStringList> <QByteArray> <QList> <QHash> <QMap> <QPointer>
    <QTimer> <QDebug> <QDir> <QFile> <QUrl> <QDateTime>
    <QWidget> <QLabel> <QBoxLayout> <QApplication>
    <QNetworkAccessManager> <QNetworkReply> <QNetworkRequest>
    <nlohmann/json.hpp> <app/tarvix_shared/core/json_fwd.h> <app/tarvix_shared/core/json_ornekleri.h>
    <qcoro/qcorotask.h>)
file(WRITE "${CMAKE_BINARY_DIR}/pch_bos.cpp" "")
add_library(tarvix_pch_lib STATIC "${CMAKE_BINARY_DIR}/pch_bos.cpp")
target_link_libraries(tarvix_pch_lib PUBLIC tarvix_ortak)
target_precompile_headers(tarvix_pch_lib PRIVATE ${TARVIX_PCH_BASLIKLARI})
set_target_properties(tarvix_pch_lib PROPERTIES AUTOMOC OFF)
# In the sanitizer build this header stays uninstrumented, as in build/, for the folders compiled
# as there (tarvix_sanitizersiz): the same target and compile line, so its bytes come from the
# compile cache and so do the objects that include it. The instrumented code has its own.
if(TARVIX_SANITIZER)
    get_target_property(_pch_secenekleri tarvix_pch_lib COMPILE_OPTIONS)
    list(REMOVE_ITEM _pch_secenekleri ${TARVIX_SANITIZER_SECENEKLERI})
    set_target_properties(tarvix_pch_lib PROPERTIES COMPILE_OPTIONS "${_pch_secenekleri}")
    add_library(tarvix_pch_lib_sanitizer STATIC "${CMAKE_BINARY_DIR}/pch_bos.cpp")
    target_link_libraries(tarvix_pch_lib_sanitizer PUBLIC tarvix_ortak)
    target_precompile_headers(tarvix_pch_lib_sanitizer PRIVATE ${TARVIX_PCH_BASLIKLARI})
    set_target_properties(tarvix_pch_lib_sanitizer PROPERTIES AUTOMOC OFF)
endif()
# The libraries' header for the folder being read.
macro(_tarvix_pch_lib degisken)
    if(TARVIX_SANITIZER AND NOT TARVIX_SANITIZERSIZ)
        set(${degisken} tarvix_pch_lib_sanitizer)
    else()
        set(${degisken} tarvix_pch_lib)
    endif()
endmacro()
file(WRITE "${CMAKE_BINARY_DIR}/pch_ana.cpp" "int main() { return 0; }\n")

# Sources of a library or a test program are compiled in batches: the Qt, JSON and coroutine
# templates every file instantiates are then compiled once a batch instead of once a file. CMake's
# own unity build names the sources by absolute path inside the batch, which ccache hashes, so a
# clone in another folder would miss every batch; these batches name them from the project's
# root. A file that does not fit a batch is marked with the source property
# SKIP_UNITY_BUILD_INCLUSION; files with compile definitions or options of their own are compiled
# on their own as well.
option(TARVIX_TOPLU_DERLEME "Compile the sources of each library and test program in batches" ON)
set(TARVIX_TOPLU_PARTI 16 CACHE STRING "Sources per batch")
# Test files share more than the program's sources do (Qt Test, the scripted server, the JSON they
# build answers with): a batch of them pays about 18 CPU-s for what its files instantiate alike,
# so a folder's tests go in batches twice as large.
set(TARVIX_TEST_TOPLU_PARTI 32 CACHE STRING "Test sources per batch")
# What a batch's compile holds grows with the code in it: the cafe tests' 640 kB in one batch took
# 2.4 GB, more than a two-core machine with its other compile can spare. A target whose batchable
# sources pass this many bytes gets as many batches as that takes, the bytes shared out evenly
# (a tenth of slack, so that files of conflicting names still find a batch). Test files hold far
# more for their bytes (the fixtures, the stand-in and Qt Test's templates): the cafe tests' batch
# of 178 kB once took 1.54 GB, a library's of 290 kB 1.39 GB. Since the JSON type answers Qt's
# meta types up front (json_fwd.h), the largest test batch, 172 kB, takes 1.33 GB, so test batches
# take at most about 175 kB and none passes 1.5 GB (bench/derleme_maliyeti.sh lists the largest).
# Each batch more costs a test folder some 10 to 20 CPU-s of what its files share (two of the
# bookkeeping tests' batches, 99 and 76 kB, took 45 CPU-s, the two in one 34).
set(TARVIX_TOPLU_EN_COK_BAYT 400000 CACHE STRING "Most bytes of source per batch")
set(TARVIX_TEST_TOPLU_EN_COK_BAYT 160000 CACHE STRING "Most bytes of test source per batch")

# Names a source file defines at file scope (unindented, as the layout puts them): its constants,
# helper functions and types in anonymous namespaces, the classes whose members it defines, its
# macros and metatype declarations. Two files that define the same name do not go into one batch.
# A name is keyed by the named namespaces it sits in, as far as the layout shows them ("namespace
# x {" ... "} // namespace x"): the fixtures of two test files, each in a namespace of its own, may
# share a batch. The namespaces a batch opens to all its files (tarvix, tarvix::test, tarvix::demo)
# count as the file scope, and anonymous namespaces are one namespace in a batch. The list may hold
# more than the file's own names (public functions too), which costs at most a batch more.
function(_tarvix_dosya_adlari dosya sonuc)
    # Read as UTF-8: otherwise a Turkish letter in a string ends the line there, and the rest of
    # the line reads as a line of its own, which seems to define names such as QStringLiteral.
    file(STRINGS "${dosya}" satirlar ENCODING UTF-8 REGEX
        "^([A-Za-z_]|#define |Q_DECLARE_METATYPE\\(|\\} *// *namespace|\\}$)")
    set(adlar "")
    set(acilanlar "")
    set(yigin "")
    # A namespace of one line closes without the comment: its line since the opening ends with ";".
    set(son_satir "")
    set(ad "[A-Za-z_][A-Za-z0-9_]*")
    foreach(satir IN LISTS satirlar)
        if(satir MATCHES "^namespace (${ad}(::${ad})*) *\\{ *$" OR satir MATCHES "^namespace *\\{ *$")
            if(satir MATCHES "^namespace (${ad}(::${ad})*)")
                list(APPEND yigin "${CMAKE_MATCH_1}")
            else()
                list(APPEND yigin "-")
            endif()
            set(son_satir "acilis")
            continue()
        elseif(satir MATCHES "^\\} *// *namespace" OR (satir STREQUAL "}" AND son_satir STREQUAL "tek"))
            if(yigin)
                list(POP_BACK yigin)
            endif()
            set(son_satir "")
            continue()
        elseif(son_satir STREQUAL "acilis" AND satir MATCHES ";$")
            set(son_satir "tek")
        else()
            set(son_satir "")
        endif()
        # The key's prefix: the named namespaces, without those the batch opens everywhere.
        set(onek "")
        foreach(n IN LISTS yigin)
            if(NOT n STREQUAL "-")
                string(APPEND onek "${n}::")
            endif()
        endforeach()
        string(REGEX REPLACE "^tarvix::((test|demo)::)?" "" onek "${onek}")
        if(satir MATCHES "^using namespace ([A-Za-z_:]+)")
            # Opening one of the project's inner namespaces opens it to the rest of the batch too,
            # where its names would clash with other files' helpers: such a file shares a batch
            # only with files that open the same namespaces (a module's sources mostly open their
            # own), and there that namespace counts as the file scope. The palette holds only
            # colour constants: a clash with it would not compile, so it may be opened anywhere.
            set(acilan_ad "${CMAKE_MATCH_1}")
            if(NOT acilan_ad MATCHES "^(std(::.*)?|tarvix|tarvix::test|tarvix::demo|(tarvix::)?Tema::Palet)$")
                string(REGEX REPLACE "^(::)?tarvix::((test|demo)::)?" "" acilan_ad "${acilan_ad}")
                list(APPEND acilanlar "${acilan_ad}")
            endif()
            continue()
        elseif(satir MATCHES "^(namespace|template|extern|return|public|private|protected)[ :<({]"
                OR satir MATCHES "^\\}")
            continue()
        elseif(satir MATCHES "^[^=(]*[ *&]${ad}\\(\\);$" OR satir MATCHES "qHash\\(")
            # The declaration of a function without parameters, such as a module's registration
            # that a test names: declaring it twice in one batch is harmless. So are the hash
            # functions of two types, overloads of one name.
            continue()
        elseif(satir MATCHES "^#define (${ad})")
            list(APPEND adlar "${CMAKE_MATCH_1}")
        elseif(satir MATCHES "^Q_DECLARE_METATYPE\\(([^)]+)\\)")
            string(REPLACE " " "" tur "${CMAKE_MATCH_1}")
            list(APPEND adlar "metatype:${tur}")
        elseif(satir MATCHES "^(struct|class|union|enum|enum class|enum struct) (${ad})[^;]*$")
            list(APPEND adlar "${onek}${CMAKE_MATCH_2}")
        elseif(satir MATCHES "^using (${ad}) =")
            list(APPEND adlar "${onek}${CMAKE_MATCH_1}")
        else()
            if(satir MATCHES "(${ad})::~?${ad}\\(")
                # Members of a class defined here: another file may have a helper of that name.
                list(APPEND adlar "${onek}${CMAKE_MATCH_1}")
            endif()
            if(satir MATCHES "^[^(=]*[ *&](${ad}) *(=|\\{|\\[|;)")
                list(APPEND adlar "${onek}${CMAKE_MATCH_1}")
            elseif(satir MATCHES "^[^(]*[ *&](${ad})\\(")
                list(APPEND adlar "${onek}${CMAKE_MATCH_1}")
            endif()
        endif()
    endforeach()
    if(acilanlar)
        list(REMOVE_DUPLICATES acilanlar)
        list(SORT acilanlar)
        set(duz "")
        foreach(a IN LISTS adlar)
            # Opened inside another namespace, its names are that namespace's too.
            foreach(n IN LISTS acilanlar)
                string(REGEX REPLACE "(^|::)${n}::" "\\1" a "${a}")
            endforeach()
            list(APPEND duz "${a}")
        endforeach()
        set(adlar "${duz}")
        # The group's key: the namespaces the file opens, in one entry.
        list(JOIN acilanlar "," grup)
        list(APPEND adlar "*acik*:${grup}")
    endif()
    list(REMOVE_DUPLICATES adlar)
    set(${sonuc} "${adlar}" PARENT_SCOPE)
endfunction()

# The meta-object code of a batched source's own header (x.h beside x.cpp) is compiled in the
# batch, right after the source: automoc writes it where the batch includes it from
# (include/<folder>/moc_x.cpp) and leaves it out of the target's mocs_compilation.cpp, so the
# header and what it includes are read once, not a second time in a file of their own. The test
# for the header is automoc's own: the macro at the start of a line.
function(_tarvix_moc_dahil kaynak degisken)
    string(REGEX REPLACE "\\.(cpp|cc|cxx)$" ".h" baslik "${kaynak}")
    if(NOT EXISTS "${baslik}")
        return()
    endif()
    file(STRINGS "${baslik}" makrolar REGEX "^[ \t]*(Q_OBJECT|Q_GADGET|Q_NAMESPACE)([^A-Za-z0-9_]|$)")
    if(NOT makrolar)
        return()
    endif()
    file(RELATIVE_PATH goreli "${CMAKE_SOURCE_DIR}" "${baslik}")
    cmake_path(GET goreli PARENT_PATH klasor)
    cmake_path(GET goreli STEM ad)
    if(klasor)
        set(klasor "${klasor}/")
    endif()
    set(${degisken} "${${degisken}}#include \"${klasor}moc_${ad}.cpp\"\n" PARENT_SCOPE)
endfunction()

# Whether automoc puts meta-object code into the target's mocs_compilation.cpp for this source
# or header: a header (x.h, or x.h beside x.cpp) with the macro, whose code no batch includes.
function(_tarvix_moc_kalir dosya sonuc)
    string(REGEX REPLACE "\\.(cpp|cc|cxx|hpp)$" ".h" baslik "${dosya}")
    set(${sonuc} OFF PARENT_SCOPE)
    if(EXISTS "${baslik}")
        file(STRINGS "${baslik}" makrolar REGEX "^[ \t]*(Q_OBJECT|Q_GADGET|Q_NAMESPACE)([^A-Za-z0-9_]|$)")
        if(makrolar)
            set(${sonuc} ON PARENT_SCOPE)
        endif()
    endif()
endfunction()

function(_tarvix_toplu_derle hedef)
    get_target_property(kaynaklar ${hedef} SOURCES)
    get_target_property(kaynak_dizini ${hedef} SOURCE_DIR)
    get_target_property(ikili_dizini ${hedef} BINARY_DIR)
    set(parti_sayisi 0)
    set(toplu_dosyalar "")
    get_target_property(parti_boyu ${hedef} TARVIX_TOPLU_BOYU)
    if(NOT parti_boyu)
        set(parti_boyu ${TARVIX_TOPLU_PARTI})
    endif()
    # Test files that open an inner namespace share batches only with files that open the same
    # ones, like the libraries' sources, but do not count into the bytes the batches are shared out
    # by, so that the folder's other files keep the batches they have: a test file's meta types
    # (declared by a file here, by a shared header there) compile only in the order in which the
    # files meet.
    get_target_property(acanlar_sayilmaz ${hedef} TARVIX_TOPLU_ACANLAR_SAYILMAZ)
    get_target_property(en_cok_bayt ${hedef} TARVIX_TOPLU_EN_COK_BAYT)
    if(NOT en_cok_bayt)
        set(en_cok_bayt ${TARVIX_TOPLU_EN_COK_BAYT})
    endif()
    # The files that may go into a batch, with their bytes and names.
    set(adaylar "")
    set(toplam_bayt 0)
    set(sira 0)
    foreach(k IN LISTS kaynaklar)
        if(NOT k MATCHES "\\.(cpp|cc|cxx)$" OR k MATCHES "\\$<")
            continue()
        endif()
        cmake_path(ABSOLUTE_PATH k BASE_DIRECTORY "${kaynak_dizini}" NORMALIZE OUTPUT_VARIABLE tam)
        cmake_path(IS_PREFIX CMAKE_SOURCE_DIR "${tam}" NORMALIZE kaynakta)
        cmake_path(IS_PREFIX CMAKE_BINARY_DIR "${tam}" NORMALIZE uretilmis)
        if(NOT kaynakta OR uretilmis)
            continue()
        endif()
        set(ayri OFF)
        foreach(ozellik SKIP_UNITY_BUILD_INCLUSION COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FLAGS
                INCLUDE_DIRECTORIES HEADER_FILE_ONLY)
            get_source_file_property(deger "${tam}" TARGET_DIRECTORY ${hedef} ${ozellik})
            if(deger)
                set(ayri ON)
            endif()
        endforeach()
        if(ayri)
            continue()
        endif()
        _tarvix_dosya_adlari("${tam}" adlar)
        set(grup "")
        foreach(a IN LISTS adlar)
            if(a MATCHES "^\\*acik\\*:(.*)$")
                set(grup "${CMAKE_MATCH_1}")
                list(REMOVE_ITEM adlar "${a}")
                break()
            endif()
        endforeach()
        file(SIZE "${tam}" boy)
        if(NOT grup OR NOT acanlar_sayilmaz)
            math(EXPR toplam_bayt "${toplam_bayt} + ${boy}")
        endif()
        set(aday_${sira}_dosya "${tam}")
        set(aday_${sira}_boy ${boy})
        set(aday_${sira}_adlar "${adlar}")
        set(aday_${sira}_grup "${grup}")
        list(APPEND adaylar ${sira})
        math(EXPR sira "${sira} + 1")
    endforeach()
    # The bytes a batch may take: the cap, or the target's share of it once its batchable sources
    # pass the cap (files compiled on their own take no share).
    set(bayt_siniri ${en_cok_bayt})
    if(toplam_bayt GREATER en_cok_bayt)
        math(EXPR bolum "(${toplam_bayt} + ${en_cok_bayt} - 1) / ${en_cok_bayt}")
        math(EXPR bayt_siniri "${toplam_bayt} * 11 / (10 * ${bolum})")
    endif()
    foreach(no IN LISTS adaylar)
        set(tam "${aday_${no}_dosya}")
        set(boy ${aday_${no}_boy})
        set(adlar "${aday_${no}_adlar}")
        set(grup "${aday_${no}_grup}")
        # The first batch of the file's group with room that shares no name with it, or a new one.
        set(secilen -1)
        set(i 0)
        while(i LESS parti_sayisi AND secilen EQUAL -1)
            math(EXPR dolu "${parti_${i}_bayt} + ${boy}")
            if(parti_${i}_adet LESS parti_boyu AND NOT dolu GREATER bayt_siniri
                    AND "${parti_${i}_grup}" STREQUAL "${grup}")
                set(cakisma OFF)
                foreach(a IN LISTS adlar)
                    if(a IN_LIST parti_${i}_adlar)
                        set(cakisma ON)
                        break()
                    endif()
                endforeach()
                if(NOT cakisma)
                    set(secilen ${i})
                endif()
            endif()
            math(EXPR i "${i} + 1")
        endwhile()
        if(secilen EQUAL -1)
            set(secilen ${parti_sayisi})
            math(EXPR parti_sayisi "${parti_sayisi} + 1")
            set(parti_${secilen}_adet 0)
            set(parti_${secilen}_bayt 0)
            set(parti_${secilen}_adlar "")
            set(parti_${secilen}_dosyalar "")
            set(parti_${secilen}_grup "${grup}")
        endif()
        math(EXPR parti_${secilen}_adet "${parti_${secilen}_adet} + 1")
        math(EXPR parti_${secilen}_bayt "${parti_${secilen}_bayt} + ${boy}")
        list(APPEND parti_${secilen}_adlar ${adlar})
        list(APPEND parti_${secilen}_dosyalar "${tam}")
    endforeach()

    set(i 0)
    while(i LESS parti_sayisi)
        # A lone file stays as it is.
        if(parti_${i}_adet GREATER 1)
            set(icerik "// Generated: one batch of ${hedef}'s sources.\n")
            foreach(tam IN LISTS parti_${i}_dosyalar)
                file(RELATIVE_PATH goreli "${CMAKE_SOURCE_DIR}" "${tam}")
                string(APPEND icerik "#include \"${goreli}\"\n")
                _tarvix_moc_dahil("${tam}" icerik)
            endforeach()
            set(dosya "${ikili_dizini}/${hedef}_toplu/toplu_${i}.cpp")
            # Automoc reruns for the files its last run read, and a batch that did not exist then
            # is not among them: its meta-object includes would never be written. A batch new or
            # changed since the last configure therefore takes the target's automoc stamp away,
            # and the next build runs automoc for the target again.
            set(eski "")
            if(EXISTS "${dosya}")
                file(READ "${dosya}" eski)
            endif()
            if(NOT eski STREQUAL icerik)
                file(REMOVE "${ikili_dizini}/${hedef}_autogen/timestamp")
            endif()
            file(CONFIGURE OUTPUT "${dosya}" CONTENT "${icerik}")
            target_sources(${hedef} PRIVATE "${dosya}")
            # Types of an included file that use its anonymous namespace would read as a header's.
            set_source_files_properties("${dosya}" TARGET_DIRECTORY ${hedef} PROPERTIES
                COMPILE_OPTIONS "-Wno-subobject-linkage")
            set_source_files_properties(${parti_${i}_dosyalar} TARGET_DIRECTORY ${hedef} PROPERTIES
                HEADER_FILE_ONLY ON)
            list(APPEND toplu_dosyalar ${parti_${i}_dosyalar})
        endif()
        math(EXPR i "${i} + 1")
    endwhile()

    # Most targets' mocs_compilation.cpp is left empty by the batches, yet it would load the
    # precompiled header, a second or two a target: when nothing is left for it, it goes without.
    set(moc_disarida OFF)
    foreach(k IN LISTS kaynaklar)
        if(k MATCHES "\\$<")
            set(moc_disarida ON)
            break()
        endif()
        cmake_path(ABSOLUTE_PATH k BASE_DIRECTORY "${kaynak_dizini}" NORMALIZE OUTPUT_VARIABLE tam)
        string(REGEX REPLACE "\\.(h|hpp)$" ".cpp" kaynagi "${tam}")
        if(kaynagi IN_LIST toplu_dosyalar OR NOT k MATCHES "\\.(cpp|cc|cxx|h|hpp)$")
            continue()
        endif()
        _tarvix_moc_kalir("${tam}" kalir)
        if(kalir)
            set(moc_disarida ON)
            break()
        endif()
    endforeach()
    get_target_property(automoc ${hedef} AUTOMOC)
    if(automoc AND NOT moc_disarida)
        set_source_files_properties("${ikili_dizini}/${hedef}_autogen/mocs_compilation.cpp"
            TARGET_DIRECTORY ${hedef} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
endfunction()

# Every library is built twice over the same object files: a static one, that app.so, the runner
# and the stand-in server link as before, and a shared twin (<name>_paylasimli, in lib/) that test
# programs, tools and benchmarks link instead. A change in one library then relinks that library's
# twin (and app.so), not every program that uses it.
set(TARVIX_IKIZ_DIZINI "${CMAKE_BINARY_DIR}/lib")

# tarvix_yan_kutuphane(TARGET DOSYA <name> SOURCES ... [LIBS ...]): a library the program loads
# on first use (platform/yan_kutuphane.h), so what it links stays out of start-up: data/<name>.so
# beside app.so, and a copy beside the shared twins, where tests and tools look for it.
function(tarvix_yan_kutuphane hedef)
    cmake_parse_arguments(K "" "DOSYA" "SOURCES;LIBS" ${ARGN})
    add_library(${hedef} MODULE ${K_SOURCES})
    target_link_libraries(${hedef} PRIVATE tarvix_ortak ${K_LIBS})
    set_target_properties(${hedef} PROPERTIES PREFIX "" SUFFIX ".so" OUTPUT_NAME "${K_DOSYA}"
        LIBRARY_OUTPUT_DIRECTORY "${TARVIX_DATA_DIZINI}" CXX_VISIBILITY_PRESET hidden)
    add_custom_command(TARGET ${hedef} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E make_directory "${TARVIX_IKIZ_DIZINI}"
        COMMAND ${CMAKE_COMMAND} -E copy_if_different "$<TARGET_FILE:${hedef}>" "${TARVIX_IKIZ_DIZINI}/")
    # The program loads it beside app.so, whose symbols are hidden: it must need none of ours.
    # (Tests alone would not tell: there the shared twins export them.)
    add_test(NAME ${hedef}_kendi_basina COMMAND sh -c
        "! nm -DC --undefined-only \"$1\" | grep -q 'tarvix::'" sh "$<TARGET_FILE:${hedef}>")
    # An installation puts each of them beside app.so (dagitim/CMakeLists.txt).
    set_property(GLOBAL APPEND PROPERTY TARVIX_YAN_KUTUPHANELER ${hedef})
endfunction()

# tarvix_kutuphane(NAME SOURCES ... [LIBS ...]): a static library for one folder, and its twin.
function(tarvix_kutuphane ad)
    cmake_parse_arguments(K "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${ad} STATIC ${K_SOURCES})
    target_link_libraries(${ad} PUBLIC tarvix_ortak ${K_LIBS})
    _tarvix_pch_lib(_pch)
    target_precompile_headers(${ad} REUSE_FROM ${_pch})

    add_library(${ad}_paylasimli SHARED "$<TARGET_OBJECTS:${ad}>")
    set_target_properties(${ad}_paylasimli PROPERTIES AUTOMOC OFF
        LIBRARY_OUTPUT_DIRECTORY "${TARVIX_IKIZ_DIZINI}")
    # A twin calls its own copies of inline and template functions (std::string, the JSON
    # library): without this the test program's unoptimised copies, which it exports, would stand
    # in for them, and the tests ran two to three times slower. Data stays shared.
    target_link_options(${ad}_paylasimli PRIVATE "LINKER:-Bsymbolic-functions")
    set_property(GLOBAL APPEND PROPERTY TARVIX_KUTUPHANELER ${ad})
    set_property(GLOBAL APPEND PROPERTY TARVIX_TOPLU_HEDEFLER ${ad})
    _tarvix_sona_birak()
endfunction()

# A target's sources and links are only complete once every folder has been read (a folder may add
# to them later, and may name libraries defined further on), so the batches are made, and the twins
# and the programs that use them linked, at the end of the top-level folder.
function(_tarvix_sona_birak)
    get_property(planli GLOBAL PROPERTY TARVIX_IKIZ_BAGLAMA_PLANLI)
    if(NOT planli)
        set_property(GLOBAL PROPERTY TARVIX_IKIZ_BAGLAMA_PLANLI ON)
        cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL _tarvix_sonda)
    endif()
endfunction()

# Replaces, in the list named by degisken, every library by its twin.
function(_tarvix_ikize_cevir degisken)
    get_property(kutuphaneler GLOBAL PROPERTY TARVIX_KUTUPHANELER)
    set(sonuc "")
    foreach(oge IN LISTS ${degisken})
        if(oge IN_LIST kutuphaneler)
            list(APPEND sonuc ${oge}_paylasimli)
        else()
            list(APPEND sonuc "${oge}")
        endif()
    endforeach()
    set(${degisken} "${sonuc}" PARENT_SCOPE)
endfunction()

# Every target of the build, from the top folder down.
function(_tarvix_tum_hedefler dizin sonuc)
    get_property(hedefler DIRECTORY "${dizin}" PROPERTY BUILDSYSTEM_TARGETS)
    get_property(altlar DIRECTORY "${dizin}" PROPERTY SUBDIRECTORIES)
    foreach(alt IN LISTS altlar)
        _tarvix_tum_hedefler("${alt}" alttakiler)
        list(APPEND hedefler ${alttakiler})
    endforeach()
    set(${sonuc} "${hedefler}" PARENT_SCOPE)
endfunction()

# moc through cmake/moc_yerel.sh.in, which gives it only the project's include folders.
function(_tarvix_moc_yerel)
    if(NOT TARGET Qt6::moc)
        return()
    endif()
    foreach(ozellik IMPORTED_LOCATION IMPORTED_LOCATION_RELEASE IMPORTED_LOCATION_NONE)
        get_target_property(TARVIX_MOC Qt6::moc ${ozellik})
        if(TARVIX_MOC)
            break()
        endif()
    endforeach()
    if(NOT TARVIX_MOC)
        return()
    endif()
    set(sarici "${CMAKE_BINARY_DIR}/moc_yerel.sh")
    configure_file("${CMAKE_SOURCE_DIR}/cmake/moc_yerel.sh.in" "${sarici}" @ONLY
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    _tarvix_tum_hedefler("${CMAKE_SOURCE_DIR}" hedefler)
    foreach(hedef IN LISTS hedefler)
        get_target_property(automoc ${hedef} AUTOMOC)
        if(automoc)
            set_property(TARGET ${hedef} PROPERTY AUTOMOC_EXECUTABLE "${sarici}")
        endif()
    endforeach()
endfunction()

function(_tarvix_sonda)
    _tarvix_moc_yerel()
    if(TARVIX_TOPLU_DERLEME)
        get_property(hedefler GLOBAL PROPERTY TARVIX_TOPLU_HEDEFLER)
        foreach(hedef IN LISTS hedefler)
            _tarvix_toplu_derle(${hedef})
        endforeach()
    endif()
    get_property(kutuphaneler GLOBAL PROPERTY TARVIX_KUTUPHANELER)
    foreach(ad IN LISTS kutuphaneler)
        set(ikiz ${ad}_paylasimli)
        get_target_property(baglar ${ad} LINK_LIBRARIES)
        get_target_property(arayuz ${ad} INTERFACE_LINK_LIBRARIES)
        if(NOT baglar)
            set(baglar "")
        endif()
        if(NOT arayuz)
            set(arayuz "")
        endif()
        # Resources (qt_add_resources) hang on a static library as object libraries its users
        # link; the twin holds their objects itself and hands on only plain libraries.
        set(ikiz_arayuzu "")
        foreach(oge IN LISTS arayuz)
            if(oge MATCHES "^\\$<")
                continue()
            endif()
            if(TARGET ${oge})
                get_target_property(tur ${oge} TYPE)
                if(tur STREQUAL "OBJECT_LIBRARY")
                    target_sources(${ikiz} PRIVATE "$<TARGET_OBJECTS:${oge}>")
                    continue()
                endif()
            endif()
            list(APPEND ikiz_arayuzu "${oge}")
        endforeach()
        _tarvix_ikize_cevir(baglar)
        _tarvix_ikize_cevir(ikiz_arayuzu)
        set_property(TARGET ${ikiz} PROPERTY LINK_LIBRARIES "${baglar}")
        set_property(TARGET ${ikiz} PROPERTY INTERFACE_LINK_LIBRARIES "${ikiz_arayuzu}")
        foreach(ozellik INCLUDE_DIRECTORIES SYSTEM_INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS)
            get_target_property(deger ${ad} INTERFACE_${ozellik})
            if(deger)
                set_property(TARGET ${ikiz} PROPERTY INTERFACE_${ozellik} "${deger}")
            endif()
        endforeach()
    endforeach()

    get_property(programlar GLOBAL PROPERTY TARVIX_IKIZ_KULLANANLAR)
    foreach(program IN LISTS programlar)
        get_target_property(baglar ${program} LINK_LIBRARIES)
        _tarvix_ikize_cevir(baglar)
        set_property(TARGET ${program} PROPERTY LINK_LIBRARIES "${baglar}")
    endforeach()
endfunction()

# tarvix_program(NAME SOURCES ... [LIBS ...] [STATIK]): an executable that shares the libraries'
# header. It links the libraries' twins; STATIK links the static libraries instead, for a program
# that is handed out (the runner).
function(tarvix_program ad)
    cmake_parse_arguments(K "STATIK" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${ad} ${K_SOURCES})
    target_link_libraries(${ad} PRIVATE tarvix_ortak ${K_LIBS})
    target_link_options(${ad} PRIVATE "LINKER:--no-as-needed") # as for the test programs
    _tarvix_pch_lib(_pch)
    target_precompile_headers(${ad} REUSE_FROM ${_pch})
    if(NOT K_STATIK)
        set_property(GLOBAL APPEND PROPERTY TARVIX_IKIZ_KULLANANLAR ${ad})
        _tarvix_sona_birak()
    endif()
endfunction()

# The test programs' own precompiled header: the libraries' headers with Qt Test and what tests
# use most. Qt Test's link interface defines the test's build and source folders, which differ per
# program (so no header could be shared) and per clone (so ccache would miss); tests find their
# data through the project's own helpers instead, and these two go.
get_target_property(_test_tanimlari Qt6::Test INTERFACE_COMPILE_DEFINITIONS)
list(FILTER _test_tanimlari EXCLUDE REGEX "^QT_TESTCASE_(BUILDDIR|SOURCEDIR)=")
set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${_test_tanimlari}")
add_executable(tarvix_pch_test "${CMAKE_BINARY_DIR}/pch_ana.cpp")
target_link_libraries(tarvix_pch_test PRIVATE tarvix_ortak Qt6::Test tarvix_test_destek)
target_precompile_headers(tarvix_pch_test PRIVATE ${TARVIX_PCH_BASLIKLARI}
    <QtTest> <QSignalSpy> <QElapsedTimer> <QTemporaryDir> <QRegularExpression> <QTcpServer>
    <QLineEdit> <QPushButton> <QScrollArea>)
# Test code compiles at the libraries' -Og in the development build: a test batch costs about what
# it did at -O0, and its object is a third of the size (at -O0 every inline function a test calls
# is written into the batch's object, each in a section of its own with its symbols; the test
# programs' objects took 0.8 GB of the build folder). There is no debug information to keep
# whole. The sanitizer build compiles test code exactly like this one (tarvix_sanitizersiz), the
# test programs' header included, so it takes those objects from the compile cache.
if(TARVIX_SANITIZER)
    get_target_property(_pch_secenekleri tarvix_pch_test COMPILE_OPTIONS)
    list(REMOVE_ITEM _pch_secenekleri ${TARVIX_SANITIZER_SECENEKLERI})
    set_target_properties(tarvix_pch_test PROPERTIES COMPILE_OPTIONS "${_pch_secenekleri}")
endif()
set_target_properties(tarvix_pch_test PROPERTIES AUTOMOC OFF
    RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/pch")
set_property(GLOBAL APPEND PROPERTY TARVIX_IKIZ_KULLANANLAR tarvix_pch_test)

# tarvix_test(NAME SOURCES ... [LIBS ...] [DEFINITIONS ...] [DEPENDS ...] [TIMEOUT s]): one Qt Test
# test registered with CTest, run offscreen with a private data and runtime folder. The tests of a
# folder go into one program, tests_<folder> (tests/ekranlar/ortak: tests_ekranlar_ortak), that runs
# the test named on its command line (tests/destek/test_kaydi.h); DEFINITIONS apply to this test's
# sources only (they are then compiled on their own, outside the batches), DEPENDS are built before
# the folder's program.
function(tarvix_test ad)
    cmake_parse_arguments(K "" "TIMEOUT" "SOURCES;LIBS;DEFINITIONS;DEPENDS" ${ARGN})
    file(RELATIVE_PATH klasor "${CMAKE_SOURCE_DIR}/tests" "${CMAKE_CURRENT_SOURCE_DIR}")
    string(REPLACE "/" "_" klasor "${klasor}")
    set(program "tests_${klasor}")
    if(NOT TARGET ${program})
        add_executable(${program} "${CMAKE_SOURCE_DIR}/tests/destek/test_ana.cpp")
        target_link_libraries(${program} PRIVATE tarvix_ortak Qt6::Test tarvix_test_destek)
        # The shell's twins call into the module list's twin, which the program itself may not:
        # keep every named twin, whatever order the linker sees them in.
        target_link_options(${program} PRIVATE "LINKER:--no-as-needed")
        target_precompile_headers(${program} REUSE_FROM tarvix_pch_test)
        set_target_properties(${program} PROPERTIES
            RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests"
            TARVIX_TOPLU_BOYU ${TARVIX_TEST_TOPLU_PARTI} TARVIX_TOPLU_ACANLAR_SAYILMAZ ON
            TARVIX_TOPLU_EN_COK_BAYT ${TARVIX_TEST_TOPLU_EN_COK_BAYT})
        set_property(GLOBAL APPEND PROPERTY TARVIX_IKIZ_KULLANANLAR ${program})
        set_property(GLOBAL APPEND PROPERTY TARVIX_TOPLU_HEDEFLER ${program})
        _tarvix_sona_birak()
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
    if(TARVIX_SANITIZER)
        # The sanitizers run the same work four to five times slower; the long write loops come
        # close to their limit on a busy machine.
        math(EXPR K_TIMEOUT "${K_TIMEOUT} * 2")
    endif()
    set_tests_properties(${ad} PROPERTIES TIMEOUT ${K_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=qt.qpa.*=false;TARVIX_KORUMALI_DEPO=bellek")
endfunction()
