// The hub client against the stand-in's marketplace: every read answers for the demo users, the
// rights a server checks, a write whose answer was dropped sent again under its id, and the old
// server.
#include "app/ekranlar/ortak/musteri_gecmisi.h"
#include "app/ekranlar/pazaryeri/pzm_ana_ozet.h"
#include "app/ekranlar/pazaryeri/pzm_detay.h"
#include "app/ekranlar/pazaryeri/pzm_istemci.h"
#include "app/ekranlar/pazaryeri/pzm_kanal.h"
#include "app/ekranlar/pazaryeri/pzm_sip_ozet.h"
#include "app/ekranlar/pazaryeri/pzm_siparis.h"
#include "app/ekranlar/pazaryeri/pzm_siparis_sorgusu.h"
#include "app/ekranlar/pazaryeri/pzm_soru_urun.h"
#include "app/ekranlar/pazaryeri/pzm_yazma_akisi.h"
#include "app/tarvix_shared/core/api/http_yanit.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/yakalanan_hata.h"

#include <QtTest>

#include <cmath>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_pazaryeri_demo {

namespace {

const QString kTy = QStringLiteral("trendyol");

struct Ortam {
    DemoOturumu d{DemoOturumu::ogleAyarlari()};
    std::unique_ptr<PzmIstemci> istemci;

    bool kur(qint64 kullanici) {
        if (!d.kur(kullanici))
            return false;
        istemci = std::make_unique<PzmIstemci>(d.k());
        return true;
    }
    PzmSiparisListesi liste(const QString &kanal, PzmSiparisSorgusu sorgu, int sayfa = 1) {
        return bekle(istemci->siparisler(kanal, std::move(sorgu), sayfa, demo::demoBugun()));
    }
    QList<QString> yeniler(int adet) {
        const PzmSiparisSorgusu s = PzmSiparisSorgusu().kopya({.durum = QStringLiteral("yeni")});
        QList<QString> nolar;
        for (const PzmSiparisSatiri &r : liste(kTy, s).satirlar)
            if (nolar.size() < adet)
                nolar << r.siparisNo;
        return nolar;
    }
};

} // namespace

class TstPazaryeriDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The owner reads every part of the hub on every channel. A connected channel has its 600
    // orders in every status group; the passive PTT AVM keeps the orders from before it was turned
    // off, none of them waiting; Trendruum, never set up, has none.
    void okumalar() {
        Ortam o;
        QVERIFY(o.kur(1));
        const PzmYetenekler y = bekle(o.istemci->yetenekler());
        QCOMPARE(y.kanallar.size(), 6);
        QVERIFY(y.izinler.goruntule && y.izinler.karGor && y.izinler.sunucudan);
        QVERIFY(y.kanal(kTy).sekme(QStringLiteral("iadeler")));
        QVERIFY(y.kanal(kTy).sekme(QStringLiteral("iadeler"))->acik());
        const PzmSiparisSorgusu tumu = PzmSiparisSorgusu().kopya({.tarih = QStringLiteral("tumu")});
        QVERIFY(!y.kanal(QStringLiteral("trendruum")).entegrasyonAktif);
        QCOMPARE(o.liste(QStringLiteral("trendruum"), tumu).toplam, 0);
        QVERIFY(!y.kanal(QStringLiteral("pttavm")).entegrasyonAktif);
        const PzmSiparisListesi ptt = o.liste(QStringLiteral("pttavm"), tumu);
        QCOMPARE(ptt.toplam, 600);
        // Newest first: the newest is older than the 45 days since the channel was turned off.
        QVERIFY(ptt.satirlar.first().tarih < demo::demoBugun().addDays(-44).toString(Qt::ISODate));
        QCOMPARE(bekle(o.istemci->operasyon(QStringLiteral("pttavm"))).yeniHazirSayisi, 0);
        for (const PzmKanal &k : y.kanallar) {
            QVERIFY2(pzmGecerliKanal(k.kod), qPrintable(k.kod));
            if (!k.entegrasyonAktif)
                continue;
            QSet<QString> gruplar;
            PzmSiparisListesi l = o.liste(k.kod, tumu);
            QCOMPARE(l.toplam, 600);
            QVERIFY(l.dahaVar);
            QCOMPARE(l.satirlar.size(), 100);
            for (int sayfa = 2; sayfa <= 6; ++sayfa)
                l.satirlar += o.liste(k.kod, tumu, sayfa).satirlar;
            QCOMPARE(l.satirlar.size(), 600);
            for (const PzmSiparisSatiri &r : l.satirlar)
                gruplar.insert(r.durumGrubu);
            QCOMPARE(gruplar.size(), 7);
            const PzmOperasyon op = bekle(o.istemci->operasyon(k.kod));
            QVERIFY(op.yeniHazirSayisi >= 5);
            QVERIFY(op.senkron.sonElleVar);
        }
        // Newest first, a filter and a search.
        const PzmSiparisListesi son = o.liste(kTy, PzmSiparisSorgusu());
        QVERIFY(son.satirlar.first().tarih >= son.satirlar.last().tarih);
        QVERIFY(son.satirlar.first().kar);
        const PzmSiparisSatiri ilk = son.satirlar.first();
        QVERIFY(!ilk.kalemler.isEmpty() && !ilk.kalemler.first().barkod.isEmpty() &&
                !ilk.kalemler.first().sku.isEmpty());
        QVERIFY(!ilk.il.isEmpty() && !ilk.ilce.isEmpty());
        const PzmSiparisListesi aranan = o.liste(kTy, PzmSiparisSorgusu().kopya({.q = ilk.siparisNo}));
        QCOMPARE(aranan.satirlar.size(), 1);
        const PzmSiparisListesi gecikmis =
            o.liste(kTy, PzmSiparisSorgusu().kopya({.fatura = QStringLiteral("gecikmis")}));
        QVERIFY(!gecikmis.satirlar.isEmpty());
        QCOMPARE(gecikmis.satirlar.first().faturaGorunum(), QStringLiteral("gecikmis"));

        const PzmDetayPaketi p = bekle(o.istemci->detayPaketi(kTy, ilk.siparisNo));
        QCOMPARE(p.detay.satir.siparisNo, ilk.siparisNo);
        QVERIFY(!p.detay.kalemler.isEmpty());
        QVERIFY(p.ek && p.ek->finans);
        const MusteriGecmisi g = bekle(o.istemci->musteriGecmisi(kTy, ilk.siparisNo));
        QVERIFY(g.acik);
        QCOMPARE(g.alici, ilk.musteri);
        QVERIFY(!bekle(o.istemci->faturaOnizleme(kTy, ilk.siparisNo)).kalemler.isEmpty());
        const PzmSoruSayfasi sorular = bekle(o.istemci->sorular(kTy, PzmSoruSorgusu()));
        QVERIFY(sorular.sayilar.geciken > 0 && sorular.sayilar.redCevap > 0 &&
                sorular.sayilar.cevaplanan > 0);
        const PzmSoruDetayi soru = bekle(o.istemci->soru(kTy, sorular.sorular.first().id));
        QCOMPARE(soru.soru.id, sorular.sorular.first().id);
        QVERIFY(!bekle(o.istemci->urunler(kTy, QString(), 1)).urunler.isEmpty());
        QVERIFY(!bekle(o.istemci->urunSatis(kTy, QString(), QString(), QString())).urunler.isEmpty());
    }

    // What a server refuses: the clerk may not issue invoices nor see profit, the viewer may not
    // operate on orders.
    void yetkiler() {
        Ortam o;
        QVERIFY(o.kur(12));
        const PzmSiparisSatiri ilk = o.liste(kTy, PzmSiparisSorgusu()).satirlar.first();
        QVERIFY(!ilk.kar);
        QVERIFY(!ilk.kalemler.first().finans);
        const PzmSiparisEki ek = bekle(o.istemci->siparisEki(kTy, ilk.siparisNo));
        QVERIFY(!ek.finans && !ek.finansNeden.isEmpty());
        QVERIFY(ek.izinler && !ek.izinler->karGor && !ek.izinler->faturaKes && ek.izinler->siparisDuzenle);
        const auto fatura =
            istisna<PzmHata>(bekle(hatasi(o.istemci->faturaKes(kTy, ilk.siparisNo, pzmIstekKimligi()))));
        QVERIFY(fatura);
        QCOMPARE(fatura->kod(), std::optional<int>(403));
        QCOMPARE(fatura->message(), PzmHata::yetkiMetni(QStringLiteral("invoices.create")));

        Ortam izleyici;
        QVERIFY(izleyici.kur(13));
        const QList<QString> yeniler = izleyici.yeniler(1);
        QCOMPARE(yeniler.size(), 1);
        for (int adim = 0; adim < 3; ++adim) {
            YakalananHata h;
            if (adim == 0)
                h = bekle(hatasi(izleyici.istemci->islemeAl(kTy, yeniler, pzmIstekKimligi())));
            else if (adim == 1)
                h = bekle(hatasi(izleyici.istemci->siparisCek(kTy, pzmIstekKimligi())));
            else
                h = bekle(hatasi(izleyici.istemci->ortakEtiket(kTy, yeniler.first())));
            QCOMPARE(istisna<PzmHata>(h)->message(), PzmHata::yetkiMetni(QStringLiteral("orders.edit")));
        }
        const auto kalem =
            istisna<PzmHata>(bekle(hatasi(izleyici.istemci->kalemGuncelle(kTy, 1, 5.0, pzmIstekKimligi()))));
        QCOMPARE(kalem->message(), PzmHata::yetkiMetni(QStringLiteral("marketplace.edit")));
    }

    // İşleme Al whose answer is lost after it was carried out: sent again under the same id it
    // answers its first result, and each order moved once; another body under that id is refused.
    void yazVeDusur() {
        Ortam o;
        QVERIFY(o.kur(1));
        const QList<QString> nolar = o.yeniler(2);
        QCOMPARE(nolar.size(), 2);
        QString hata;
        QVERIFY(o.d.sunucu.anahtarlar().guncelle(Json{{"yaz_ve_dusur", true},
                                                      {"yol_oneki", "/pazaryeri/trendyol/siparis/isleme-al"},
                                                      {"kalan", 1}},
                                                 &hata));
        PzmIstemci *istemci = o.istemci.get();
        PzmYazmaAkisi<PzmIslemeAlSonucu> akis(
            [istemci, nolar](QString id) { return istemci->islemeAl(kTy, nolar, std::move(id)); });
        bekle(akis.gonder());
        QCOMPARE(akis.asama(), PzmYazmaAsamasi::belirsiz);
        QVERIFY(akis.sonHata()->sonucBelirsiz());
        // Both are in preparation already: the write went through before the answer was lost.
        const PzmSiparisSorgusu hazirlanan = PzmSiparisSorgusu().kopya({.q = nolar.first()});
        QCOMPARE(o.liste(kTy, hazirlanan).satirlar.first().durum, QStringLiteral("hazirlaniyor"));
        const PzmIslemeAlSonucu ikinci = bekle(o.istemci->islemeAl(kTy, nolar, akis.istekKimligi()));
        QVERIFY(ikinci.tekrar);
        QCOMPARE(ikinci.islenen, nolar);
        QVERIFY(ikinci.atlanan.isEmpty());
        const auto cakisma =
            istisna<PzmHata>(bekle(hatasi(o.istemci->islemeAl(kTy, {nolar.first()}, akis.istekKimligi()))));
        QCOMPARE(cakisma->sunucuKodu(), QStringLiteral("istek_kimligi_cakisma"));
        // A new id finds them no longer new.
        const PzmIslemeAlSonucu ucuncu = bekle(o.istemci->islemeAl(kTy, nolar, pzmIstekKimligi()));
        QVERIFY(ucuncu.islenen.isEmpty());
        QCOMPARE(ucuncu.atlanan.size(), 2);
    }

    // A pull adds orders and is paused for a minute; the old server has no hub at all.
    void cekimVeEskiSunucu() {
        Ortam o;
        QVERIFY(o.kur(1));
        const PzmSiparisSorgusu tumu = PzmSiparisSorgusu().kopya({.tarih = QStringLiteral("tumu")});
        const qint64 once = o.liste(QStringLiteral("n11"), tumu).toplam;
        // Every connected channel says when it was last pulled, a channel not connected never; a
        // pull by hand moves that time, and a channel not connected pulls nothing.
        const PzmYetenekler y = bekle(o.istemci->yetenekler());
        for (const PzmKanal &k : y.kanallar)
            QVERIFY2(QDateTime::fromString(k.sonSenkron, QStringLiteral("yyyy-MM-dd HH:mm:ss")).isValid() ==
                         k.entegrasyonAktif,
                     qPrintable(k.kod + u' ' + k.sonSenkron));
        const auto kapali = istisna<PzmHata>(
            bekle(hatasi(o.istemci->siparisCek(QStringLiteral("pttavm"), pzmIstekKimligi()))));
        QVERIFY(kapali && kapali->kod() == 422);
        QCOMPARE(o.liste(QStringLiteral("pttavm"), tumu).toplam, 600);
        const PzmCekimSonucu c = bekle(o.istemci->siparisCek(QStringLiteral("n11"), pzmIstekKimligi()));
        QVERIFY(c.yeni >= 1);
        QCOMPARE(o.liste(QStringLiteral("n11"), tumu).toplam, once + c.yeni);
        const PzmYetenekler sonra = bekle(o.istemci->yetenekler());
        QVERIFY(sonra.kanal(QStringLiteral("n11")).sonSenkron >= y.kanal(QStringLiteral("n11")).sonSenkron);
        const auto sik =
            istisna<PzmHata>(bekle(hatasi(o.istemci->siparisCek(QStringLiteral("n11"), pzmIstekKimligi()))));
        QVERIFY(sik && sik->bekleSn() > 0);
        Ortam eski;
        QVERIFY(eski.kur(1));
        QVERIFY(!bekle(hatasi(eski.istemci->yetenekler())));
        // Switched on from outside, as the stand-in's control page does.
        QVERIFY(eskiSunucuyuAc(eski));
        const auto h = istisna<PzmHata>(bekle(hatasi(eski.istemci->yetenekler())));
        QVERIFY(h && h->rotaYok());
        const auto h2 = istisna<PzmHata>(
            bekle(hatasi(eski.istemci->islemeAl(kTy, {QStringLiteral("1")}, pzmIstekKimligi()))));
        QVERIFY(h2 && h2->rotaYok() && !h2->sonucBelirsiz());
    }

    // The home summary is computed from the channel's orders for any month: the month's counts
    // add up, the owner sees profit, the order viewer does not.
    void anaSayfaOzeti() {
        Ortam o;
        QVERIFY(o.kur(1));
        const QDate bugun = demo::demoBugun();
        const QString buAy = pzmAyMetni(bugun.year(), bugun.month());
        const PzmAnaOzet z = bekle(o.istemci->anaOzet(kTy, buAy));
        QCOMPARE(z.ay, buAy);
        qint64 toplam = 0;
        for (const char *k : {"yeni", "hazirlaniyor", "kargoda", "teslim", "iade", "iptal"})
            toplam += z.sayi(k);
        QVERIFY(z.sayi("toplam") >= toplam);
        QVERIFY(z.sayi("toplam") > 0);
        QVERIFY(z.sonGunVar);
        QVERIFY(z.karGor);
        QVERIFY(!z.enCokSatan.isEmpty() && z.enCokSatan.size() <= 5);
        QVERIFY(z.enCokSatan.first().adet >= z.enCokSatan.last().adet);
        QCOMPARE(z.ciroFark, std::round((z.bugun.ciro - z.dun.ciro) * 100) / 100);
        // Two months back is still inside the 90 days of orders.
        const PzmAnaOzet once = bekle(o.istemci->anaOzet(kTy, pzmOncekiAy(pzmOncekiAy(buAy, bugun), bugun)));
        QVERIFY(once.sayi("toplam") > 0);
        // Only trendyol counts invoice deadlines.
        QVERIFY(!bekle(o.istemci->anaOzet(QStringLiteral("n11"), buAy)).sonGunVar);
        Ortam izleyici;
        QVERIFY(izleyici.kur(13));
        const PzmAnaOzet iz = bekle(izleyici.istemci->anaOzet(kTy, buAy));
        QVERIFY(!iz.karGor);
        QCOMPARE(iz.bugun.netKar, 0.0);
    }

    // The orders tab's summary counts what the list lists for the same month, search and status;
    // money only for a reader with marketplace.finance. The cut switch marks the lists as cut.
    void siparisOzeti() {
        Ortam o;
        QVERIFY(o.kur(1));
        const QDate bugun = demo::demoBugun();
        const QDate ilk(bugun.year(), bugun.month(), 1);
        const PzmSiparisSorgusu ay = PzmSiparisSorgusu().kopya(
            {.tarih = QStringLiteral("ozel"), .ozelBas = ilk, .ozelBit = ilk.addDays(ilk.daysInMonth() - 1)});
        const QString buAy = pzmOzetAyi(ay, bugun);
        const PzmSiparisOzeti z = bekle(o.istemci->siparisOzeti({kTy, buAy, {}, {}}));
        QCOMPARE(PzmSiparisOzeti::sayi(z.sayim, "toplam_siparis"), o.liste(kTy, ay).toplam);
        QVERIFY(z.finansVar);
        QVERIFY(PzmSiparisOzeti::tutar(z.finans, "ciro") > 0);
        const PzmSiparisSorgusu teslim = ay.kopya({.durum = QStringLiteral("teslim_edildi")});
        const PzmSiparisOzeti zt =
            bekle(o.istemci->siparisOzeti({kTy, buAy, {}, pzmOzetDurumu(teslim.durum)}));
        QCOMPARE(PzmSiparisOzeti::sayi(zt.sayim, "toplam_siparis"), o.liste(kTy, teslim).toplam);
        QCOMPARE(PzmSiparisOzeti::sayi(zt.sayim, "yeni"), 0);
        QVERIFY(o.liste(kTy, ay).kirpilanKanallar.isEmpty());
        Json govde{{"kirp", true}};
        QCOMPARE(
            bekle(o.istemci->_post(QStringLiteral("/_demo/pazaryeri"), govde, QString(), std::nullopt, false))
                .durum,
            200);
        QCOMPARE(o.liste(kTy, ay).kirpilanKanallar, QList<QString>{kTy});
        Ortam katip;
        QVERIFY(katip.kur(12));
        const PzmSiparisOzeti zk = bekle(katip.istemci->siparisOzeti({kTy, buAy, {}, {}}));
        QVERIFY(!zk.finansVar);
        QVERIFY(zk.iptal.empty() && zk.iade.empty());
        QCOMPARE(PzmSiparisOzeti::sayi(zk.sayim, "toplam_siparis"),
                 PzmSiparisOzeti::sayi(z.sayim, "toplam_siparis"));
    }

    // With the long-pull switch a pull is queued and runs 20 s; a pull meanwhile is told so.
    void uzunCekim() {
        Ortam o;
        QVERIFY(o.kur(1));
        PzmIstemci *i = o.istemci.get();
        Json govde{{"uzun_cekim", true}};
        QCOMPARE(
            bekle(i->_post(QStringLiteral("/_demo/pazaryeri"), govde, QString(), std::nullopt, false)).durum,
            200);
        const PzmCekimSonucu c = bekle(i->siparisCek(QStringLiteral("pazarama"), pzmIstekKimligi()));
        QVERIFY(c.sirada);
        const auto h =
            istisna<PzmHata>(bekle(hatasi(i->siparisCek(QStringLiteral("pazarama"), pzmIstekKimligi()))));
        QVERIFY(h);
        QCOMPARE(h->kod(), 409);
        QCOMPARE(h->sunucuKodu(), QStringLiteral("senkron_suruyor"));
        const PzmOperasyon op = bekle(i->operasyon(QStringLiteral("pazarama")));
        QVERIFY(op.senkron.sonElleVar && !op.senkron.sonElle.isEmpty());
    }

private:
    static bool eskiSunucuyuAc(Ortam &o) {
        PzmIstemci *i = o.istemci.get();
        Json govde{{"eski_sunucu", true}};
        const HttpYanit y =
            bekle(i->_post(QStringLiteral("/_demo/pazaryeri"), govde, QString(), std::nullopt, false));
        return y.durum == 200;
    }
};

} // namespace tst_pazaryeri_demo

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_pazaryeri_demo::TstPazaryeriDemo)
#include "tst_pazaryeri_demo.moc"
