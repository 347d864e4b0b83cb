/*
 * Builds the statement, invoices and quotes tabs through one helper as a titled card with a fixed
 * notice, reading nothing from the container, detail or other arguments.
 */
#include "app/ekranlar/cari/cari_detay_sekmeleri.h"

#include "app/ekranlar/cari/cari_sekme_parcalari.h"

namespace tarvix {

namespace {

// Stands in for a tab until its own view is wired in.
QWidget *bekleyenSekme(const QString &baslik, Ikon ikon) {
    // No parent is passed here, so the caller must give the returned card a parent or delete it.
    return new cari_sekme::Kart(
        baslik, ikon, new cari_sekme::Bos(QStringLiteral("Bu sekme henüz masaüstünde hazır değil.")));
}

} // namespace

QWidget *cariEkstreSekmesiKur(Kapsayici &, const CariDetay &, const CariEkstreSekmeAyari &) {
    return bekleyenSekme(QStringLiteral("Hesap Ekstresi"), cari_ikon_sekme::kListe);
}

QWidget *cariFaturaSekmesiKur(Kapsayici &, const CariDetay &, qint64) {
    return bekleyenSekme(QStringLiteral("Faturalar"), cari_ikon_sekme::kBelge);
}

QWidget *cariTeklifSekmesiKur(Kapsayici &, const CariDetay &) {
    return bekleyenSekme(QStringLiteral("Teklifler"), cari_ikon_sekme::kBelge);
}

} // namespace tarvix
