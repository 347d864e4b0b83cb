#pragma once
// The JSON library's reader and writer for the program's JSON type, compiled once. Every file
// that parses or dumps a value would otherwise compile its own copy of the parser, the lexer, the
// serializer and the value's members (all templates), and the linker would keep one of the many:
// across the build about a tenth of all the code the compiler wrote. The precompiled headers hold
// this header, so the files that use them call the copies in json_ornekleri.cpp (every target
// links them through the shared build settings); a file compiled without them still makes its
// own, as before. Only the two kinds of input the program reads from (a string and a character
// pointer) are named here; any other input is compiled where it is used.
#include <nlohmann/json.hpp>

#include <string>

namespace tarvix::json_ornekleri {
using Deger = nlohmann::ordered_json;
using MetinGirdisi = nlohmann::detail::iterator_input_adapter<std::string::const_iterator>;
using DiziGirdisi = nlohmann::detail::iterator_input_adapter<const char *>;
using DomOkuyucu = nlohmann::detail::json_sax_dom_parser<Deger>;
using SuzgecliOkuyucu = nlohmann::detail::json_sax_dom_callback_parser<Deger>;
} // namespace tarvix::json_ornekleri

// ONCE is `extern` for the declarations every file sees and empty in json_ornekleri.cpp. (The
// library's iterator cannot be instantiated whole: its conversion from the const iterator only
// compiles for the const one.)
#define TARVIX_JSON_ORNEKLERI(ONCE)                                                                          \
    ONCE template class nlohmann::basic_json<nlohmann::ordered_map>;                                         \
    ONCE template class nlohmann::detail::serializer<tarvix::json_ornekleri::Deger>;                         \
    ONCE template class nlohmann::detail::json_sax_dom_parser<tarvix::json_ornekleri::Deger>;                \
    ONCE template class nlohmann::detail::json_sax_dom_callback_parser<tarvix::json_ornekleri::Deger>;       \
    ONCE template class nlohmann::detail::lexer<tarvix::json_ornekleri::Deger,                               \
                                                tarvix::json_ornekleri::MetinGirdisi>;                       \
    ONCE template class nlohmann::detail::lexer<tarvix::json_ornekleri::Deger,                               \
                                                tarvix::json_ornekleri::DiziGirdisi>;                        \
    ONCE template class nlohmann::detail::parser<tarvix::json_ornekleri::Deger,                              \
                                                 tarvix::json_ornekleri::MetinGirdisi>;                      \
    ONCE template class nlohmann::detail::parser<tarvix::json_ornekleri::Deger,                              \
                                                 tarvix::json_ornekleri::DiziGirdisi>;                       \
    ONCE template bool nlohmann::detail::                                                                    \
        parser<tarvix::json_ornekleri::Deger, tarvix::json_ornekleri::MetinGirdisi>::sax_parse_internal(     \
            tarvix::json_ornekleri::DomOkuyucu *);                                                           \
    ONCE template bool nlohmann::detail::                                                                    \
        parser<tarvix::json_ornekleri::Deger, tarvix::json_ornekleri::MetinGirdisi>::sax_parse_internal(     \
            tarvix::json_ornekleri::SuzgecliOkuyucu *);                                                      \
    ONCE template bool nlohmann::detail::                                                                    \
        parser<tarvix::json_ornekleri::Deger, tarvix::json_ornekleri::DiziGirdisi>::sax_parse_internal(      \
            tarvix::json_ornekleri::DomOkuyucu *);                                                           \
    ONCE template bool nlohmann::detail::                                                                    \
        parser<tarvix::json_ornekleri::Deger, tarvix::json_ornekleri::DiziGirdisi>::sax_parse_internal(      \
            tarvix::json_ornekleri::SuzgecliOkuyucu *);

#ifndef TARVIX_JSON_ORNEKLERI_BURADA
TARVIX_JSON_ORNEKLERI(extern)
#endif
