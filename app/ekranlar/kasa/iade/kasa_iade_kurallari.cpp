/*
 * Works out, from the sale's payment shares or a request body, which refund types to offer and
 * when a manager's PIN is asked for or sent. The approval rule stands twice, over the form's
 * values and over a finished body, so a change to one belongs in the other too.
 */
#include "app/ekranlar/kasa/iade/kasa_iade_kurallari.h"

#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/iade/kasa_iade_istegi.h"

#include <QStringList>

namespace tarvix {

namespace {

// Sets the order of the offered types, whatever order the sale was paid in; cari is absent, so it
// is not offered.
const KsOdemeTipi kSira[] = {KsOdemeTipi::nakit, KsOdemeTipi::kart, KsOdemeTipi::yemekKarti,
                             KsOdemeTipi::havale, KsOdemeTipi::diger};

} // namespace

QList<KsOdemeTipi> ksIadeTipSecenekleri(bool fissiz, const QList<KasaOdeme> &asilOdemeler) {
    if (fissiz)
        return {KsOdemeTipi::nakit};
    QList<KsOdemeTipi> odenen;
    // Shares of zero or less do not count, and a type paid in two shares is listed once.
    for (const KasaOdeme &o : asilOdemeler)
        if (o.tutar > 0 && o.tip != KsOdemeTipi::cari && !odenen.contains(o.tip))
            odenen.append(o.tip);
    QList<KsOdemeTipi> secenekler;
    // Kart 30 and havale 20 give nakit, kart, havale; a sale wholly on cari leaves odenen empty
    // and gives all five.
    for (const KsOdemeTipi tip : kSira)
        if (odenen.isEmpty() || tip == KsOdemeTipi::nakit || odenen.contains(tip))
            secenekler.append(tip);
    return secenekler;
}

QString ksIadeAsilOdemeMetni(const QList<KasaOdeme> &asilOdemeler) {
    QStringList parcalar;
    // Negative shares are shown here too, unlike in the tests below.
    for (const KasaOdeme &o : asilOdemeler)
        if (o.tutar != 0)
            parcalar.append(o.tip.etiket() + QLatin1Char(' ') + ksSayi(o.tutar) + QStringLiteral(" ₺"));
    return parcalar.join(QStringLiteral(" + "));
}

bool ksIadeAsilNakitDisi(const QList<KasaOdeme> &asilOdemeler) {
    for (const KasaOdeme &o : asilOdemeler)
        if (o.tutar > 0 && o.tip != KsOdemeTipi::nakit && o.tip != KsOdemeTipi::cari)
            return true;
    return false;
}

bool ksIadeAsilVeresiyeli(const QList<KasaOdeme> &asilOdemeler) {
    for (const KasaOdeme &o : asilOdemeler)
        if (o.tutar > 0 && o.tip == KsOdemeTipi::cari)
            return true;
    return false;
}

bool ksIadeOnayGerekli(bool fissiz, bool iadeYetkisi, bool nakitYerine, std::optional<KsOdemeTipi> tip) {
    if (fissiz || !iadeYetkisi)
        return true;
    // An empty tip equals no type, so refunding by the original payment needs no approval here.
    return nakitYerine && tip == KsOdemeTipi::nakit;
}

bool ksIadePinGerekli(const Json &govde, bool iadeYetkisi, bool nakitYerine) {
    if (ksIadeGovdesiFissiz(govde) || !iadeYetkisi)
        return true;
    return nakitYerine && ksS(azAlan(govde, "payment_method")) == u"nakit";
}

Json ksIadePinli(const Json &govde, bool pinGerekli, const QString &pin) {
    Json kopya = govde;
    // A PIN of blanks alone counts as not typed.
    if (const QString p = pin.trimmed(); pinGerekli && !p.isEmpty())
        kopya["onay_pin"] = p.toStdString();
    return kopya;
}

bool ksIadePinHatasi(const QString &sunucuKodu) {
    static const QStringList kodlar{QStringLiteral("PIN_HATALI"),    QStringLiteral("PIN_YOK"),
                                    QStringLiteral("PIN_KILITLI"),   QStringLiteral("ONAY_GEREKLI"),
                                    QStringLiteral("ONAY_YETKISIZ"), QStringLiteral("ONAY_KULLANICI_YOK"),
                                    QStringLiteral("ONAY_BASARISIZ")};
    return kodlar.contains(sunucuKodu);
}

} // namespace tarvix
