// The templates screen: the controls a card offers by its kind and the user's right, the template
// window's checks and bodies, a design added after a lost answer pressed again under the same
// request id, a design refused while the list is stale, a failed copy; then the stand-in's
// templates: a design added becomes a company template the editor's picker offers.
#include "app/ekranlar/teklif/ek/sablon_ekrani.h"
#include "app/ekranlar/teklif/ek/sablon_penceresi.h"
#include "app/ekranlar/teklif/ek/sz_akis.h"
#include "app/ekranlar/teklif/ek/tkl_gonderim_gecmisi.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/kit/dpx_girdi.h"
#include "app/tarvix_shared/core/json.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/tiklama.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_teklif_sablon {

namespace {

const QString kApi = QStringLiteral("/api/mobile");
// Takes the part after the module's path, with its leading slash.
QString yol(const char *y) {
    return kApi + QStringLiteral("/teklif-ek/sablon") + QLatin1String(y);
}

// Four cards, one for each case: 5 is active and the default, 6 is archived and of a type missing
// from "turler", 7 is active but not the default, and the last is a ready-made design, known by id
// 0 and its "kod". duzenler replaces the edit right, on which most controls depend.
Json liste(bool duzenler) {
    Json v = Json::parse(R"({
      "kartlar": [
        {"id": 5, "aktif": 1, "varsayilan": 1, "belge_turu": "urun_teklifi", "tur_etiket": "Ürün Teklifi",
         "ad": "Klasik", "kullanim_sayisi": 3, "version_no": 2, "guncelleme": "2026-03-01 10:00:00"},
        {"id": 6, "aktif": 0, "varsayilan": 0, "belge_turu": "garip", "tur_etiket": "Garip", "ad": "Eski"},
        {"id": 7, "aktif": 1, "varsayilan": 0, "belge_turu": "sozlesme", "tur_etiket": "Sözleşme", "ad": "Söz"},
        {"id": 0, "kod": "minimal", "aktif": 1, "belge_turu": "urun_teklifi", "tur_etiket": "Ürün Teklifi",
         "ad": "Minimal", "aciklama": "Hazır"}],
      "turler": [{"kod": "urun_teklifi", "etiket": "Ürün Teklifi"}],
      "hazirlar": [{"kod": "minimal", "ad": "Minimal", "tur_etiket": "Ürün Teklifi"}],
      "izinler": {"edit": true}})");
    v["izinler"]["edit"] = duzenler;
    return v;
}

// Wraps data in the server's success envelope.
Json zarf(Json veri, const char *mesaj = "Tamam.") {
    return Json{{"success", true}, {"message", mesaj}, {"data", std::move(veri)}};
}

// The container's SzSorular is replaced by callbacks that note what would have been asked, shown
// or opened, so no dialog blocks a test. They hold this object's address, so screens built on it
// must be destroyed first; declaring them after it ensures that.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    QStringList olaylar;
    QStringList acilanlar;

    Ortam() {
        SzSorular &s = auth.kapsayici.koy(std::make_unique<SzSorular>());
        // Every question is answered with yes, and at once, as the coroutine awaits nothing.
        s.onay = [](QWidget *, QString, QString, QString, QStringList, bool) -> QCoro::Task<bool> {
            co_return true;
        };
        // Title and detail are joined with "|"; the tests compare or filter entries in exactly
        // this form.
        s.hata = [this](QWidget *, QString baslik, QString detay) -> QCoro::Task<> {
            olaylar << QStringLiteral("hata:") + baslik + u'|' + detay;
            co_return;
        };
        s.bildirim = [this](QWidget *, QString m) {
            olaylar << QStringLiteral("bildirim:") + m;
        };
        s.git = [this](QString r) {
            olaylar << QStringLiteral("git:") + r;
        };
        // Opened pages have a list of their own, so they can be checked without sorting them out
        // of the messages.
        s.siteyiAc = [this](QString y) {
            acilanlar << y;
        };
    }
    Kapsayici &k() { return auth.kapsayici; }
};

// Waits until there is data and neither a load nor an action is running. Old data alone satisfies
// the first condition, so this says nothing about whether the last reload succeeded. False after
// five seconds.
bool hazir(TeklifSablonEkrani &e) {
    return QTest::qWaitFor([&] { return e.akis()->veri() && !e.akis()->yukleniyor() && !e.akis()->mesgul(); },
                           5000);
}

bool var(QWidget *w, const QString &ad) {
    return w->findChild<QWidget *>(ad) != nullptr;
}

} // namespace

class TstTeklifSablon : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The controls of each card by its kind and the right.
    void kartDenetimleri_data() {
        QTest::addColumn<bool>("duzenler");
        // A control's name is a prefix plus this key: the id for a company template, the code for
        // a ready-made design, whose id is 0.
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<QStringList>("olan");
        QTest::addColumn<QStringList>("olmayan");
        const QStringList hepsi{"sbl-oniz-",  "sbl-ekle-",  "sbl-studyo-", "sbl-varsayilan-",
                                "sbl-bilgi-", "sbl-kopya-", "sbl-durum-"};
        // Without the right the preview is what remains; the same card gets its other controls in
        // the next row.
        QTest::newRow("hak yok") << false << "5" << QStringList{"sbl-oniz-"}
                                 << QStringList{"sbl-studyo-", "sbl-bilgi-", "sbl-kopya-", "sbl-durum-"};
        // The default card isn't offered to become the default again, and a company template has
        // nothing to add to the company.
        QTest::newRow("varsayılan") << true << "5"
                                    << QStringList{"sbl-oniz-", "sbl-studyo-", "sbl-bilgi-", "sbl-kopya-",
                                                   "sbl-durum-"}
                                    << QStringList{"sbl-varsayilan-", "sbl-ekle-"};
        // An archived template can be restored or copied but not made the default.
        QTest::newRow("arşivli") << true << "6" << QStringList{"sbl-durum-", "sbl-kopya-"}
                                 << QStringList{"sbl-varsayilan-"};
        QTest::newRow("etkin") << true << "7" << QStringList{"sbl-varsayilan-"} << QStringList{"sbl-ekle-"};
        // A ready-made design is not the company's yet, so it can be previewed, added or taken to
        // the studio, but not copied, archived or made the default.
        QTest::newRow("hazır tasarım")
            << true << "minimal" << QStringList{"sbl-oniz-", "sbl-ekle-", "sbl-studyo-"}
            << QStringList{"sbl-kopya-", "sbl-durum-", "sbl-varsayilan-", "sbl-bilgi-"};
    }
    void kartDenetimleri() {
        QFETCH(bool, duzenler);
        QFETCH(QString, anahtar);
        QFETCH(QStringList, olan);
        QFETCH(QStringList, olmayan);
        Ortam o;
        o.sunucu.jsonYanitla("GET", yol("/liste"), 200, zarf(liste(duzenler)));
        TeklifSablonEkrani e(o.k());
        QVERIFY(hazir(e));
        QCOMPARE(var(&e, QStringLiteral("sbl-yeni")), duzenler);
        // The card itself is checked first, since with no card every "must be missing" check below
        // would pass.
        QVERIFY(var(&e, QStringLiteral("sbl-kart-") + anahtar));
        for (const QString &a : olan)
            QVERIFY2(var(&e, a + anahtar), qPrintable(a));
        for (const QString &a : olmayan)
            QVERIFY2(!var(&e, a + anahtar), qPrintable(a));
        // A type without a colour of its own gets this grey.
        QCOMPARE(TeklifSablonEkrani::turRengi(QStringLiteral("garip")), QRgb(0xFF6B7280));
    }

    void pencereDenetimi_data() {
        QTest::addColumn<int>("ad");
        QTest::addColumn<int>("aciklama");
        // An empty reason means the input is accepted.
        QTest::addColumn<QString>("neden");
        QTest::newRow("boş ad") << 0 << 0 << "Şablon adı gerekli.";
        // Both texts are exactly at their limits, which still count as allowed; one more character
        // in either gives the reasons in the next two rows.
        QTest::newRow("150") << 150 << 500 << "";
        QTest::newRow("151") << 151 << 0 << "Şablon adı en çok 150 karakter olabilir.";
        QTest::newRow("501") << 3 << 501 << "Açıklama en çok 500 karakter olabilir.";
    }
    void pencereDenetimi() {
        QFETCH(int, ad);
        QFETCH(int, aciklama);
        QTEST(TklSablonPenceresi::denetle(QString(ad, u'a'), QString(aciklama, u'b')), "neden");
    }

    // The bodies: a new template without types or designs is a product quote with no design; an
    // edited template whose type the list lacks keeps it.
    void pencereGovdeleri() {
        Ortam o;
        SzSorular &s = szSorular(o.k());
        // The window needs a save callback, but nothing is saved here: the test reads govde()
        // directly.
        const TklSablonPenceresi::Kaydet kaydet = [](Json) -> QCoro::Task<QString> {
            co_return QString();
        };
        // nullopt means a new template, and the two empty lists stand for the types and the
        // designs.
        TklSablonPenceresi yeni(s, std::nullopt, {}, {}, kaydet);
        yeni.adGirdisi()->setMetin(QStringLiteral("  Yeni  "));
        // The name is trimmed, and neither an id nor a source design is in the body.
        QCOMPARE(yeni.govde(), (Json{{"ad", "Yeni"}, {"aciklama", ""}, {"belge_turu", "urun_teklifi"}}));
        const Json kart = Json::parse(R"({"id": 6, "ad": "Eski", "belge_turu": "garip", "tur_etiket": "Garip",
                                           "aktif": 0})");
        // The list passed in knows just "urun_teklifi". Choosing from it alone would silently turn
        // this "garip" template into a product quote on the next save.
        TklSablonPenceresi eski(s, kart, azL(azAlan(liste(true), "turler")), {}, kaydet);
        QCOMPARE(eski.govde(), (Json{{"id", 6}, {"ad", "Eski"}, {"aciklama", ""}, {"belge_turu", "garip"}}));
        QVERIFY(var(&eski, QStringLiteral("sbl-arsiv-notu")));
        // The card has no description and the body has an empty one; that difference must not
        // count as an edit, or closing an untouched window would ask about changes.
        QVERIFY(!eski.kirli());
    }

    // A design added, the answer lost: the second press goes under the same request id and the
    // server's one template is the result; after a failed reload nothing is sent.
    void tasarimEkleme() {
        Ortam o;
        o.sunucu.jsonYanitla("GET", yol("/liste"), 200, zarf(liste(true)));
        // The first connection is dropped without an answer, so the client can't know whether the
        // template was created. The second answer reports the existing template 91 and marks it as
        // a repeat.
        o.sunucu.yanitla(
            "POST", yol("/kaydet"),
            QList<Yanit>{Yanit::dusur(), Yanit::json(200, zarf({{"id", 91}, {"tekrar", true}}))});
        TeklifSablonEkrani e(o.k());
        QVERIFY(hazir(e));
        // A copy of the ready-made card, so the same design can be pressed again after the list
        // has been reloaded.
        const Json kart = azL(azAlan(*e.akis()->veri(), "kartlar")).at(3);
        bekle(e.firmayaEkle(kart, true));
        // Waits until the failed attempt is fully over; the next press needs a screen that is
        // neither loading nor busy.
        QVERIFY(hazir(e));
        QVERIFY(o.acilanlar.isEmpty());
        bekle(e.firmayaEkle(kart, true));
        QVERIFY(hazir(e));
        const QList<AlinanIstek> i = o.sunucu.istekler("POST", yol("/kaydet"));
        QCOMPARE(i.size(), 2);
        // Checked before the comparison, because two missing headers would be equal as well.
        QVERIFY(!i.at(0).baslik("X-Istek-Kimligi").isEmpty());
        QCOMPARE(i.at(0).baslik("X-Istek-Kimligi"), i.at(1).baslik("X-Istek-Kimligi"));
        QCOMPARE(i.at(1).json()["kaynak_kod"], "minimal");
        // A single opening, from the second press, with the id the server gave; the lost answer
        // opened nothing.
        QCOMPARE(o.acilanlar, QStringList{QStringLiteral("/teklif/tasarim?sablon=91")});

        o.sunucu.zarfYanitla("GET", yol("/liste"), 400, false, QStringLiteral("Okunamadı."));
        e.akis()->yenile();
        // Waits for the error itself: the old cards stay after a failed load, so hazir() could not
        // tell it from a good one.
        QVERIFY(QTest::qWaitFor([&] { return e.akis()->hataMetni().has_value() && !e.akis()->yukleniyor(); },
                                5000));
        // Drops the messages of the earlier presses, so the comparison below sees those of this
        // press alone.
        o.olaylar.clear();
        bekle(e.firmayaEkle(kart, false));
        QCOMPARE(o.olaylar,
                 QStringList{QStringLiteral(
                     "hata:Liste güncel değil|Önce listeyi yenileyin; şablon zaten eklenmiş olabilir.")});
        // Still the two earlier requests: the press was stopped before anything was sent, since a
        // stale list can't show whether the design has already been added.
        QCOMPARE(o.sunucu.istekler("POST", yol("/kaydet")).size(), 2);
    }

    // A failed copy shows "İşlem yapılamadı" and the cards stay.
    void basarisizKopya() {
        Ortam o;
        o.sunucu.jsonYanitla("GET", yol("/liste"), 200, zarf(liste(true)));
        o.sunucu.zarfYanitla("POST", yol("/kopyala"), 422, false, QStringLiteral("Kopyalanamaz."));
        TeklifSablonEkrani e(o.k());
        QVERIFY(hazir(e));
        bekle(e.kopyala(azL(azAlan(*e.akis()->veri(), "kartlar")).at(0)));
        QVERIFY(hazir(e));
        // Exactly one error message, so the failure is neither swallowed nor reported twice.
        QVERIFY(o.olaylar.filter(QStringLiteral("hata:İşlem yapılamadı")).size() == 1);
        QVERIFY(var(&e, QStringLiteral("sbl-kart-5")));
        // The copy is requested by id alone; nothing of the card's contents goes with it.
        QCOMPARE(o.sunucu.istekler("POST", yol("/kopyala")).at(0).json(),
                 (nlohmann::ordered_json{{"id", 5}}));
    }

    // The stand-in: a design added is a company template, offered by the editor's picker, and no
    // longer a ready-made card; its preview is a PDF.
    void demoSablonlari() {
        DemoOturumu d;
        QVERIFY(d.kur(1));
        Kapsayici &k = *d.oturum;
        SzSorular &s = szSorular(k);
        QStringList acilan;
        s.siteyiAc = [&acilan](QString y) {
            acilan << y;
        };
        // Notices are swallowed here, since the result is read from the list itself.
        s.bildirim = [](QWidget *, QString) {
        };
        TeklifSablonEkrani e(k);
        QVERIFY(hazir(e));
        const QList<Json> kartlar = azL(azAlan(*e.akis()->veri(), "kartlar"));
        QVERIFY(kartlar.size() >= 18);
        Json tasarim;
        // Searched by code, because the place of a design in this list is not fixed as it is in
        // liste().
        for (const Json &c : kartlar)
            if (azS(azAlan(c, "kod")) == u"minimal")
                tasarim = c;
        // A default Json is null, so this fails if no card had the code.
        QVERIFY(tasarim.is_object());
        bekle(e.firmayaEkle(tasarim, false));
        QVERIFY(hazir(e));
        // The two flags look at both sides of the change: a card with a real id and the design's
        // name must have appeared, and the card with the code must be gone.
        bool eklendi = false, hazirKaldi = false;
        for (const Json &c : azL(azAlan(*e.akis()->veri(), "kartlar"))) {
            eklendi = eklendi || (azI(azAlan(c, "id")) > 0 && azS(azAlan(c, "ad")) == u"Minimal");
            hazirKaldi = hazirKaldi || azS(azAlan(c, "kod")) == u"minimal";
        }
        QVERIFY(eklendi);
        QVERIFY(!hazirKaldi);
        TeklifIstemci &c = teklifIstemciProvider(k);
        const TklGonderimSayfasi gecmis = bekle(tklGonderimGecmisi(c, 1));
        // Makes sure there is a first record before its document is read below.
        QVERIFY(!gecmis.kayitlar.isEmpty());
        const Json belge = bekle(
            c.getir(QStringLiteral("/teklif/belgeler/") + QString::number(gecmis.kayitlar.first().belgeId)));
        // dump() without an indent writes no spaces, so this search text must have none around the
        // colon.
        QVERIFY(QString::fromStdString(belge.dump()).contains(QStringLiteral("\"baslik\":\"Minimal\"")));
        // The ampersand and the spaces test the encoding of the query: sent as it is, the "&"
        // would end the value after "karma".
        const TeklifIstemci::Sorgu sorgu{{QStringLiteral("kod"), QStringLiteral("karma & ek")}};
        const QByteArray pdf = bekle(c.pdfGetir(QStringLiteral("/teklif-ek/sablon/onizleme-pdf"), {}, sorgu));
        QVERIFY(pdf.startsWith("%PDF"));
    }
};

} // namespace tst_teklif_sablon

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_teklif_sablon::TstTeklifSablon)
#include "tst_teklif_sablon.moc"
