/*
 * Fills the shared list frame with the warehouse's view of the sales orders. The constructor gives
 * the base the three tabs with the statuses counted for each, and kur then places the header and
 * builds the card. From there the base calls back: oku reads a tab, satir turns an order into a
 * row, and olculenSutunlar fits the columns once the cells were measured. The cells in satir must
 * keep the order of sutunlar.
 */
#include "app/ekranlar/satis_emri/satis_hazirlik_ekrani.h"

#include "app/ekranlar/depo/ortak/depo_baslik.h"
#include "app/ekranlar/satis_emri/satis_emri_istemci.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_tablo_olcusu.h"

#include <algorithm>

namespace tarvix {

namespace {

// Position of the order number in sutunlar; it has to change with that list.
constexpr int kEmirSutunu = 0;
constexpr qreal kEmirEnGenis = 200; // a longer number is shortened, whole in its tooltip

// The result becomes the controller's first query and is compared with the chip keys, so an
// unknown key would leave no chip selected.
QString hazirlikSekmesi(const QString &sekme) {
    return sekme == u"hazir" || sekme == u"iptal" ? sekme : QStringLiteral("acik");
}

} // namespace

SatisHazirlikEkrani::SatisHazirlikEkrani(Kapsayici &kapsayici, QString sekme, QWidget *ust)
    : SeListeTemeli(kapsayici, hazirlikSekmesi(sekme),
                    {{QStringLiteral("acik"),
                      QStringLiteral("Hazırlanacak"),
                      {QStringLiteral("depo_bekliyor"), QStringLiteral("hazirlaniyor")}},
                     {QStringLiteral("hazir"),
                      QStringLiteral("Hazırlanan"),
                      {QStringLiteral("fatura_bekliyor"), QStringLiteral("faturalandi")}},
                     {QStringLiteral("iptal"), QStringLiteral("İptal"), {QStringLiteral("iptal")}}},
                    ust) {
    setObjectName(QStringLiteral("se-hazirlik-ekrani"));
    kur(new DepoBaslik(kapsayici, QStringLiteral("satis")));
}

QCoro::Task<SatisEmriListesi> SatisHazirlikEkrani::oku(SatisEmriIstemci &istemci, QString sekme) {
    return istemci.hazirlik(std::move(sekme));
}

QString SatisHazirlikEkrani::bosMetni() const {
    return QStringLiteral("Bu listede emir yok. Teklif satışa dönünce buraya düşer.");
}

QList<DpxSutun> SatisHazirlikEkrani::sutunlar() const {
    return {DpxSutun::esnek(QStringLiteral("Emir"), 2), DpxSutun::esnek(QStringLiteral("Müşteri"), 3),
            DpxSutun::sabit(QStringLiteral("Teklif"), 120), DpxSutun::sabit(QStringLiteral("Depo"), 120),
            DpxSutun::sabit(QStringLiteral("İstenen"), 70, true),
            DpxSutun::sabit(QStringLiteral("Rezerve"), 70, true),
            DpxSutun::sabit(QStringLiteral("Hazır"), 70, true),
            // As wide as its widest pill needs, at least (olculenSutunlar).
            DpxSutun::sabit(QStringLiteral("Durum"), 130)};
}

// An order number measured at 150 gets a minimum of 150, one measured at 260 stops at 200. With no
// measurements the column stays as dpxPayVerenSutunlar gave it.
QList<DpxSutun> SatisHazirlikEkrani::olculenSutunlar(const QList<qreal> &olculen) const {
    QList<DpxSutun> s = dpxPayVerenSutunlar(sutunlar(), olculen);
    // The order number opens the order: it stays whole, the customer is shortened first.
    if (kEmirSutunu < olculen.size())
        s[kEmirSutunu].enAz = std::min(olculen[kEmirSutunu], kEmirEnGenis);
    return s;
}

DpxSatir SatisHazirlikEkrani::satir(const SatisEmri &emir) const {
    // The click handler holds the address of the Kapsayici and its own copy of the route, so it
    // needs neither this nor the order record after satir returns.
    Kapsayici *k = &kapsayici_;
    const QString rota = QStringLiteral("/depo/satis-hazirlik?id=") + QString::number(emir.id);
    return {DpxHucre::parca(DpxParca::ad(
                emir.satisNo, [k, rota] { ekranaGit(*k, rota); }, 600)),
            emir.musteri,
            emir.teklifNo,
            emir.depoAd,
            seAdet(emir.toplam),
            seAdet(emir.rezerve),
            seAdet(emir.hazirlanan),
            DpxHucre::pill(seDurumPili(emir))};
}

} // namespace tarvix
