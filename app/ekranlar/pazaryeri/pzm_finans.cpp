/*
 * Parses the monthly finance answer, serves it through a cached provider, and derives the finance
 * tab's texts from it. pzmFinansTamGetir awaits the hub client and passes the JSON to
 * PzmFinansTam::json, which fills the month, its totals and its days. The remaining functions are
 * pure: they take the parsed month, a chosen month key or plain numbers and return options,
 * captions, colours or CSV, so they can be called in any order.
 */
#include "app/ekranlar/pazaryeri/pzm_finans.h"
#include "app/core/tema.h"

#include "app/core/tr_bicim.h"
#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/pazaryeri/pzm_kanal.h"
#include "app/ekranlar/pazaryeri/pzm_urun_islemci.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace tarvix {

namespace P = Tema::Palet;

namespace {

double d(const Json &o, const char *a) {
    return crD(azAlan(o, a));
}

} // namespace

// The server's figures are taken as they come. Neither profit is worked out here, and nothing
// checks that the totals match the sum of the days.
PzmFinansAyToplami PzmFinansAyToplami::json(const Json &o) {
    PzmFinansAyToplami t;
    t.siparis = crI(azAlan(o, "siparis"));
    t.urun = crI(azAlan(o, "urun"));
    t.brutSatis = d(o, "brut_satis");
    t.indirim = d(o, "indirim");
    t.netSatis = d(o, "net_satis");
    t.komisyon = d(o, "komisyon");
    t.kargo = d(o, "kargo");
    t.hizmet = d(o, "hizmet");
    t.ceza = d(o, "ceza");
    t.maliyet = d(o, "maliyet");
    t.kdv = d(o, "kdv");
    t.stopaj = d(o, "stopaj");
    t.iade = d(o, "iade");
    t.iadeZarari = d(o, "iade_zarari");
    t.araKar = d(o, "ara_kar");
    t.netKar = d(o, "net_kar");
    t.karMarji = d(o, "kar_marji");
    t.oncekiAyNet = d(o, "onceki_ay_net");
    return t;
}

// tarih and gun are read independently; the chart labels a day from tarih and falls back to gun
// when the date is too short.
PzmFinansGunu PzmFinansGunu::json(const Json &o) {
    PzmFinansGunu g;
    g.tarih = crS(azAlan(o, "tarih"));
    g.gun = crI(azAlan(o, "gun"));
    g.siparis = crI(azAlan(o, "siparis"));
    g.urun = crI(azAlan(o, "urun"));
    g.brutSatis = d(o, "brut_satis");
    g.indirim = d(o, "indirim");
    g.netSatis = d(o, "net_satis");
    g.komisyon = d(o, "komisyon");
    g.kargo = d(o, "kargo");
    g.hizmet = d(o, "hizmet");
    g.ceza = d(o, "ceza");
    g.maliyet = d(o, "maliyet");
    g.kdv = d(o, "kdv");
    g.stopaj = d(o, "stopaj");
    g.araKar = d(o, "ara_kar");
    g.netKar = d(o, "net_kar");
    g.oncekiNetKar = d(o, "onceki_net_kar");
    g.iadeVar = crB(azAlan(o, "iade_var"));
    return g;
}

PzmFinansAyi PzmFinansAyi::json(const Json &v) {
    PzmFinansAyi a;
    a.ay = crS(azAlan(v, "ay"));
    a.ayEtiket = crS(azAlan(v, "ay_etiket"));
    a.uyari = crS(azAlan(v, "uyari"));
    a.aylar = pzmMetinler(azAlan(v, "aylar"));
    a.toplam = PzmFinansAyToplami::json(azM(azAlan(v, "toplam")));
    // The order counts by state come from "durum", a separate object from "toplam".
    const Json durum = azM(azAlan(v, "durum"));
    a.teslimSiparis = crI(azAlan(durum, "teslim_siparis"));
    a.bekleyenSiparis = crI(azAlan(durum, "bekleyen_siparis"));
    a.iadeSiparis = crI(azAlan(durum, "iade_siparis"));
    a.iptalSiparis = crI(azAlan(durum, "iptal_siparis"));
    for (const Json &o : crL(azAlan(v, "gunler")))
        a.gunler << PzmFinansGunu::json(o);
    return a;
}

// Reads "durum" a second time for the three figures that PzmFinansAyi does not carry.
PzmFinansTam PzmFinansTam::json(const Json &v) {
    PzmFinansTam t;
    const Json veri = azM(v);
    t.ay = PzmFinansAyi::json(veri);
    const Json durum = azM(azAlan(veri, "durum"));
    t.iptalCiro = d(durum, "iptal_ciro");
    t.iptalCeza = d(durum, "iptal_ceza");
    t.teslimUrun = crI(azAlan(durum, "teslim_urun"));
    return t;
}

QCoro::Task<PzmFinansTam> pzmFinansTamGetir(PzmIstemci istemci, QString kanal, QString ay) {
    const QString yol = pzmKanalYolu(kanal, QStringLiteral("/finans"));
    PzmIstemci::Sorgu sorgu;
    // Without the parameter the server chooses the month, and the answer's "ay" then tells which
    // one it was.
    if (!ay.isEmpty())
        sorgu.append({QStringLiteral("ay"), ay});
    const Json veri = co_await istemci._getir(yol, std::move(sorgu));
    co_return PzmFinansTam::json(veri);
}

// The key's first half is the channel and its second the month. The client is held by reference
// and must outlive the provider.
PzmFinansTamSaglayici::PzmFinansTamSaglayici(Kapsayici &k)
    : PzmSaglayici(k, [&c = pzmIstemciProvider(k)](PzmAyAnahtari a) {
          return pzmFinansTamGetir(c, std::move(a.first), std::move(a.second));
      }) {}

PzmFinansTamSaglayici &pzmFinansTamProvider(Kapsayici &k) {
    return k.al<PzmFinansTamSaglayici>();
}

// The dead zone keeps rounding remnants uncoloured: 0.003 stays in the text colour, 0.01 turns
// green. NaN fails both tests and also gets the text colour.
QColor pzmIsaretRengi(double x) {
    if (x > 0.004)
        return QColor::fromRgba(P::yesil700);
    if (x < -0.004)
        return QColor::fromRgba(P::kirmizi600);
    return QColor::fromRgba(P::gri900);
}

// With "2024-05" shown, "2024-03" chosen and aylar holding "2024-04" and "2024-05", the result is
// 05, 04, 03, each once.
QList<std::pair<QString, QString>> pzmFinansAySecenekleri(const PzmFinansAyi &g, const QString &secilen) {
    QStringList anahtarlar;
    const auto ekle = [&anahtarlar](const QString &a) {
        if (!a.isEmpty() && !anahtarlar.contains(a))
            anahtarlar << a;
    };
    ekle(g.ay);
    // The chosen month may be absent from the server's list, for example when it came from a
    // route, so it is added to keep the selection among the options.
    ekle(secilen.isEmpty() ? g.ay : secilen);
    for (const QString &a : g.aylar)
        ekle(a);
    // A descending text sort is newest first only because the keys are YYYY-MM with fixed widths.
    std::sort(anahtarlar.begin(), anahtarlar.end(), std::greater<QString>());
    QList<std::pair<QString, QString>> sonuc;
    // The answer labels just its own month; the other options show their bare key.
    for (const QString &a : std::as_const(anahtarlar))
        sonuc.append({a, a == g.ay && !g.ayEtiket.isEmpty() ? g.ayEtiket : a});
    return sonuc;
}

// With nothing chosen, or the shown month chosen, the title speaks of current data. Otherwise it
// names the month that failed, such as "2024-03 verileri alınamadı", while the detail line names
// the month still on screen.
QString pzmFinansEskiBaslik(const PzmFinansAyi &g, const QString &secilen) {
    const QString ay = secilen.isEmpty() ? g.ay : secilen;
    if (ay == g.ay)
        return QStringLiteral("Güncel veriler alınamadı");
    return ay + QStringLiteral(" verileri alınamadı");
}

QString pzmFinansEskiDetay(const PzmFinansAyi &g) {
    return QStringLiteral("Aşağıda ") + g.etiket() + QStringLiteral(" için son alınan veriler gösteriliyor.");
}

PzmOncekiAyMetni pzmOncekiAyMetni(double buAy, double oncekiAy, const QString &etiket) {
    PzmOncekiAyMetni m;
    const double fark = buAy - oncekiAy;
    // No difference counts as a rise: it gets the plus sign, but the grey colour below.
    m.artis = fark >= 0;
    m.renk = fark >= 0.005    ? QColor::fromRgba(P::yesil700)
             : fark <= -0.005 ? QColor::fromRgba(P::kirmizi600)
                              : QColor::fromRgba(P::gri500);
    const QString isaret = m.artis ? QStringLiteral("+") : QStringLiteral("\u2212");
    // The sign is put in front by hand, so the amount is formatted from its absolute value to
    // avoid a second one.
    m.deger = isaret + crPara(std::abs(fark));
    // 1500 after 1200 is a difference of 300 and 25 percent. Dividing by the absolute value keeps
    // the sign right after a loss: 100 after −200 is a rise of 150 percent. A previous month near
    // zero gives no percentage, as the division would be meaningless.
    if (std::abs(oncekiAy) > 0.004)
        m.yuzde = isaret + u'%' + crSayi(std::abs(fark) / std::abs(oncekiAy) * 100, 1);
    m.alt = (etiket.isEmpty() ? QStringLiteral("Bu ay") : etiket) + u' ' + crPara(buAy) +
            QStringLiteral(" · önceki ay ") + crPara(oncekiAy) + QStringLiteral(" (net kâr)");
    return m;
}

// The order of these 15 names must match the cells in pzmFinansCsvSatirlari; nothing ties the two
// lists together but position.
QStringList pzmFinansCsvBasliklari() {
    return {QStringLiteral("Tarih"),      QStringLiteral("Sipariş"), QStringLiteral("Ürün"),
            QStringLiteral("Brüt satış"), QStringLiteral("İndirim"), QStringLiteral("Net satış"),
            QStringLiteral("Komisyon"),   QStringLiteral("Kargo"),   QStringLiteral("Hizmet"),
            QStringLiteral("Ceza"),       QStringLiteral("Maliyet"), QStringLiteral("Ara kâr"),
            QStringLiteral("KDV"),        QStringLiteral("Stopaj"),  QStringLiteral("Net kâr")};
}

// Ara kâr comes before KDV and stopaj here, as in the header row. The days keep the server's
// order, and a month without days gives no rows.
QList<QStringList> pzmFinansCsvSatirlari(const PzmFinansAyi &ay) {
    QList<QStringList> satirlar;
    for (const PzmFinansGunu &g : ay.gunler)
        satirlar << QStringList{crTarih(g.tarih),        QString::number(g.siparis),
                                QString::number(g.urun), crSayi(g.brutSatis),
                                crSayi(g.indirim),       crSayi(g.netSatis),
                                crSayi(g.komisyon),      crSayi(g.kargo),
                                crSayi(g.hizmet),        crSayi(g.ceza),
                                crSayi(g.maliyet),       crSayi(g.araKar),
                                crSayi(g.kdv),           crSayi(g.stopaj),
                                crSayi(g.netKar)};
    return satirlar;
}

QString pzmFinansCsv(const PzmFinansAyi &ay) {
    // Column indexes 1 to 14, all but the date at 0. A new column needs this bound raised along
    // with both lists.
    QSet<int> sayilar;
    for (int i = 1; i < 15; ++i)
        sayilar.insert(i);
    return crCsvMetni(pzmFinansCsvBasliklari(), pzmFinansCsvSatirlari(ay), sayilar);
}

// Uses the month's key, not its label, so the name ends like "-finans-2024-05.csv".
QString pzmFinansCsvAdi(const QString &kanal, const PzmFinansAyi &ay) {
    return kanal + QStringLiteral("-finans-") + ay.ay + QStringLiteral(".csv");
}

// "2024-05-17" gives "2024-05"; a bare "2024-05" does not match and gives an empty string. The
// pattern tests digits and dashes, not the calendar.
QString pzmFinansRotaAyi(const QString &tarih) {
    static const QRegularExpression kGun(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    return kGun.match(tarih).hasMatch() ? tarih.left(7) : QString();
}

} // namespace tarvix
