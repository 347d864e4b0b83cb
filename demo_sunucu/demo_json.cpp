/*
 * Converts between JSON values and Qt's bytes and strings without throwing on bad text; a failed
 * parse is a value the caller has to test before use.
 */
#include "demo_sunucu/demo_json.h"

namespace tarvix::demo {

QByteArray jsonYaz(const Json &deger) {
    const std::string metin = deger.dump(-1, ' ', false, Json::error_handler_t::replace);
    return QByteArray(metin.data(), qsizetype(metin.size()));
}

Json jsonOku(const QByteArray &metin) {
    return Json::parse(metin.begin(), metin.end(), nullptr, false);
}

QString jsonMetni(const Json &deger) {
    if (!deger.is_string())
        return {};
    return QString::fromStdString(deger.get_ref<const std::string &>());
}

} // namespace tarvix::demo
