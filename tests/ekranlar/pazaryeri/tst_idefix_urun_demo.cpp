// The idefix products against the stand-in: about 400 listings over the warehouse's cards with
// their counters and filters, each write changing the rows, a price whose answer was lost taken
// up after a restart and resent under its id changing the listing once, and the order viewer
// refused every write.
#include "app/ekranlar/pazaryeri/kanal/idefix_finans.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_finans_sekmesi.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_urun_denetleyici.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_urun_sekmesi.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_tablo.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_istemci.h"
#include "app/tarvix_shared/core/api/api_hatasi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "demo_sunucu/demo_saat.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_idefix_urun_demo {

namespace {

constexpr qint64 kSahip = 1, kIzleyici = 13;

struct Ortam {
    DemoOturumu d{DemoOturumu::ogleAyarlari()};
    std::unique_ptr<IdefixUrunDenetleyici> u;

    bool kur(qint64 kullanici = kSahip) {
        if (!d.kur(kullanici))
            return false;
        u = std::make_unique<IdefixUrunDenetleyici>(d.k());
        return bekle(u->yukle());
    }
    bool filtrele(const QString &f) {
        u->filtreSec(f);
        return QTest::qWaitFor([this] { return !u->yukleniyor(); });
    }
    // The first row of the filter that passes the test.
    std::optional<IdfUrunSatiri> ilk(const QString &f,
                                     const std::function<bool(const IdfUrunSatiri &)> &uyar) {
        if (!u->arama().isEmpty()) {
            u->aramaYaz(QString());
            QTest::qWait(IdefixUrunDenetleyici::kAramaBeklemeMs + 50);
        }
        if (!filtrele(f))
            return std::nullopt;
        for (const IdfUrunSatiri &s : u->satirlar())
            if (uyar(s))
                return s;
        return std::nullopt;
    }
    std::optional<IdfUrunSatiri> bul(const QString &barkod) {
        u->aramaYaz(barkod);
        u->filtreSec(QString());
        if (!QTest::qWaitFor([this] { return !u->yukleniyor() && u->sorgu().size() == 3; }))
            return std::nullopt;
        QTest::qWait(IdefixUrunDenetleyici::kAramaBeklemeMs + 50);
        if (!QTest::qWaitFor([this] { return !u->yukleniyor(); }))
            return std::nullopt;
        for (const IdfUrunSatiri &s : u->satirlar())
            if (s.barkod == barkod)
                return s;
        return std::nullopt;
    }
    qint64 ozet(const char *k) const { return azI(azAlan(azAlan(*u->veri(), "ozet"), k)); }
};

} // namespace

class TstIdefixUrunDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // 400 listings for the owner, pages of the asked size, every filter's count as its tile says,
    // matched rows carrying their card.
    void okumalar() {
        Ortam o;
        QVERIFY(o.kur());
        QVERIFY(o.u->yazabilir());
        QCOMPARE(o.ozet("toplam"), qint64(400));
        QCOMPARE(o.u->satirlar().size(), 50);
        for (const char *f : {"satista", "esli", "onay", "hata"}) {
            const qint64 beklenen = o.ozet(f);
            QVERIFY2(beklenen > 0, f);
            QVERIFY(o.filtrele(QString::fromLatin1(f)));
            QCOMPARE(azI(azAlan(*o.u->veri(), "toplam")), beklenen);
        }
        QVERIFY(o.filtrele(QStringLiteral("esli")));
        for (const IdfUrunSatiri &s : o.u->satirlar()) {
            QVERIFY(s.esli());
            QVERIFY(!s.kartAd.isEmpty());
        }
        QVERIFY(!azL(azAlan(*o.u->veri(), "islemler")).isEmpty());
    }

    // Each write changes what the next page shows.
    void yazimlar() {
        Ortam o;
        QVERIFY(o.kur());
        const std::optional<IdfUrunSatiri> satista =
            o.ilk(QStringLiteral("satista"), [](const IdfUrunSatiri &s) { return s.esli(); });
        QVERIFY(satista);
        QCOMPARE(bekle(o.u->yaz(idfFiyatYazimi(*satista, {std::nullopt, 12.5})))->sonuc, KanalSonuc::tamam);
        QCOMPARE(o.bul(satista->barkod)->fiyat, std::optional<double>(12.5));
        QCOMPARE(bekle(o.u->yaz(idfSatisYazimi(*satista, false)))->sonuc, KanalSonuc::tamam);
        std::optional<IdfUrunSatiri> s = o.bul(satista->barkod);
        QVERIFY(s->satisKapali);
        QCOMPARE(s->stok, std::optional<qint64>(0));
        QCOMPARE(bekle(o.u->yaz(idfKaldirYazimi(*s)))->sonuc, KanalSonuc::tamam);
        s = o.bul(satista->barkod);
        QVERIFY(!s->esli());
        // Matched again by the card's code.
        QCOMPARE(bekle(o.u->yaz(idfEsleYazimi(*s, satista->kartKod)))->sonuc, KanalSonuc::tamam);
        QCOMPARE(o.bul(satista->barkod)->stokKartId, satista->stokKartId);
        const std::optional<KanalYazimSonucu> yok =
            bekle(o.u->yaz(idfEsleYazimi(*s, QStringLiteral("YOK-999"))));
        QCOMPARE(yok->sonuc, KanalSonuc::hata);

        const std::optional<IdfUrunSatiri> onay =
            o.ilk(QStringLiteral("onay"), [](const IdfUrunSatiri &) { return true; });
        QVERIFY(onay);
        QCOMPARE(bekle(o.u->yaz(idfKararYazimi(*onay, true)))->sonuc, KanalSonuc::tamam);
        QVERIFY(!o.bul(onay->barkod)->onayBekliyor());

        QCOMPARE(bekle(o.u->yaz(idfStokAyarYazimi(false)))->sonuc, KanalSonuc::tamam);
        QVERIFY(!o.u->stokGonder());
        const std::optional<KanalYazimSonucu> senkron = bekle(o.u->yaz(idfSenkronYazimi()));
        QCOMPARE(senkron->sonuc, KanalSonuc::tamam);
        QVERIFY(senkron->metin.startsWith(u"Senkron tamamlandı"));
    }

    // A price whose answer was lost stays open across a restart; the same body under the same id
    // is answered as the first time and the listing changes once.
    void kayipFiyatBirKez() {
        Ortam o;
        QVERIFY(o.kur());
        const std::optional<IdfUrunSatiri> s =
            o.ilk(QStringLiteral("satista"), [](const IdfUrunSatiri &s) { return s.esli(); });
        QVERIFY(s);
        const qsizetype islemler = azL(azAlan(*o.u->veri(), "islemler")).size();
        QString hata;
        QVERIFY(o.d.sunucu.anahtarlar().guncelle(
            Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/kanal-idefix/urun/fiyat"}, {"kalan", 1}}, &hata));
        QCOMPARE(bekle(o.u->yaz(idfFiyatYazimi(*s, {std::nullopt, 77})))->sonuc, KanalSonuc::belirsiz);
        o.u.reset();
        o.u = std::make_unique<IdefixUrunDenetleyici>(o.d.k());
        QCOMPARE(o.u->acikYazimlar().size(), 1);
        QCOMPARE(azS(azAlan(o.u->acikYazimlar().front().govde, "satis_fiyat")), QStringLiteral("77.00"));
        QVERIFY(bekle(o.u->yukle()));
        const std::optional<KanalYazimSonucu> ayni =
            bekle(o.u->ayniyiGonder(o.u->acikYazimlar().front().anahtar));
        QCOMPARE(ayni->sonuc, KanalSonuc::tamam);
        QCOMPARE(ayni->metin, QStringLiteral("Bu istek daha önce işlendi."));
        QVERIFY(o.u->acikYazimlar().isEmpty());
        QCOMPARE(o.bul(s->barkod)->fiyat, std::optional<double>(77));
        QCOMPARE(azL(azAlan(*o.u->veri(), "islemler")).size(), std::min<qsizetype>(islemler + 1, 10));
    }

    // The tab offscreen: the owner's page with the action column, the sync button and the stock
    // box; the viewer's without them and with the stock line as text.
    void sekme_data() {
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<bool>("yazabilir");
        QTest::newRow("sahip") << kSahip << true;
        QTest::newRow("izleyici") << kIzleyici << false;
    }
    void sekme() {
        QFETCH(qint64, kullanici);
        QFETCH(bool, yazabilir);
        DemoOturumu d{DemoOturumu::ogleAyarlari()};
        QVERIFY(d.kur(kullanici));
        IdefixUrunSekmesi sekme(d.k());
        sekme.resize(1400, 860);
        sekme.show();
        QTRY_VERIFY(sekme.denetleyici().veri() && !sekme.denetleyici().yukleniyor());
        auto *tablo = sekme.findChild<DpxTablo *>(QStringLiteral("idf-tablo"));
        QVERIFY(tablo);
        QCOMPARE(tablo->sutunlar().size(), yazabilir ? 9 : 8);
        QCOMPARE(tablo->tabloModeli()->veriSatiriSayisi(), 50);
        QCOMPARE(sekme.findChild<DpxDugme *>(QStringLiteral("idf-senkron"))->isVisibleTo(&sekme), yazabilir);
        auto *kutu = sekme.findChild<DpxOnayKutusu *>(QStringLiteral("idf-stok-gonder"));
        QCOMPARE(kutu->isVisibleTo(&sekme), yazabilir);
        QVERIFY(kutu->deger());
        QVERIFY(sekme.findChild<QWidget *>(QStringLiteral("idf-filtre-esli")));
    }

    // The finance month of the stand-in's day: its days, a day's net profit the sum of its orders',
    // the month's the sum of its days'; a user without the finance right is refused. The tab
    // offscreen opens the selected day's window, whose order link reaches the callback.
    void finans() {
        DemoOturumu d{DemoOturumu::ogleAyarlari()};
        QVERIFY(d.kur(kSahip));
        const QDate bugun = demo::demoBugun();
        IdefixFinansDenetleyici f(d.k(), bugun);
        QVERIFY(bekle(f.yukle()));
        QVERIFY2(!f.hata(), qPrintable(f.hata().value_or(QString())));
        const Json &r = *f.rapor();
        const QList<Json> gunler = azL(azAlan(r, "gunler"));
        QCOMPARE(gunler.size(), bugun.daysInMonth());
        QCOMPARE(f.seciliGun(), bugun.toString(Qt::ISODate));
        double toplam = 0;
        for (const Json &g : gunler) {
            double gunNet = 0;
            for (const Json &s : azL(azAlan(g, "siparisler")))
                gunNet += azD(azAlan(s, "net"));
            QVERIFY(std::abs(gunNet - azD(azAlan(g, "net_profit"))) <
                    0.05 * (1 + azL(azAlan(g, "siparisler")).size()));
            toplam += azD(azAlan(g, "net_profit"));
        }
        QVERIFY(std::abs(toplam - azD(azAlan(azAlan(r, "ozet"), "net_profit"))) < 0.5);
        // Twelve orders fall on the stand-in's day whatever the day.
        const std::optional<Json> bugunku = [&]() -> std::optional<Json> {
            for (const Json &g : gunler)
                if (azS(azAlan(g, "gun")) == f.seciliGun())
                    return g;
            return std::nullopt;
        }();
        QVERIFY(bugunku);
        QVERIFY(azL(azAlan(*bugunku, "siparisler")).size() >= 12);

        QString acilan;
        IdefixFinansSekmesi sekme(
            d.k(), [&acilan](const QString &no) { acilan = no; }, nullptr, bugun);
        sekme.resize(1400, 860);
        sekme.show();
        QTRY_VERIFY(sekme.denetleyici().rapor() && !sekme.denetleyici().yukleniyor());
        QVERIFY(sekme.findChild<QWidget *>(QStringLiteral("idf-fn-panel-detay")));
        auto *tablo = sekme.findChild<DpxTablo *>(QStringLiteral("idf-fn-tablo"));
        QCOMPARE(tablo->tabloModeli()->veriSatiriSayisi(), bugun.daysInMonth());

        DemoOturumu izleyici{DemoOturumu::ogleAyarlari()};
        QVERIFY(izleyici.kur(kIzleyici));
        IdefixFinansDenetleyici red(izleyici.k(), bugun);
        QVERIFY(bekle(red.yukle()));
        QCOMPARE(red.hata().value_or(QString()), QStringLiteral("Bu işlem için yetkiniz yok."));
    }

    // The order viewer reads without writing: the page says so and every write is refused.
    void izleyici_data() {
        QTest::addColumn<QString>("yol");
        for (const char *y :
             {"/kanal-idefix/urun/esle", "/kanal-idefix/urun/esleme-kaldir",
              "/kanal-idefix/urun/eslesme-karari", "/kanal-idefix/urun/satis", "/kanal-idefix/urun/fiyat",
              "/kanal-idefix/stok/ayar", "/kanal-idefix/urun/senkron"})
            QTest::newRow(y) << QString::fromLatin1(y);
    }
    void izleyici() {
        QFETCH(QString, yol);
        Ortam o;
        QVERIFY(o.kur(kIzleyici));
        QVERIFY(!o.u->yazabilir());
        IdfYazim y;
        y.yol = yol;
        const std::optional<KanalYazimSonucu> r = bekle(o.u->yaz(y));
        QCOMPARE(r->sonuc, KanalSonuc::hata);
        QCOMPARE(r->metin, QStringLiteral("Bu işlem için yetkiniz yok."));
    }
};

} // namespace tst_idefix_urun_demo

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_idefix_urun_demo::TstIdefixUrunDemo)
#include "tst_idefix_urun_demo.moc"
