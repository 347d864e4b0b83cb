/*
 * Sends the two dates as query fields, skipping an empty one, and parses the "data" field taken
 * from the response's envelope into KasaIstatistik, all in one coroutine on KasaIstemci.
 */
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/istatistik/kasa_istatistik.h"
#include "app/ekranlar/kasa/kasa_istemci.h"

namespace tarvix {

QCoro::Task<KasaIstatistik> KasaIstemci::istatistik(QString bas, QString bit) {
    Sorgu sorgu;
    if (!bas.isEmpty())
        sorgu.append({QStringLiteral("bas"), bas});
    if (!bit.isEmpty())
        sorgu.append({QStringLiteral("bit"), bit});
    const HttpYanit yanit = co_await _get(QStringLiteral("/kasa/istatistik"), std::move(sorgu));
    co_return KasaIstatistik::json(azM(azAlan(_zarf(yanit), "data")));
}

} // namespace tarvix
