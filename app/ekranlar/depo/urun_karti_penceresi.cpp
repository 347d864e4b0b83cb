#include "app/ekranlar/depo/urun_karti_penceresi.h"

#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_pencere.h"

#include <QLabel>
#include <QVariant>

namespace tarvix {

QCoro::Task<bool> urunKartiPenceresi(QWidget *baglam, qint64 kartId) {
    auto *govde = new QLabel(QStringLiteral("Ürün kartı #%1 bu sürümde masaüstünde açılamıyor.").arg(kartId));
    govde->setWordWrap(true);
    govde->setObjectName(QStringLiteral("urunKartiMetni"));
    DpxPencere::Ayar ayar;
    ayar.baslik = QStringLiteral("Ürün Kartı");
    ayar.govde = govde;
    ayar.enFazlaGenislik = 420;
    auto *kutu = new DpxPencere(std::move(ayar));
    const QVariant sonuc = co_await dpxDiyalogAc(baglam, kutu);
    co_return sonuc.isValid() && sonuc.toBool();
}

} // namespace tarvix
