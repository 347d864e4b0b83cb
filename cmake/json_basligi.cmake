# nlohmann's json.hpp defines its string literals `_json` and `_json_pointer` inline. Their bodies
# name nlohmann::json, the library's second JSON type, which the program never uses (its type is
# ordered_json, app/tarvix_shared/core/json.h): every translation unit that includes the header,
# and through the precompiled header that is every one, then instantiates that type's whole parser
# at its end, about a second of compiler time per file, a tenth of a cold build. The build puts a
# copy of the installed json.hpp with the two literals only declared ahead of the system's; the
# rest of the library comes from the system as before. Where the installed header does not have
# the expected text, the system's is used unchanged.
get_target_property(_json_dizinleri nlohmann_json::nlohmann_json INTERFACE_INCLUDE_DIRECTORIES)
find_file(TARVIX_JSON_HPP nlohmann/json.hpp HINTS ${_json_dizinleri} NO_CACHE)
set(_json_kopya_dizini "${CMAKE_BINARY_DIR}/json_basligi")
if(TARVIX_JSON_HPP)
    file(READ "${TARVIX_JSON_HPP}" _json_metni)
    set(_json_ozgun "${_json_metni}")
    string(REPLACE
        "inline nlohmann::json operator \"\" _json(const char* s, std::size_t n)\n{\n    return nlohmann::json::parse(s, s + n);\n}"
        "nlohmann::json operator \"\" _json(const char* s, std::size_t n); // not available in Tarvix"
        _json_metni "${_json_metni}")
    string(REPLACE
        "inline nlohmann::json::json_pointer operator \"\" _json_pointer(const char* s, std::size_t n)\n{\n    return nlohmann::json::json_pointer(std::string(s, n));\n}"
        "nlohmann::json::json_pointer operator \"\" _json_pointer(const char* s, std::size_t n); // not available in Tarvix"
        _json_metni "${_json_metni}")
    string(FIND "${_json_metni}" "return nlohmann::json::parse(s, s + n);" _json_kalan)
    if(NOT _json_metni STREQUAL _json_ozgun AND _json_kalan EQUAL -1)
        # Written only when it changes, so a new configure does not rebuild everything.
        set(_json_kopya "${_json_kopya_dizini}/nlohmann/json.hpp")
        set(_json_onceki "")
        if(EXISTS "${_json_kopya}")
            file(READ "${_json_kopya}" _json_onceki)
        endif()
        if(NOT _json_onceki STREQUAL _json_metni)
            file(WRITE "${_json_kopya}" "${_json_metni}")
        endif()
        target_include_directories(tarvix_ortak SYSTEM BEFORE INTERFACE "${_json_kopya_dizini}")
    else()
        message(STATUS "json.hpp: literals not found, the installed header is used as it is")
    endif()
endif()
