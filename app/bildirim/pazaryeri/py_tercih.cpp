#include "app/bildirim/pazaryeri/py_tercih.h"

#include "app/bildirim/pazaryeri/py_bildirim.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <algorithm>

namespace tarvix {

namespace {

bool kapaliMi(const Json &nesne, const char *anahtar) {
    const Json &v = azAlan(nesne, anahtar);
    return v.is_boolean() && !v.get<bool>();
}

} // namespace

Json PyTercih::json() const {
    return Json{{"siparis", siparis}, {"soru", soru}};
}

PyTercih PyTercih::coz(const Json &deger) {
    if (!deger.is_object())
        return {};
    return PyTercih{.siparis = !kapaliMi(deger, "siparis"), .soru = !kapaliMi(deger, "soru")};
}

PyTercih PyTercih::copyWith(std::optional<bool> yeniSiparis, std::optional<bool> yeniSoru) const {
    return PyTercih{.siparis = yeniSiparis.value_or(siparis), .soru = yeniSoru.value_or(soru)};
}

bool PyTercih::gosterir(const PyBildirim &bildirim) const {
    if (bildirim.siparis())
        return siparis;
    if (bildirim.soru())
        return soru;
    return false;
}

Json PyIz::json() const {
    return Json{{"son_id", sonId}, {"zaman", zaman.toMSecsSinceEpoch()}};
}

std::optional<PyIz> PyIz::coz(const Json &deger) {
    if (!deger.is_object() || !deger.contains("son_id"))
        return std::nullopt;
    const qint64 ms = azI(azAlan(deger, "zaman"));
    if (ms <= 0)
        return std::nullopt;
    return PyIz{.sonId = std::max<qint64>(azI(azAlan(deger, "son_id")), 0),
                .zaman = QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime)};
}

} // namespace tarvix
