// Stock synchronisation against the stand-in: the state has every cell state and suggestions, a
// quick stock and a dotted decimal price arrive as typed, a match moves a product and its
// removal empties the cell, a run reports and changes the listed stocks, a write whose answer was dropped
// sent again under its id is carried out once, an open quick stock is read back from the state, and the
// viewer's writes are refused.
#include "app/core/tema.h"
#include "app/ekranlar/eticaret/et_hata.h"
#include "app/ekranlar/eticaret/et_ortak.h"
#include "app/ekranlar/eticaret/ssy_denetleyici.h"
#include "app/ekranlar/eticaret/ssy_ekrani.h"
#include "app/ekranlar/eticaret/ssy_gonder_veri.h"
#include "app/ekranlar/eticaret/ssy_veri.h"
#include "app/ekranlar/eticaret/ssy_yazma.h"
#include "app/ekranlar/ortak/modul_hatasi.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/yakalanan_hata.h"

#include <QApplication>
#include <QComboBox>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_ssy_demo {

namespace {

constexpr qint64 kEditor = 33;   // eticaret@tarvix.local
constexpr qint64 kIzleyici = 34; // eticaretizleyici@tarvix.local: view only

// The first active Trendyol mapping whose product the marketplace lists.
std::optional<SsyEsleme> trendyolEslemesi(const SsyDurum &d) {
    for (const SsyEsleme &e : d.eslemeler())
        if (e.pazaryeriId == 1 && e.aktif && d.katalogUrunu(e) && !e.saltOkunur)
            return e;
    return std::nullopt;
}

} // namespace

class TstSsyDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void durum() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kEditor));
        const SsyDurum d = bekle(ssyIstemciProvider(*o.oturum).durum());
        QCOMPARE(d.sutunlar().size(), 6);
        QCOMPARE(d.sutunlar()[0].kod, QStringLiteral("trendyol"));
        QVERIFY(d.depoUrunleri().size() >= 50);
        QVERIFY(d.katalogUrunleri().size() > d.depoUrunleri().size());
        QVERIFY(!d.oneriAdaylari().isEmpty());
        QVERIFY(!d.alarmlar().isEmpty());
        QSet<QString> haller;
        for (const SsyEsleme &e : d.eslemeler()) {
            const SsyDepoUrunu *w = d.depoUrunu(e.depoUrunId);
            const std::optional<SsyKatalogUrunu> u = d.katalogUrunu(e);
            haller.insert(d.hucreDurumu(e, u ? &*u : nullptr, w ? w->stok : 0).etiket);
        }
        for (const char *h : {"Senkron", "Kontrol", "Stok yok", "Fark var", "Gönderildi", "Bekliyor",
                              "Stok gönderilemiyor", "Shopier’de yok"})
            QVERIFY2(haller.contains(QString::fromUtf8(h)), h);
        const SsyOzet z = d.ozet();
        QVERIFY(z.eslesmis > 0 && z.eslesmemis > 0 && z.kontrol > 0 && z.fiyatSenkron > 0);
    }

    void yazmalar() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kEditor));
        SsyIstemci &c = ssyIstemciProvider(*o.oturum);
        SsyDurum d = bekle(c.durum());
        const SsyEsleme e = *trendyolEslemesi(d);
        QVERIFY(!bekle(c.hizliStok(e, 17, QStringLiteral("ssy-t-1"))).isEmpty());
        QVERIFY(!bekle(c.hizliFiyat(e, 129.9, QStringLiteral("ssy-t-2"))).isEmpty());
        d = bekle(c.durum());
        const std::optional<SsyKatalogUrunu> u = d.katalogUrunu(e);
        QCOMPARE(u->platformStok.value_or(-1), qint64(17));
        QCOMPARE(u->satisFiyati, 129.9);
        // A suggestion saved: the product is the cell's now and no longer a candidate.
        const SsyKatalogUrunu aday = d.oneriAdaylari()[0];
        bekle(c.esle(aday, aday.onerilenDepoUrunId, {}, QStringLiteral("ssy-t-3")));
        d = bekle(c.durum());
        QCOMPARE(d.hucre(aday.onerilenDepoUrunId, aday.pazaryeriId).size(), 1);
        QVERIFY(d.urunEslemesi(aday));
        bekle(c.esleKaldir(aday.onerilenDepoUrunId, aday.pazaryeriId, QStringLiteral("ssy-t-4")));
        d = bekle(c.durum());
        QVERIFY(d.hucre(aday.onerilenDepoUrunId, aday.pazaryeriId).isEmpty());
        // A run reports and sets the listed stock of a synchronised mapping.
        const SsySenkronRaporu r = bekle(c.stokSenkron(QStringLiteral("ssy-t-5")));
        QVERIFY(r.toplam > 0 && r.basarili > 0 && r.hatali > 0);
        QCOMPARE(r.satirlar.value(0).durum, QStringLiteral("failed"));
        QVERIFY(!r.mesaj.isEmpty());
    }

    // The answer dropped after the write: the same id again is the same write, marked "tekrar".
    void dusenYanit() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kEditor));
        SsyIstemci &c = ssyIstemciProvider(*o.oturum);
        const SsyDurum d = bekle(c.durum());
        const SsyKatalogUrunu aday = d.oneriAdaylari()[0];
        demo::DemoAnahtari a;
        a.deger = 1;
        a.yolOneki = QStringLiteral("/eticaret/ssy/esle");
        a.kalan = 1;
        o.sunucu.anahtarlar().yazVeDusur = a;
        const auto h = istisna<EtHata>(
            bekle(hatasi(c.esle(aday, aday.onerilenDepoUrunId, {}, QStringLiteral("ssy-d-1")))));
        QVERIFY(h && h->belirsiz());
        bekle(c.esle(aday, aday.onerilenDepoUrunId, {}, QStringLiteral("ssy-d-1")));
        const SsyDurum sonra = bekle(c.durum());
        QCOMPARE(sonra.eslemeler().size(), d.eslemeler().size() + 1);
    }

    // A quick stock whose answer was lost, read back: stored on the server (the answer dropped
    // after the write), it settles as stored with nothing sent again; not stored (an error status
    // before the write), it reads as not found and the same body goes again under its id.
    void acikStokGeriOkunur_data() {
        QTest::addColumn<bool>("kaydedildi");
        QTest::newRow("yazıldı, yanıt düştü") << true;
        QTest::newRow("yazılmadı") << false;
    }
    void acikStokGeriOkunur() {
        QFETCH(bool, kaydedildi);
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kEditor));
        SsyIstemci &c = ssyIstemciProvider(*o.oturum);
        const SsyEsleme e = *trendyolEslemesi(bekle(c.durum()));
        const qint64 stok = bekle(c.durum()).katalogUrunu(e)->platformStok.value_or(0) + 3;
        const QString yol = QStringLiteral("/eticaret/ssy/stok");
        int yazilar = 0;
        connect(&o.sunucu, &demo::DemoSunucu::istekIslendi, this,
                [&](const QString &yontem, const QString &y) {
                    yazilar += yontem == u"POST" && y.endsWith(yol) ? 1 : 0;
                });
        demo::DemoAnahtari a;
        a.deger = kaydedildi ? 1 : 503;
        a.yolOneki = yol;
        a.kalan = 1;
        (kaydedildi ? o.sunucu.anahtarlar().yazVeDusur : o.sunucu.anahtarlar().hata) = a;
        QPointer<SsYazmaAkisi> akis = ssyYazmaAkisi(*o.oturum, yol, QStringLiteral("h"), this);
        const Json govde = ssyGovde(SsyIstemci::stokFormu(e, stok));
        QVERIFY(bekle(ssYaz(akis, govde, ssyGonderim(&c, yol, govde))).belirsiz);
        QCOMPARE(akis->asama(), YazmaAsamasi::belirsiz);
        if (kaydedildi) {
            QCOMPARE(bekle(akis->durumuSor()), YazmaSorgusu::tamamlandi);
            QCOMPARE(akis->asama(), YazmaAsamasi::basarili);
        } else {
            QCOMPARE(bekle(akis->durumuSor()), YazmaSorgusu::yok);
            QCOMPARE(akis->asama(), YazmaAsamasi::belirsiz);
            QVERIFY(bekle(akis->tekrarDene()).has_value());
        }
        QCOMPARE(yazilar, kaydedildi ? 1 : 2);
        QCOMPARE(bekle(c.durum()).katalogUrunu(e)->platformStok.value_or(-1), stok);
        delete akis.data();
    }

    // A product sent to Hepsiburada through a category request; the send whose answer was dropped,
    // sent again under its id, makes one marketplace product, and the answer says "tekrar".
    void gonderim() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kEditor));
        SsyIstemci &c = ssyIstemciProvider(*o.oturum);
        SsyGonderIstemci &g = ssyGonderIstemciProvider(*o.oturum);
        const SsyDurum d = bekle(c.durum());
        // A product with no Hepsiburada listing whose id needs a category.
        const SsyDepoUrunu *urun = nullptr;
        for (const SsyDepoUrunu &u : d.depoUrunleri())
            if (u.id % 5 == 0 && d.hucre(u.id, 2).isEmpty() && !u.gorsel.isEmpty()) {
                urun = &u;
                break;
            }
        QVERIFY(urun);
        const auto k = istisna<SgKategoriGerekli>(
            bekle(hatasi(g.hazirla(QStringLiteral("hb"), urun->id, std::nullopt))));
        QVERIFY(k && k->oneri);
        const QList<SgSecenek> bulunan = bekle(g.kategoriAra(QStringLiteral("hb"), QStringLiteral("kupa")));
        QVERIFY(!bulunan.isEmpty());
        const SgHazirlik h = bekle(g.hazirla(QStringLiteral("hb"), urun->id, bulunan[0]));
        QVERIFY(!h.zatenVar);
        QCOMPARE(h.zorunluOzellikler.size(), 2);
        QVERIFY(!bekle(g.markaAra(QStringLiteral("hb"), QStringLiteral("eg"))).isEmpty());
        SgGovdeGirdisi gi{.platform = QStringLiteral("hb"),
                          .depoUrunId = urun->id,
                          .hazirlik = h,
                          .kategori = bulunan[0],
                          .satisFiyati = 249.9,
                          .gorseller = h.gorseller,
                          .markaAdi = h.markaAdi};
        for (const SgOzellik &oz : h.zorunluOzellikler)
            gi.ozellikler.append({oz.id, oz.ilkDeger()});
        const auto govde = sgGovde(gi);
        const QString kimlik = sgIstekKimligi();
        demo::DemoAnahtari a;
        a.deger = 1;
        a.yolOneki = QStringLiteral("/eticaret/ssy/gonder");
        a.kalan = 1;
        o.sunucu.anahtarlar().yazVeDusur = a;
        const auto h1 = istisna<EtHata>(bekle(hatasi(g.gonder(govde, kimlik))));
        QVERIFY(h1 && sgBelirsiz(*h1));
        const SgSonuc s = bekle(g.gonder(govde, kimlik));
        QVERIFY(s.basarili && s.tekrar && s.eslemeVar);
        const SsyDurum sonra = bekle(c.durum());
        QCOMPARE(sonra.katalogUrunleri().size(), d.katalogUrunleri().size() + 1);
        QCOMPARE(sonra.hucre(urun->id, 2).size(), 1);
    }

    void izleyici() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kIzleyici));
        SsyIstemci &c = ssyIstemciProvider(*o.oturum);
        const SsyDurum d = bekle(c.durum());
        QVERIFY(!d.sutunlar().isEmpty());
        const auto h = istisna<EtHata>(bekle(hatasi(c.stokSenkron(QStringLiteral("ssy-i-1")))));
        QVERIFY(h && h->reddedildi());
    }

    // In the room the shell leaves a 1100×700 window (and a 1400×860 one) the matrix's pickers
    // show their longest choice ("Tüm pazaryerleri sütunları") whole and stand inside the screen.
    void dardaSecicilerSigar_data() {
        QTest::addColumn<QSize>("boyut");
        QTest::newRow("1100×700") << QSize(884, 596);
        QTest::newRow("1400×860") << QSize(1184, 756);
    }
    void dardaSecicilerSigar() {
        QFETCH(QSize, boyut);
        // The program's font and style (the last test of the class: the look stays).
        temayiUygula(*static_cast<QApplication *>(QCoreApplication::instance()));
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kEditor));
        SsyEkrani e(*o.oturum);
        e.resize(boyut);
        e.show();
        QTRY_VERIFY_WITH_TIMEOUT(e.denetleyici()->durum().has_value() && !e.denetleyici()->yukleniyor(),
                                 20000);
        // The page is shown in steps, a turn each, after the state came, and laid out before it is
        // painted again: a fixed wait passed or not with the machine's speed.
        const auto gosterildi = [&e] {
            const auto *secici = e.findChild<QComboBox *>(QStringLiteral("ssyPazaryeri"));
            const auto *govde = e.findChild<QWidget *>(QStringLiteral("ssyGovde"));
            return secici && secici->isVisible() && govde && govde->updatesEnabled();
        };
        QTRY_VERIFY_WITH_TIMEOUT(gosterildi(), 5000);
        QCOMPARE(e.width(), boyut.width());
        // The bar lays out once the state has come; on a loaded machine that takes more than a
        // fixed pause, so the fit is waited for and fails only when it never comes.
        const auto sigar = [&e](const char *ad) {
            auto *secici = e.findChild<QComboBox *>(QString::fromLatin1(ad));
            return secici && secici->isVisible() && secici->width() >= secici->sizeHint().width() &&
                   secici->mapTo(&e, QPoint(secici->width(), 0)).x() <= e.width();
        };
        for (const char *ad : {"ssyPazaryeri", "ssyEslemeFiltresi"})
            QTRY_VERIFY2_WITH_TIMEOUT(sigar(ad), ad, 5000);
    }
};

} // namespace tst_ssy_demo

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_ssy_demo::TstSsyDemo)
#include "tst_ssy_demo.moc"
