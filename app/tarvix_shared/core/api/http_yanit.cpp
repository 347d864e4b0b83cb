/*
 * Both lookups share one scan in list order that stops at the first match; later headers of the
 * same name are reached only through the list itself.
 */
#include "app/tarvix_shared/core/api/http_yanit.h"

namespace tarvix {

namespace {

QByteArray bul(const HttpBasliklar &basliklar, QByteArrayView ad) {
    for (const auto &[baslikAdi, deger] : basliklar)
        if (QByteArrayView(baslikAdi).compare(ad, Qt::CaseInsensitive) == 0)
            return deger;
    return {};
}

} // namespace

QByteArray HttpYanit::baslik(QByteArrayView ad) const {
    return bul(basliklar, ad);
}

QByteArray HttpYanit::istekBasligi(QByteArrayView ad) const {
    return bul(istekBasliklari, ad);
}

} // namespace tarvix
