// The catalogue picker on the scripted server: the first search on opening, one search after the
// typing pause (the pause ended by hand), Enter at once, a source switched mid-search showing only
// the later answer, a failure before and after a result, the adds (one per click while running,
// "Tekrar" after, a refused add left as it was, the same id from two sources apart), the row's
// button and the notes in the window; then the grid's catalogue: each pick one line (a stock card
// without a price), the focus back, nothing on a locked quote.
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/teklif/editor/tkl_editor_denetcisi.h"
#include "app/ekranlar/teklif/izgara/teklif_kalem_izgarasi.h"
#include "app/ekranlar/teklif/izgara/tkl_izgara_yapistirma.h"
#include "app/ekranlar/teklif/izgara/tkl_katalog_penceresi.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/ekranlar/teklif/tkl_anahtar_defteri.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

#include <qcoro/qcorotimer.h>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_teklif_katalog_ekrani {

namespace {

const QString kApi = QStringLiteral("/api/mobile");
const QString kAra = kApi + QStringLiteral("/teklif/katalog/ara");

// The answer names its query and source in the first item's name, so a test sees which search a
// shown list came from.
Yanit aramaYaniti(const AlinanIstek &i) {
    const QUrlQuery &q = i.sorgu;
    const QString metin = q.queryItemValue(QStringLiteral("q")),
                  kaynak = q.queryItemValue(QStringLiteral("kaynak"));
    if (metin == u"bozuk")
        return Yanit::json(500, Json::parse(R"({"success":false,"message":"Arama yapılamadı."})"));
    if (metin == u"yok")
        return Yanit::json(200, Json::parse(R"({"success":true,"data":{"items":[]}})"));
    Json ogeler = Json::array();
    ogeler.push_back(
        {{"id", 5}, {"kaynak", "katalog"}, {"ad", (kaynak + u':' + metin).toStdString()}, {"fiyat", 10}});
    ogeler.push_back({{"id", 5}, {"kaynak", "stok"}, {"ad", "Kablo"}, {"alis", 0}, {"stok", 3}});
    Json zarf{{"success", true},
              {"data", {{"items", ogeler}, {"meta", {{"kesildi", {{"katalog", false}, {"stok", true}}}}}}}};
    const int gecikme = kaynak == u"hepsi" && metin == u"yavas" ? 400 : 0;
    return Yanit::json(200, zarf).gecikmeli(gecikme);
}

struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    YetkiReddi &ret = auth.kapsayici.koy(std::make_unique<YetkiReddi>());
    TeklifIstemci istemci{auth.kapsayici};
    QStringList secilenler;
    bool secimCevabi = true;
    int secimSuresiMs = 0;

    Ortam() { sunucu.isle("GET", kAra, aramaYaniti); }

    TklKatalogDurumu::Arama arama() {
        return [this](QString q, QString k) {
            return istemci.katalogAra(std::move(q), std::move(k));
        };
    }
    static QCoro::Task<bool> secimGorevi(Ortam *o, TeklifKatalogOgesi oge) {
        o->secilenler << oge.anahtar();
        if (o->secimSuresiMs > 0) {
            QTimer t;
            t.setSingleShot(true);
            t.start(o->secimSuresiMs);
            co_await t;
        }
        co_return o->secimCevabi;
    }
    TklKatalogDurumu::Secim secim() {
        return [this](TeklifKatalogOgesi oge) {
            return secimGorevi(this, std::move(oge));
        };
    }
    QStringList aramalar() const {
        QStringList l;
        for (const AlinanIstek &i : sunucu.istekler("GET", kAra)) {
            const QUrlQuery &q = i.sorgu;
            l << q.queryItemValue(QStringLiteral("q")) + u'|' + q.queryItemValue(QStringLiteral("kaynak"));
        }
        return l;
    }
    static QString ilkAd(const TklKatalogDurumu &d) {
        return d.sonuc() && !d.sonuc()->ogeler.isEmpty() ? d.sonuc()->ogeler.constFirst().ad : QString();
    }
};

Json belgeYaniti(bool kilit) {
    Json j = Json::parse(R"({"success":true,"data":{"belge":{"id":5,"teklif_no":"T-5"},"kalemler":[
        {"id":11,"sira":1,"kalem_tipi":"urun","urun_adi":"Vida","miktar":2,"fiyat":10,"para_birimi":"EUR"}],
        "hesap":{"para":{"EUR":{"toplam":24}}}}})");
    if (kilit)
        j["data"]["belge"]["kilit"] = true;
    return j;
}

} // namespace

class TstTeklifKatalogEkrani : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Opening searches once with the empty text over every source; typing waits for the pause
    // and sends once; Enter sends at once.
    void aramaZamanlamasi() {
        Ortam o;
        TklKatalogPenceresi p(o.arama(), o.secim());
        p.resize(720, 560);
        p.show();
        QVERIFY(kosulBekle([&] { return o.ilkAd(p.durum()) == u"hepsi:"; }, 3000));
        QCOMPARE(o.aramalar(), QStringList{QStringLiteral("|hepsi")});
        QVERIFY(p.arama()->hasFocus() || !p.isActiveWindow());

        QTest::keyClicks(p.arama(), QStringLiteral("vida "));
        QCoreApplication::processEvents();
        QCOMPARE(o.aramalar().size(), 1);
        QVERIFY(p.durum().zamanlayici()->isActive());
        QCOMPARE(p.durum().zamanlayici()->interval(), 300);
        p.durum().beklemeBitti();
        QVERIFY(kosulBekle([&] { return o.ilkAd(p.durum()) == u"hepsi:vida"; }, 3000));
        QCOMPARE(o.aramalar(), (QStringList{QStringLiteral("|hepsi"), QStringLiteral("vida|hepsi")}));

        QTest::keyClicks(p.arama(), QStringLiteral("x"));
        QTest::keyClick(p.arama(), Qt::Key_Return);
        QVERIFY(kosulBekle([&] { return o.ilkAd(p.durum()) == u"hepsi:vida x"; }, 3000));
        QCOMPARE(o.aramalar().size(), 3);
    }

    // "Stok" chosen while a slow search over every source runs: only the later answer shows, also
    // after the earlier one arrives.
    void kaynakDegisimi() {
        Ortam o;
        TklKatalogDurumu d(o.arama(), o.secim());
        d._yazildi(QStringLiteral("yavas"));
        d.zamanlayici()->stop(); // only the searches below
        d.hemenAra();
        QVERIFY(kosulBekle([&] { return o.aramalar().size() == 1; }, 3000));
        d.kaynakSec(QStringLiteral("stok"));
        QVERIFY(kosulBekle([&] { return o.ilkAd(d) == u"stok:yavas"; }, 3000));
        QTest::qWait(600); // the slow answer has come and gone
        QCOMPARE(o.ilkAd(d), QStringLiteral("stok:yavas"));
        QVERIFY(!d.yukleniyor());
        QCOMPARE(d.istekSayaci(), 2);
    }

    // A failure before any result shows the module's text in red; after a result the old list
    // stays and the window still shows it.
    void hatalar() {
        Ortam o;
        TklKatalogPenceresi p(o.arama(), o.secim());
        p.durum()._yazildi(QStringLiteral("bozuk"));
        p.show();
        QVERIFY(kosulBekle([&] { return p.durum().yuklemeHatasi() != nullptr; }, 3000));
        auto *hata = p.findChild<QLabel *>(QStringLiteral("tk-katalog-hata"));
        auto *govde = p.findChild<QStackedWidget *>();
        QVERIFY(hata && govde);
        QCOMPARE(govde->currentWidget(), hata);
        QVERIFY(hata->text().contains(QStringLiteral("Arama yapılamadı.")));
        QCOMPARE(hata->textFormat(), Qt::PlainText);

        p.durum()._yazildi(QStringLiteral("iyi"));
        p.durum().hemenAra();
        QVERIFY(kosulBekle([&] { return o.ilkAd(p.durum()) == u"hepsi:iyi"; }, 3000));
        QCOMPARE(govde->currentWidget(), p.liste());
        QCOMPARE(p.liste()->model()->rowCount(), 2);
        auto *notu = p.findChild<QLabel *>(QStringLiteral("tk-katalog-not"));
        QVERIFY(notu && notu->isVisible());
        QCOMPARE(notu->text(), QStringLiteral("Sonuçlar kısaltıldı; aramayı daraltın."));

        p.durum()._yazildi(QStringLiteral("bozuk"));
        p.durum().hemenAra();
        QVERIFY(kosulBekle([&] { return p.durum().yuklemeHatasi() != nullptr && !p.durum().yukleniyor(); },
                           3000));
        QCOMPARE(o.ilkAd(p.durum()), QStringLiteral("hepsi:iyi"));
        QCOMPARE(govde->currentWidget(), p.liste());

        p.durum()._yazildi(QStringLiteral("yok"));
        p.durum().hemenAra();
        QVERIFY(kosulBekle([&] { return p.durum().sonuc() && p.durum().sonuc()->ogeler.isEmpty(); }, 3000));
        QVERIFY(govde->currentWidget()->findChild<QLabel *>(QStringLiteral("tk-katalog-sonuc-yok")));
    }

    // One add per click while it runs; "Tekrar" afterwards adds again; a refused add leaves the
    // item as it was; the same id from the catalogue and the stock are two items.
    void ekleme() {
        Ortam o;
        o.secimSuresiMs = 80;
        TklKatalogDurumu d(o.arama(), o.secim());
        TeklifKatalogOgesi katalog;
        katalog.id = 5;
        TeklifKatalogOgesi stok = katalog;
        stok.kaynak = QStringLiteral("stok");
        QCoro::Task<> a = d._ekle(katalog);
        QCoro::Task<> b = d._ekle(katalog);
        QCoro::Task<> c = d._ekle(stok);
        QVERIFY(d.ekleniyor(katalog) && d.ekleniyor(stok));
        QVERIFY(bekle(std::move(a)));
        QVERIFY(bekle(std::move(b)));
        QVERIFY(bekle(std::move(c)));
        QCOMPARE(o.secilenler, (QStringList{QStringLiteral("katalog:5"), QStringLiteral("stok:5")}));
        QVERIFY(d.eklendi(katalog) && !d.ekleniyor(katalog));
        QVERIFY(bekle(d._ekle(katalog)));
        QCOMPARE(o.secilenler.size(), 3);

        o.secimCevabi = false;
        TeklifKatalogOgesi baska = katalog;
        baska.id = 6;
        QVERIFY(bekle(d._ekle(baska)));
        QVERIFY(!d.eklendi(baska) && !d.ekleniyor(baska));
    }

    // The row's button in the window is the add; a closed window's late add changes nothing.
    void satirDugmesi() {
        Ortam o;
        o.secimSuresiMs = 50;
        auto p = std::make_unique<TklKatalogPenceresi>(o.arama(), o.secim());
        p->resize(720, 560);
        p->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.get()));
        QVERIFY(kosulBekle([&] { return p->liste()->model()->rowCount() == 2; }, 3000));
        QCoreApplication::processEvents();
        const QRect dugme = p->dugmeAlani(1);
        QVERIFY(dugme.isValid() && p->liste()->viewport()->rect().contains(dugme));
        QTest::mouseClick(p->liste()->viewport(), Qt::LeftButton, {}, dugme.center());
        QCOMPARE(o.secilenler, QStringList{QStringLiteral("stok:5")});
        QVERIFY(p->durum().ekleniyor(p->durum().sonuc()->ogeler[1]));
        p.reset();
        QTest::qWait(100);
        QCOMPARE(o.secilenler.size(), 1);
    }

    // The grid's catalogue: each pick is one new line through the controller (a stock card sends
    // no price and its cost), the grid has the focus after the picker; a locked quote opens none.
    void izgaradan() {
        for (const bool kilit : {false, true}) {
            Ortam o;
            o.sunucu.jsonYanitla("GET", kApi + QStringLiteral("/teklif/belgeler/5"), 200, belgeYaniti(kilit));
            qint64 sonId = 100;
            o.sunucu.isle("POST", kApi + QStringLiteral("/teklif/belgeler/5/kalemler"),
                          [&sonId](const AlinanIstek &i) {
                              Json k = i.json();
                              k["id"] = ++sonId;
                              return Yanit::json(
                                  200, Json{{"success", true},
                                            {"data", {{"kalem", k}, {"hesap", {{"para", Json::object()}}}}}});
                          });
            TklAnahtarDefteri defter{&tklAnahtarUret};
            TklDenetciSahibi denetci;
            denetci.reset(new TeklifEditorDenetcisi(&defter, 5, o.istemci));
            QVERIFY(bekle(denetci->yukle()));
            TeklifKalemIzgarasi izgara(denetci.get());
            int acilan = 0;
            QList<bool> sonuclar;
            TklYapistirmaSorulari s;
            s.katalog = [&](QWidget *, TklKatalogDurumu::Arama arama,
                            TklKatalogDurumu::Secim secim) -> QCoro::Task<> {
                ++acilan;
                return katalogSecimleri(std::move(arama), std::move(secim), &sonuclar);
            };
            izgara.yapistirmaSorulariAyarla(std::move(s));
            izgara.resize(1200, 400);
            izgara.show();
            QVERIFY(QTest::qWaitForWindowExposed(&izgara));
            QLineEdit baska;
            baska.show();
            baska.setFocus();
            izgara.setFocus();
            QTest::keyClick(&izgara, Qt::Key_Insert);
            if (kilit) {
                QCOMPARE(acilan, 0);
                continue;
            }
            QVERIFY(kosulBekle([&] { return sonuclar.size() == 2; }, 5000));
            QCOMPARE(acilan, 1);
            QCOMPARE(sonuclar, (QList<bool>{true, true}));
            const QList<AlinanIstek> yazmalar =
                o.sunucu.istekler("POST", kApi + QStringLiteral("/teklif/belgeler/5/kalemler"));
            QCOMPARE(yazmalar.size(), 2);
            const Json katalog = yazmalar[0].json(), stok = yazmalar[1].json();
            QCOMPARE(katalog.value("urun_adi", ""), std::string("hepsi:"));
            QCOMPARE(katalog.value("fiyat", 0.0), 10.0);
            QCOMPARE(stok.value("urun_adi", ""), std::string("Kablo"));
            QVERIFY(!stok.contains("fiyat"));
            QCOMPARE(stok.value("urun_kaynak", ""), std::string("stok"));
            QVERIFY(izgara.hasFocus() || !izgara.isActiveWindow());
        }
    }

private:
    // The picker as a user would use it: the first answer's two items picked, one after the other.
    static QCoro::Task<> katalogSecimleri(TklKatalogDurumu::Arama arama, TklKatalogDurumu::Secim secim,
                                          QList<bool> *sonuclar) {
        const TeklifKatalogSonucu s = co_await arama(QString(), QStringLiteral("hepsi"));
        for (const TeklifKatalogOgesi &o : s.ogeler) {
            const bool tamam = co_await secim(o);
            sonuclar->append(tamam);
        }
    }
};

} // namespace tst_teklif_katalog_ekrani

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_teklif_katalog_ekrani::TstTeklifKatalogEkrani)
#include "tst_teklif_katalog_ekrani.moc"
