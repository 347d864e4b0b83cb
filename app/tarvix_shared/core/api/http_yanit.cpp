#include "app/tarvix_shared/core/api/http_yanit.h"

namespace tarvix {

QByteArray HttpYanit::baslik(QByteArrayView ad) const {
    for (const auto &[baslikAdi, deger] : basliklar)
        if (QByteArrayView(baslikAdi).compare(ad, Qt::CaseInsensitive) == 0)
            return deger;
    return {};
}

} // namespace tarvix
