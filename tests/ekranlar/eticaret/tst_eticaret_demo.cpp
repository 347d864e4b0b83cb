// The web store clients against the stand-in: the month's panel and an order's detail and action
// data, a status change whose answer was dropped sent again under its id (one change, one SMS),
// a re-shipment and the shipping expense, and the viewer's writes refused.
#include "app/ekranlar/eticaret/et_hata.h"
#include "app/ekranlar/eticaret/et_ortak.h"
#include "app/ekranlar/eticaret/site_siparis_islem_veri.h"
#include "app/ekranlar/eticaret/site_siparis_istemci.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/yakalanan_hata.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_eticaret_demo {

namespace {

constexpr qint64 kSahip = 1;
constexpr qint64 kEditor = 33;   // eticaret@tarvix.local
constexpr qint64 kIzleyici = 34; // eticaretizleyici@tarvix.local: view only

void dusur(DemoOturumu &o, const QString &onek) {
    demo::DemoAnahtari a;
    a.deger = 1;
    a.yolOneki = onek;
    a.kalan = 1;
    o.sunucu.anahtarlar().yazVeDusur = a;
}

// The store's month holds the orders of the days passed of it: these tests read the month as it
// stands in its middle, so that every tab has orders whatever day the suite runs on.
demo::DemoSunucuAyarlari ayOrtasi() {
    demo::DemoSunucuAyarlari a = DemoOturumu::sessizAyarlar();
    a.bugun = QDateTime(QDate(2026, 12, 16), QTime(15, 30));
    return a;
}

SsPanelSorgu buAy() {
    return SsPanelSorgu::buAy(QString(), demo::demoBugun());
}

// The first order of this month in that tab.
QCoro::Task<SsPanelSatir> ilkSiparis(SsIstemci *c, QString sekme) {
    SsPanelSorgu s = buAy().kopya({.sekme = sekme});
    const SsPanel p = co_await c->panel(s);
    co_return p.satirlar.value(0);
}

} // namespace

class TstEticaretDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void okumalar() {
        DemoOturumu o(ayOrtasi());
        QVERIFY(o.kur(kEditor));
        SsIstemci &c = ssIstemciProvider(*o.oturum);
        const SsPanel p = bekle(c.panel(buAy()));
        QVERIFY(p.ayarli);
        QCOMPARE(p.satirlar.size(), 30);
        QVERIFY(p.toplam >= 100);
        QCOMPARE(p.sekmeSayilari.value(QString()), p.toplam);
        QVERIFY(p.durumlar.size() >= 5);
        QVERIFY(p.ozet.toplamCiro > 0);
        // The numbers with a slash and a space are this month's newest and answer as one segment.
        QStringList numaralar;
        for (const SsPanelSatir &s : p.satirlar)
            numaralar << s.siparisNo;
        const auto egik = std::find_if(numaralar.begin(), numaralar.end(),
                                       [](const QString &n) { return n.contains(u'/'); });
        const auto bosluklu = std::find_if(numaralar.begin(), numaralar.end(),
                                           [](const QString &n) { return n.contains(u' '); });
        QVERIFY(egik != numaralar.end() && bosluklu != numaralar.end());
        const SsDetay d = bekle(c.detay(*egik));
        QCOMPARE(d.satir.siparisNo, *egik);
        QVERIFY(!d.kalemler.isEmpty());
        QVERIFY(d.kar);
        const SsIslem i = bekle(ssIslemIstemciProvider(*o.oturum).oku(*bosluklu));
        QCOMPARE(i.durumlar.size(), 8);
        QVERIFY(!i.kalemDurumlari.isEmpty());
        // A search by number finds that order; a tab filters.
        // (Every word of the search is looked for, so another order whose phone holds the digits
        // is found with it.)
        const SsPanel aranan = bekle(c.panel(buAy().kopya({.arama = *bosluklu})));
        QVERIFY(std::any_of(aranan.satirlar.begin(), aranan.satirlar.end(),
                            [&](const SsPanelSatir &s) { return s.siparisNo == *bosluklu; }));
        QVERIFY(aranan.toplam < p.toplam);
        const SsPanel kargoda =
            bekle(c.panel(buAy().kopya({.sekme = QStringLiteral("kargoda"), .adet = 200})));
        QCOMPARE(kargoda.toplam, p.sekmeSayilari.value(QStringLiteral("kargoda")));
    }

    void kurulmamis() {
        demo::DemoSunucuAyarlari a = DemoOturumu::ogleAyarlari();
        a.eticaretKuruluDegil = true;
        DemoOturumu o(a);
        QVERIFY(o.kur(kSahip));
        QVERIFY(!bekle(ssIstemciProvider(*o.oturum).panel(buAy())).ayarli);
    }

    // The answer of a status change is lost after the store made it: the same body under the same
    // id answers the first outcome again, and the buyer got one SMS.
    void durumYazVeDusur() {
        DemoOturumu o(ayOrtasi());
        QVERIFY(o.kur(kEditor));
        SsIstemci &c = ssIstemciProvider(*o.oturum);
        SsIslemIstemci &islem = ssIslemIstemciProvider(*o.oturum);
        const SsPanelSatir s = bekle(ilkSiparis(&c, QStringLiteral("yeni")));
        // Whatever the number holds: on some days the month's newest "yeni" order is the stand-in's
        // "WEB/…" one, and its path goes encoded like any other.
        QVERIFY(!s.siparisNo.isEmpty());
        const Json govde = SsIslemIstemci::durumGovdesi(2, true, false, false, false);
        YazmaKimligi kimlik(&ssKimlikUret);
        const QString id = kimlik.al(govde);
        dusur(o, QStringLiteral("/eticaret/siparis/") + s.siparisNo + QStringLiteral("/durum"));
        const YakalananHata ilk = bekle(hatasi(islem.yaz(s.siparisNo, QStringLiteral("durum"), govde, id)));
        kimlik.sonuc(ilk.ptr);
        const auto h = istisna<EtHata>(ilk);
        QVERIFY(h && h->belirsiz());
        QCOMPARE(kimlik.al(govde), id);
        bekle(islem.yaz(s.siparisNo, QStringLiteral("durum"), govde, id));
        QCOMPARE(bekle(islem.oku(s.siparisNo)).mevcutDurum, 2);
        int sms = 0;
        const Json durum =
            bekle(ssIstemciProvider(*o.oturum).aktarim().al(QStringLiteral("/_demo/eticaret")));
        QCOMPARE(durum["data"].value("durum_degisikligi", 0), 1);
        for (const Json &g : durum["data"]["gonderilenler"])
            sms += g.value("kanal", "") == "SMS";
        QCOMPARE(sms, 1);
        // Another body under the used id is refused.
        const auto cakisma = istisna<EtHata>(
            bekle(hatasi(islem.yaz(s.siparisNo, QStringLiteral("durum"),
                                   SsIslemIstemci::durumGovdesi(3, true, false, false, false), id))));
        QVERIFY(cakisma && cakisma->kod() == 409);
    }

    // A re-shipment made, given a carrier by hand and moved on; the expense entered and deleted.
    void yenidenGonderimVeGider() {
        DemoOturumu o(ayOrtasi());
        QVERIFY(o.kur(kEditor));
        SsIstemci &c = ssIstemciProvider(*o.oturum);
        const SsPanelSatir s = bekle(ilkSiparis(&c, QStringLiteral("kargoda")));
        const SsDetay d = bekle(c.detay(s.siparisNo));
        const qsizetype once = d.yenidenGonderimler.size();
        Json g = SsIstemci::ygOlusturGovdesi(s.siparisNo, {{d.kalemler[0].id, 1}}, QStringLiteral("hasarli"),
                                             QStringLiteral("Kırık geldi"), std::nullopt);
        bekle(c.ygOlustur(std::move(g), ssKimlikUret()));
        const SsDetay sonra = bekle(c.detay(s.siparisNo));
        QCOMPARE(sonra.yenidenGonderimler.size(), once + 1);
        const SsYenidenGonderim y = sonra.yenidenGonderimler.last();
        QCOMPARE(y.durum, QStringLiteral("hazirlaniyor"));
        QCOMPARE(y.yontem, QString());
        bekle(c.ygElle(SsIstemci::ygElleGovdesi(y.id, {QStringLiteral("Aras Kargo"), QStringLiteral("T-1"),
                                                       QStringLiteral("12,50")}),
                       ssKimlikUret()));
        const QString bildirim = bekle(c.ygDurum(
            SsIstemci::ygDurumGovdesi(y.id, QStringLiteral("kargoda"), false, true, true), ssKimlikUret()));
        QVERIFY(bildirim.contains(QStringLiteral("E-posta")));
        const SsYenidenGonderim y2 = bekle(c.detay(s.siparisNo)).yenidenGonderimler.last();
        QCOMPARE(y2.kargoBedeli, std::optional<double>(12.5));
        QCOMPARE(y2.durum, QStringLiteral("kargoda"));
        QCOMPARE(y2.bildirimler.size(), 1);
        bekle(c.giderKaydet(SsIstemci::giderKaydetGovdesi(s.siparisNo, QStringLiteral("1.250,00"), QString(),
                                                          QStringLiteral("Aras")),
                            ssKimlikUret()));
        QCOMPARE(bekle(c.detay(s.siparisNo)).kar->kargoGider, 1250.0);
        bekle(c.giderSil(s.siparisNo, ssKimlikUret()));
        QCOMPARE(bekle(c.detay(s.siparisNo)).kar->kargoGiderKaynak == u"elle", false);
    }

    // The viewer reads the orders; every write is refused and named in the session's set.
    void izleyici() {
        DemoOturumu o(ayOrtasi());
        QVERIFY(o.kur(kIzleyici));
        SsIstemci &c = ssIstemciProvider(*o.oturum);
        const SsPanelSatir s = bekle(ilkSiparis(&c, QString()));
        QVERIFY(!s.siparisNo.isEmpty());
        const bool iptalMi = bekle(ssIslemIstemciProvider(*o.oturum).oku(s.siparisNo)).iptal;
        const auto h = istisna<EtHata>(bekle(hatasi(ssIslemIstemciProvider(*o.oturum).yaz(
            s.siparisNo, QStringLiteral("iptal"), SsIslemIstemci::iptalGovdesi(!iptalMi), ssKimlikUret()))));
        QVERIFY(h && h->kod() == 403 && h->reddedildi());
        QVERIFY(yetkiReddiProvider(*o.oturum).reddedildi(kEtDuzenleme));
        QCOMPARE(bekle(ssIslemIstemciProvider(*o.oturum).oku(s.siparisNo)).iptal, iptalMi);
    }
};

} // namespace tst_eticaret_demo

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_eticaret_demo::TstEticaretDemo)
#include "tst_eticaret_demo.moc"
