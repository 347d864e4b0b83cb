/*
 * Checks the body's shape and the status before the success field; a 200 with "success": 1 is
 * refused.
 */
#include "app/ekranlar/ortak/zarf_kabulu.h"

namespace tarvix {

bool zarfKabul(int durum, const Json &govde) {
    if (!govde.is_object() || durum >= 400)
        return false;
    const auto basari = govde.find("success");
    if (basari == govde.end())
        return durum >= 200;
    return basari->is_boolean() && basari->get<bool>();
}

} // namespace tarvix
