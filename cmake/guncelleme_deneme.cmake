# The stand-in's update key: an Ed25519 pair made for this build folder alone (never committed),
# in guncelleme_deneme/. The stand-in signs its offered archive with the private half
# (gizli.pem); the public half, 64 hex digits of the raw key, is written beside it
# (acik_anahtar.hex) and left in TARVIX_DENEME_ACIK_ANAHTARI (empty when openssl could not make
# the pair). It is a test key: the development build trusts it (app/guncelleme/CMakeLists.txt),
# a build for shops never does.
set(TARVIX_DENEME_ANAHTAR_DIZINI "${CMAKE_BINARY_DIR}/guncelleme_deneme")
set(_deneme "${TARVIX_DENEME_ANAHTAR_DIZINI}")
if(NOT EXISTS "${_deneme}/gizli.pem")
    file(MAKE_DIRECTORY "${_deneme}")
    execute_process(COMMAND openssl genpkey -algorithm ed25519 -out "${_deneme}/gizli.pem"
                    RESULT_VARIABLE _anahtar_sonucu OUTPUT_QUIET ERROR_QUIET)
    if(NOT _anahtar_sonucu EQUAL 0)
        message(WARNING "openssl could not make the stand-in's update key; its archive stays unsigned")
    endif()
endif()
if(EXISTS "${_deneme}/gizli.pem" AND NOT EXISTS "${_deneme}/acik_anahtar.hex")
    execute_process(COMMAND openssl pkey -in "${_deneme}/gizli.pem" -pubout -outform DER
                    -out "${_deneme}/acik.der" RESULT_VARIABLE _anahtar_sonucu
                    OUTPUT_QUIET ERROR_QUIET)
    if(_anahtar_sonucu EQUAL 0)
        file(READ "${_deneme}/acik.der" _acik HEX)
        # The DER form ends in the 32 bytes of the raw key.
        string(LENGTH "${_acik}" _acik_uzunlugu)
        math(EXPR _bas "${_acik_uzunlugu} - 64")
        string(SUBSTRING "${_acik}" ${_bas} 64 _acik_ham)
        file(WRITE "${_deneme}/acik_anahtar.hex" "${_acik_ham}")
    endif()
endif()
set(TARVIX_DENEME_ACIK_ANAHTARI "")
if(EXISTS "${_deneme}/acik_anahtar.hex")
    file(READ "${_deneme}/acik_anahtar.hex" TARVIX_DENEME_ACIK_ANAHTARI)
    string(STRIP "${TARVIX_DENEME_ACIK_ANAHTARI}" TARVIX_DENEME_ACIK_ANAHTARI)
endif()
