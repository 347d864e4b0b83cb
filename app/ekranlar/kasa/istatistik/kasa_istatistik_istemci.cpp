#include "app/ekranlar/kasa/istatistik/kasa_istatistik_istemci.h"

#include "app/ekranlar/kasa/cekirdek/kasa_aktarim.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"

namespace tarvix {

QCoro::Task<KasaIstatistik> KasaIstatistikIstemci::istatistik(QString bas, QString bit) {
    KasaAktarim::Sorgu sorgu;
    if (!bas.isEmpty())
        sorgu.append({QStringLiteral("bas"), bas});
    if (!bit.isEmpty())
        sorgu.append({QStringLiteral("bit"), bit});
    const HttpYanit yanit = co_await aktarim_._get(QStringLiteral("/kasa/istatistik"), std::move(sorgu));
    co_return KasaIstatistik::json(KasaAktarim::_veri(yanit));
}

} // namespace tarvix
