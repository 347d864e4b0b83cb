#include "app/tarvix_shared/core/json.h"

namespace tarvix {

namespace {

constexpr int kEnFazlaDerinlik = 512;

bool cokDerinMi(std::string_view metin) {
    int derinlik = 0;
    bool dizgede = false;
    bool kacis = false;
    for (const char c : metin) {
        if (dizgede) {
            if (kacis)
                kacis = false;
            else if (c == '\\')
                kacis = true;
            else if (c == '"')
                dizgede = false;
        } else if (c == '"') {
            dizgede = true;
        } else if (c == '[' || c == '{') {
            if (++derinlik > kEnFazlaDerinlik)
                return true;
        } else if (c == ']' || c == '}') {
            --derinlik;
        }
    }
    return false;
}

} // namespace

Json jsonOku(std::string_view metin) {
    if (cokDerinMi(metin))
        return Json(Json::value_t::discarded);
    return Json::parse(metin.begin(), metin.end(), nullptr, false);
}

} // namespace tarvix
