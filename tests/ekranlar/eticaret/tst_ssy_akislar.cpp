// Stock synchronisation against the scripted server: the client's form bodies and time limits,
// and the screen's controller with recorded dialogs: the quick entry's reading (a dotted decimal
// price is sent as typed), a lost answer kept open under its id, the suggestions saved one after
// another with their counts, a synchronisation run and its report, the matrix filters and pages.
#include "app/ekranlar/eticaret/et_hata.h"
#include "app/ekranlar/eticaret/site_siparis_istemci.h"
#include "app/ekranlar/eticaret/ssy_denetleyici.h"
#include "app/ekranlar/eticaret/ssy_veri.h"
#include "app/ekranlar/ortak/modul_hatasi.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"

#include <QUrlQuery>
#include <QtTest>

// The data table of pencereler carries this type as a column, and QTest stores column values
// through the meta-type system. The macro specialises a Qt template, so it stands at global scope,
// ahead of the test's namespace.
Q_DECLARE_METATYPE(std::optional<tarvix::SsyGonderimSonucu>)

using namespace tarvix;
using namespace tarvix::test;

namespace tst_ssy_akislar {

namespace {

// Prefix of the paths the tests script and look up. The same value goes into the server address
// handed to the sign-in setup, so both sides have to agree on it.
const QString kApi = QStringLiteral("/api/mobile");

// One column per marketplace; n warehouse products, the first mapped on Trendyol.
Json belge(int n, bool hepsiburada = true) {
    Json b{{"marketplaces",
            Json::array({{{"id", 1}, {"code", "trendyol"}, {"name", "Trendyol"}, {"sort_order", 1}}})},
           {"warehouse_products", Json::array()},
           {"marketplace_products", Json::array()},
           {"mappings", Json::array()}};
    // Without Hepsiburada the document has a single column; filtreler reloads such a state to make
    // a selected marketplace disappear.
    if (hepsiburada)
        b["marketplaces"].push_back(
            {{"id", 2}, {"code", "hepsiburada"}, {"name", "Hepsiburada"}, {"sort_order", 2}});
    // Ids run from 1 to n in list order, so product i sits at index i - 1. Products 2 and 3 carry
    // the dotted and dotless Turkish letters that the search test looks for; product 2 is the one
    // not named "Ürün".
    for (int i = 1; i <= n; ++i)
        b["warehouse_products"].push_back({{"id", i},
                                           {"name", i == 2 ? "İnce Kılıf" : "Ürün " + std::to_string(i)},
                                           {"warehouse_info", i == 3 ? "Raf IŞIK-4" : ""},
                                           {"stock_qty", 5}});
    // Mapping 7 puts product 1 in the Trendyol cell under T1; the read-back and removal tests work
    // on this cell.
    b["mappings"].push_back(
        {{"id", 7}, {"marketplace_id", 1}, {"warehouse_product_id", 1}, {"external_product_id", "T1"}});
    // Added whatever n and hepsiburada are: with n below 4 its product is not in the list, and
    // without Hepsiburada its column is not either. From n = 4 on, two products count as mapped.
    b["mappings"].push_back(
        {{"id", 8}, {"marketplace_id", 2}, {"warehouse_product_id", 4}, {"external_product_id", "H4"}});
    return b;
}

// Both ends of the fake dialogs. The lists record what the controller showed; cevap, onay,
// esleSonucu and gonderSonucu are the replies a test sets before it calls the controller. They are
// read when a dialog opens, so they can be changed between two calls.
struct Kayit {
    QStringList sorular, onaylar, hatalar;
    // Message, detail line and whether it was shown as an error, in the order shown.
    QList<std::tuple<QString, QString, bool>> bildirimler;
    // Empty stands for a question the user cancelled, which is also what a test gets if it sets
    // nothing.
    std::optional<QString> cevap;
    bool onay = true;
    std::optional<QString> esleSonucu;
    std::optional<SsyGonderimSonucu> gonderSonucu;
    // The match window is recorded as "product → marketplace", the send window as its platform
    // code alone.
    QStringList pencereler;
};

QCoro::Task<std::optional<QString>> cevapla(std::optional<QString> c) {
    co_return c;
}
QCoro::Task<bool> onayla(bool b) {
    co_return b;
}
QCoro::Task<> bos() {
    co_return;
}
QCoro::Task<std::optional<SsyGonderimSonucu>> gonderildi(std::optional<SsyGonderimSonucu> s) {
    co_return s;
}

// One signed-in user against one scripted server. Member order matters: the server exists before
// auth asks for its address, and on the way out the controller goes first, before the record, the
// state and the container that it and its dialogs refer to. The lambdas hold this, so an Ortam has
// to stay where it was built.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    YetkiReddi &ret = auth.kapsayici.koy(std::make_unique<YetkiReddi>());
    // What the server holds. It is serialised anew for each read, so a test changes it and then
    // reloads to play a change made on the server. Changes made before denetleyici() is called are
    // in the first state.
    Json durum = belge(3);
    Kayit k;
    std::unique_ptr<SsyDenetleyici> d;

    AuthNotifier &giris = auth.notifier();

    // Signed in: the writes keep their attempts in the user's pending file.
    Ortam() {
        // Captures this and not a copy of durum; with a copy, later edits to the document would
        // not show in the reads.
        sunucu.isle("GET", yol("/eticaret/ssy"), [this](const AlinanIstek &) {
            return Yanit::json(200, Json{{"success", true}, {"data", durum}});
        });
        // Has to be scripted before the login below, which is sent from this same constructor.
        sunucu.yanitla(
            "POST", yol("/auth/login"),
            Yanit::zarf(200, true, QString(),
                        Json{{"token", "tok-1"},
                             {"user",
                              {{"id", 5},
                               {"company_id", 1},
                               {"email", "e@tarvix.local"},
                               {"name", "E"},
                               {"access",
                                {{"version", 2},
                                 {"permissions", Json::array({"ecommerce.view", "ecommerce.edit"})}}}}}}));
        bekle(giris.login(QStringLiteral("e@tarvix.local"), QStringLiteral("123456")));
    }
    // Counts requests below "/eticaret/ssy/". The closing slash leaves out the state read, whose
    // path ends at "ssy", and the login, so what remains are the write endpoints.
    int yazilar() const {
        int n = 0;
        for (const AlinanIstek &i : sunucu.istekler())
            n += i.yol.startsWith(kApi + QStringLiteral("/eticaret/ssy/")) ? 1 : 0;
        return n;
    }
    QString yol(const QString &alt) const { return kApi + alt; }
    // Lets a plain literal be passed; the text is read as Latin-1, so paths given this way are
    // kept to ASCII.
    QString yol(const char *alt) const { return kApi + QString::fromLatin1(alt); }

    // Builds the controller over the recording dialogs and hands it back once its first state is
    // in and loading has ended, waiting up to 5 seconds. A second call would replace the
    // controller and leave the earlier reference dangling.
    SsyDenetleyici &denetleyici() {
        SsyDiyaloglar dy;
        dy.sor = [this](QString baslik, QString, QString) {
            k.sorular << baslik;
            return cevapla(k.cevap);
        };
        dy.onay = [this](SsyDiyaloglar::Onay o) {
            k.onaylar << o.baslik;
            return onayla(k.onay);
        };
        // Title and text are joined with a bar, so one string comparison checks both.
        dy.hata = [this](QString baslik, QString metin) {
            k.hatalar << baslik + u'|' + metin;
            return bos();
        };
        // Unlike the other dialogs this one is no coroutine: the controller shows a toast and goes
        // on without waiting for it.
        dy.bildirim = [this](QString m, QString alt, bool hata) {
            k.bildirimler.append({m, alt, hata});
        };
        dy.esle = [this](SsyDurum, SsyDepoUrunu u, SsyPazaryeri p) {
            k.pencereler << u.ad + QStringLiteral(" → ") + p.ad;
            return cevapla(k.esleSonucu);
        };
        dy.gonder = [this](SsyDepoUrunu, SsyPazaryeri, QString platform) {
            k.pencereler << platform;
            return gonderildi(k.gonderSonucu);
        };
        d = std::make_unique<SsyDenetleyici>(auth.kapsayici, std::move(dy));
        kosulBekle([this] { return d->durum().has_value() && !d->yukleniyor(); }, 5000);
        return *d;
    }
    // Reads of the state so far. Tests note the number before an action and wait for it to grow,
    // which shows a reload without depending on how many reads came earlier.
    int okumalar() const { return sunucu.istekSayisi("GET", yol("/eticaret/ssy")); }
};

// One field of a form body, with its percent escapes undone. A field that is missing and one that
// is sent empty both come back as an empty string, so tests that must tell them apart compare the
// whole body.
QString alan(const AlinanIstek &i, const char *ad) {
    return QUrlQuery(QString::fromUtf8(i.govde)).queryItemValue(QString::fromLatin1(ad), QUrl::FullyDecoded);
}

// A mapping built by hand, with the id of the state's first mapping but a variant "V" that the
// state lacks. The variant shows that the quick writes take their fields from the mapping they are
// given.
SsyEsleme esleme() {
    return SsyEsleme::json(
        Json{{"id", 7}, {"marketplace_id", 1}, {"external_product_id", "T1"}, {"external_variant_id", "V"}});
}

} // namespace

// Each test builds its own Ortam, so no server script, open write or recorded dialog carries over
// from one test or data row to the next. The slots ending in _data fill the rows for the slot of
// the same name.
class TstSsyAkislar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The forms in the server's order, reals in their shortest form with a point.
    void formlar() {
        // The space and the ampersand are there for the encoding: they must arrive as %20 and %26,
        // since a bare ampersand would split the variant into two fields. The one stock code is
        // expected twice, as sku and as external_sku.
        SsyKatalogUrunu u = SsyKatalogUrunu::json(Json{{"marketplace_id", 2},
                                                       {"external_product_id", "P 1"},
                                                       {"external_variant_id", "V&1"},
                                                       {"barcode", "869"},
                                                       {"external_sku", "HB-1"}});
        // The existing mapping supplies the minimums and the multiplier, and "3" given as text is
        // sent like a number. stokGonder is on while stokSenkron is off: the body expects 0 for
        // both, so sending stock does not survive with synchronisation off.
        SsyIstemci::EsleSecenekleri sc{
            .mevcut =
                SsyEsleme::json(Json{{"min_stock", 2}, {"safety_stock", "3"}, {"price_multiplier", 1.25}}),
            .stokGonder = true,
            .stokSenkron = false};
        Ortam o;
        // The blank message makes the client fall back on its own text, which is what the returned
        // strings are compared with.
        o.sunucu.isle("POST", o.yol("/eticaret/ssy/*"), [](const AlinanIstek &) {
            return Yanit::json(200, Json{{"success", true}, {"message", " "}});
        });
        const SsyIstemci &c = ssyIstemciProvider(o.auth.kapsayici);
        QCOMPARE(bekle(c.esle(u, 11, sc, QStringLiteral("k-1"))), QStringLiteral("Eşleşme güncellendi."));
        AlinanIstek i = o.sunucu.sonIstek();
        QCOMPARE(i.yol, o.yol("/eticaret/ssy/esle"));
        QCOMPARE(i.baslik("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
        QCOMPARE(i.baslik("X-Istek-Kimligi"), QByteArray("k-1"));
        // Compared as one byte string, so order, escapes and empty choices are all fixed here; a
        // field added or moved in the client shows up at this line.
        QCOMPARE(
            i.govde,
            QByteArray(
                "marketplace_id=2&warehouse_product_id=11&external_product_id=P%201&external_variant_id=V%261"
                "&barcode=869&sku=HB-1&external_sku=HB-1&sync_stock=0&send_stock_to_platform=0"
                "&sync_price=0&stock_source=warehouse&price_source=warehouse&send_price_to_platform=0"
                "&min_stock=2&safety_stock=3&price_multiplier=1.25"));
        // Without an existing mapping: no minimums and a multiplier of 1.0.
        bekle(c.esle(u, 11, {}, QStringLiteral("k-2")));
        // The multiplier goes out as "1.0" and not "1": a whole real keeps its point. With default
        // options, sending stock is on.
        QCOMPARE(alan(o.sunucu.sonIstek(), "price_multiplier"), QStringLiteral("1.0"));
        QCOMPARE(alan(o.sunucu.sonIstek(), "send_stock_to_platform"), QStringLiteral("1"));
        QCOMPARE(bekle(c.hizliFiyat(esleme(), 249.9, QStringLiteral("k-3"))),
                 QStringLiteral("Fiyat güncellendi."));
        QCOMPARE(
            o.sunucu.sonIstek().govde,
            QByteArray(
                "mapping_id=7&marketplace_id=1&external_product_id=T1&external_variant_id=V&price=249.9"));
        bekle(c.hizliStok(esleme(), 12, QStringLiteral("k-4")));
        QCOMPARE(o.sunucu.sonIstek().govde,
                 QByteArray(
                     "mapping_id=7&marketplace_id=1&external_product_id=T1&external_variant_id=V&stock=12"));
        // Removal by cell, here product 4 on marketplace 2. No mapping is named, so mapping_id is
        // 0 and the external ids are sent as empty fields, not left out.
        bekle(c.esleKaldir(4, 2, QStringLiteral("k-5")));
        QCOMPARE(o.sunucu.sonIstek().govde, QByteArray("mapping_id=0&marketplace_id=2&warehouse_product_id=4&"
                                                       "external_product_id=&external_variant_id="));
        QCOMPARE(SsyIstemci::reel(1.0), QStringLiteral("1.0"));
    }

    // Quick entry: what is typed → what is sent, or the refusal and nothing sent.
    void hizliGirdi_data() {
        QTest::addColumn<bool>("fiyat");
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<QString>("giden"); // "" when refused
        // Comma as the decimal sign; the trailing zero goes, since the price is sent in its
        // shortest form.
        QTest::newRow("fiyat virgül") << true << "249,90"
                                      << "249.9";
        QTest::newRow("fiyat binlik ve virgül") << true << "1.249,90"
                                                << "1249.9";
        // A point with two digits after it is a decimal point: 129.90 stays 129.9 and does not
        // become 12990.
        QTest::newRow("fiyat noktalı ondalık") << true << "129.90"
                                               << "129.9";
        // A point with three digits after it groups thousands, so 1.500 is fifteen hundred and not
        // one and a half. This and the row above fix where the two readings part.
        QTest::newRow("fiyat binlik nokta") << true << "1.500"
                                            << "1500.0";
        QTest::newRow("fiyat kenarları boşluklu") << true << " 1249,5 "
                                                  << "1249.5";
        // Spaces around a price are dropped, but one inside it is refused; a stock with an inner
        // space is accepted, as a later row shows.
        QTest::newRow("fiyat içi boşluklu") << true << "1 249,5"
                                            << "";
        // Zero is refused as a price but is a valid stock, meaning sold out; the stock rows below
        // hold the other half.
        QTest::newRow("fiyat sıfır") << true << "0"
                                     << "";
        QTest::newRow("fiyat eksi") << true << "-5"
                                    << "";
        QTest::newRow("fiyat harf") << true << "on lira"
                                    << "";
        QTest::newRow("stok sıfır") << false << "0"
                                    << "0";
        QTest::newRow("stok boşluklu") << false << "1 000"
                                       << "1000";
        QTest::newRow("stok virgüllü") << false << "2,5"
                                       << "";
        // For a stock the point is not read as a thousands mark: 1.000 is refused instead of being
        // taken for 1 or for 1000.
        QTest::newRow("stok binlik nokta") << false << "1.000"
                                           << "";
        QTest::newRow("stok eksi") << false << "-1"
                                   << "";
    }
    void hizliGirdi() {
        QFETCH(bool, fiyat);
        QFETCH(QString, yazilan);
        QFETCH(QString, giden);
        Ortam o;
        o.sunucu.zarfYanitla("POST", o.yol(fiyat ? "/eticaret/ssy/fiyat" : "/eticaret/ssy/stok"), 200, true,
                             QStringLiteral("Gönderildi"));
        SsyDenetleyici &d = o.denetleyici();
        // Copies, not references: a successful write reloads the state, and both ids are still
        // needed after that.
        const SsyDepoUrunu urun = d.durum()->depoUrunleri()[0];
        const SsyPazaryeri sutun = d.durum()->sutunlar()[0];
        o.k.cevap = yazilan;
        // Taken after the first load and before the write, so a growing count can only come from a
        // reload that follows.
        const int once = o.okumalar();
        QVERIFY(bekle(d.hizli(urun, sutun, esleme(), fiyat)));
        QCOMPARE(o.k.sorular, QStringList{fiyat ? QStringLiteral("Trendyol satış fiyatı")
                                                : QStringLiteral("Trendyol stoğu")});
        const int yazilar =
            o.sunucu.istekSayisi("POST", o.yol(fiyat ? "/eticaret/ssy/fiyat" : "/eticaret/ssy/stok"));
        // A refused value ends in one error dialog, with no request and no toast. The two fields
        // have their own wording, so each is checked against its own text.
        if (giden.isEmpty()) {
            QCOMPARE(yazilar, 0);
            QCOMPARE(o.k.hatalar,
                     QStringList{fiyat ? QStringLiteral("Geçersiz değer|Geçerli bir fiyat girin.")
                                       : QStringLiteral(
                                             "Geçersiz değer|Stok 0 veya daha büyük bir tam sayı olmalı.")});
            QVERIFY(o.k.bildirimler.isEmpty());
            return;
        }
        QCOMPARE(yazilar, 1);
        const AlinanIstek i = o.sunucu.sonIstek();
        QCOMPARE(alan(i, fiyat ? "price" : "stock"), giden);
        // The attempt's id is made by the controller here, so only its presence can be checked;
        // formlar checks that a given id is sent unchanged.
        QVERIFY(!i.baslik("X-Istek-Kimligi").isEmpty());
        QCOMPARE(o.k.bildirimler.value(0), std::make_tuple(QStringLiteral("Gönderildi"), QString(), false));
        // The reload starts on its own after the write and is waited for, as it may reach the
        // server after hizli has returned.
        QVERIFY(kosulBekle([&] { return o.okumalar() > once; }, 3000));
        QVERIFY(!d.hucreMesgul(urun.id, sutun.id));
    }

    // Cancelling the question sends nothing and shows nothing.
    void vazgecmek() {
        Ortam o;
        SsyDenetleyici &d = o.denetleyici();
        // The cancelled question is an empty optional, which differs from an empty text typed and
        // confirmed.
        o.k.cevap = std::nullopt;
        QVERIFY(bekle(d.hizli(d.durum()->depoUrunleri()[0], d.durum()->sutunlar()[0], esleme(), true)));
        // The same refusal serves the removal and the synchronisation, as both ask through the
        // onay dialog.
        o.k.onay = false;
        QVERIFY(bekle(d.kaldir(d.durum()->depoUrunleri()[0], d.durum()->sutunlar()[0])));
        QVERIFY(bekle(d.stokSenkron()));
        QCOMPARE(o.yazilar(), 0);
        QVERIFY(o.k.bildirimler.isEmpty());
        QVERIFY(!d.senkronluyor());
    }

    // A lost answer may have gone live: it says so, reads the state again and keeps the write open;
    // the same stock goes again under the same id, another stock waits until it is settled.
    void kayipYanit() {
        Ortam o;
        const QString yol = o.yol("/eticaret/ssy/stok");
        // The first request has its connection dropped, so the client cannot know whether it was
        // carried out; the second is answered with success and no message, which brings up the
        // client's own text below.
        o.sunucu.yanitla("POST", yol,
                         QList<Yanit>{Yanit::dusur(), Yanit::json(200, Json{{"success", true}})});
        SsyDenetleyici &d = o.denetleyici();
        const SsyDepoUrunu urun = d.durum()->depoUrunleri()[0];
        const SsyPazaryeri sutun = d.durum()->sutunlar()[0];
        o.k.cevap = QStringLiteral("8");
        const int once = o.okumalar();
        QVERIFY(bekle(d.hizli(urun, sutun, esleme(), false)));
        // The toast's detail is the text for an unknown outcome and not a plain failure, because
        // the stock may already be live.
        QCOMPARE(o.k.bildirimler.value(0),
                 std::make_tuple(QStringLiteral("Stok gönderilemedi"), ModulHatasi::kBelirsiz, true));
        QVERIFY(kosulBekle([&] { return o.okumalar() > once; }, 3000));
        QCOMPARE(d.acikYazmalar().size(), 1);
        // Another stock for the same cell waits.
        o.k.cevap = QStringLiteral("9");
        QVERIFY(bekle(d.hizli(urun, sutun, esleme(), false)));
        // Still one request: the 9 was held back on the client while the 8 was unsettled. Sending
        // it could leave the order of the two writes in doubt.
        QCOMPARE(o.sunucu.istekSayisi("POST", yol), 1);
        QCOMPARE(std::get<0>(o.k.bildirimler.value(1)), QStringLiteral("Stok gönderilemedi"));
        // The same stock again: the same id, and the write is settled.
        o.k.cevap = QStringLiteral("8");
        QVERIFY(bekle(d.hizli(urun, sutun, esleme(), false)));
        const QList<AlinanIstek> l = o.sunucu.istekler("POST", yol);
        QCOMPARE(l.size(), 2);
        // One id on both requests marks the second as a repeat of the first and not a new write.
        QCOMPARE(l[0].baslik("X-Istek-Kimligi"), l[1].baslik("X-Istek-Kimligi"));
        QCOMPARE(std::get<0>(o.k.bildirimler.value(2)), QStringLiteral("Stok güncellendi."));
        QVERIFY(d.acikYazmalar().isEmpty());
    }

    // A lost answer read back from the state: what the server holds as the body asked settles the
    // write as stored with nothing sent again; anything else reads as not found, the write stays
    // open and the same body goes again under its id.
    void geriOkuma_data() {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<bool>("kaydedildi");
        // Four kinds of write, each stored and not stored, give eight rows. The kind is also the
        // last part of the endpoint's path, so the names cannot be changed freely.
        for (const char *t : {"stok", "fiyat", "esle", "esle-kaldir"}) {
            QTest::addRow("%s kaydedildi", t) << QString::fromLatin1(t) << true;
            QTest::addRow("%s yok", t) << QString::fromLatin1(t) << false;
        }
    }
    void geriOkuma() {
        QFETCH(QString, tur);
        QFETCH(bool, kaydedildi);
        Ortam o;
        // T1 is the product mapped in the cell, with a stock of 5 and a price of 100 that differ
        // from the 8 written later. T2 has no mapping and is the candidate for the match case.
        o.durum["marketplace_products"] =
            Json::array({{{"marketplace_id", 1},
                          {"external_product_id", "T1"},
                          {"platform_stock", 5},
                          {"sale_price", 100}},
                         {{"marketplace_id", 1}, {"external_product_id", "T2"}}});
        const QString yol = o.yol(QStringLiteral("/eticaret/ssy/") + tur);
        // The second answer is used in the not-stored rows alone; in the stored ones a second
        // request would be an error, and the count below would show it.
        o.sunucu.yanitla("POST", yol,
                         QList<Yanit>{Yanit::dusur(), Yanit::json(200, Json{{"success", true}})});
        SsyDenetleyici &d = o.denetleyici();
        const SsyDepoUrunu urun = d.durum()->depoUrunleri()[0];
        const SsyPazaryeri sutun = d.durum()->sutunlar()[0];
        const SsyEsleme e = d.durum()->hucre(1, 1).value(0);
        if (tur == u"stok" || tur == u"fiyat") {
            o.k.cevap = QStringLiteral("8");
            QVERIFY(bekle(d.hizli(urun, sutun, e, tur == u"fiyat")));
        } else if (tur == u"esle") {
            // Index 1 is T2. It is matched to warehouse product 2 with default options, so the
            // stored mapping further down has both stock switches on.
            const SsyKatalogUrunu aday = d.durum()->pazaryeriUrunleri(1).value(1);
            QCOMPARE(bekle(d.esleKaydet(aday, 2, {})).hata, ModulHatasi::kBelirsiz);
        } else {
            QVERIFY(bekle(d.kaldir(urun, sutun)));
        }
        QCOMPARE(d.acikYazmalar().size(), 1);
        // Fetched while the write is still listed: once it is settled the list is empty and the
        // flow could not be reached through it. A QPointer turns null if its object is destroyed.
        QPointer<YazmaAkisi<Json, EtHata>> a = d.acikYazmalar()[0];
        // The server's state after the lost answer; in the other case, an earlier value matches
        // nothing the body asked for.
        Json &urunler = o.durum["marketplace_products"];
        Json &eslemeler = o.durum["mappings"];
        // The body asked for 8. A stock of 8 reads as stored, while 6 is neither the old 5 nor the
        // 8 and reads as not found. The price goes the same way with 8.0 and 8.5, and the match
        // with T2 against T3. A removal counts as stored when the mapping is gone from the cell;
        // one merely switched off is still there.
        if (tur == u"stok")
            urunler[0]["platform_stock"] = kaydedildi ? 8 : 6;
        else if (tur == u"fiyat")
            urunler[0]["sale_price"] = kaydedildi ? 8.0 : 8.5;
        else if (tur == u"esle")
            eslemeler.push_back({{"id", 9},
                                 {"marketplace_id", 1},
                                 {"warehouse_product_id", 2},
                                 {"external_product_id", kaydedildi ? "T2" : "T3"},
                                 {"sync_stock", 1},
                                 {"send_stock_to_platform", 1}});
        else if (kaydedildi)
            eslemeler.erase(eslemeler.begin());
        else
            eslemeler[0]["is_active"] = 0; // still in the cell, switched off
        // Asks through the state and not by writing, so the number of POST requests must stay at
        // one.
        const YazmaSorgusu s = bekle(a->durumuSor());
        QCOMPARE(o.sunucu.istekSayisi("POST", yol), 1);
        if (kaydedildi) {
            QCOMPARE(s, YazmaSorgusu::tamamlandi);
            QCOMPARE(a->asama(), YazmaAsamasi::basarili);
            QVERIFY(d.acikYazmalar().isEmpty());
            return;
        }
        // Not found does not turn the write into a failure: the request might still be carried out
        // late. It stays undecided, and trying again stays open.
        QCOMPARE(s, YazmaSorgusu::yok);
        QCOMPARE(a->asama(), YazmaAsamasi::belirsiz);
        QVERIFY(bekle(a->tekrarDene()).has_value());
        const QList<AlinanIstek> l = o.sunucu.istekler("POST", yol);
        QCOMPARE(l.size(), 2);
        QCOMPARE(l[1].baslik("X-Istek-Kimligi"), l[0].baslik("X-Istek-Kimligi"));
        // The whole body is compared: an id sent again with other contents would no longer stand
        // for the same write.
        QCOMPARE(l[1].govde, l[0].govde);
        QVERIFY(d.acikYazmalar().isEmpty());
    }

    // A synchronisation run leaves nothing of its own in the state: an open one is the user's to
    // settle, and asking tells nothing.
    void senkronGeriOkunmaz() {
        Ortam o;
        const QString yol = o.yol("/eticaret/ssy/stok-senkron");
        o.sunucu.yanitla("POST", yol, QList<Yanit>{Yanit::dusur()});
        SsyDenetleyici &d = o.denetleyici();
        QVERIFY(bekle(d.stokSenkron()));
        QCOMPARE(d.acikYazmalar().size(), 1);
        // Asking has to leave the write as it was: the outcome could not be reached, and the stage
        // is still undecided.
        YazmaAkisi<Json, EtHata> *a = d.acikYazmalar()[0];
        QCOMPARE(bekle(a->durumuSor()), YazmaSorgusu::ulasilamadi);
        QCOMPARE(a->asama(), YazmaAsamasi::belirsiz);
    }

    // A refusal with an answer is a settled failure, unlike a dropped connection: the server's own
    // message becomes the toast's detail. The cell is mapped in the state shown, so the client
    // does ask and send before it learns that the server has no mapping there.
    void kaldirma() {
        Ortam o;
        o.sunucu.zarfYanitla("POST", o.yol("/eticaret/ssy/esle-kaldir"), 404, false,
                             QStringLiteral("Bu hücrede eşleme yok."));
        SsyDenetleyici &d = o.denetleyici();
        QVERIFY(bekle(d.kaldir(d.durum()->depoUrunleri()[0], d.durum()->sutunlar()[0])));
        QCOMPARE(o.k.onaylar, QStringList{QStringLiteral("Eşleşme kaldırılsın mı?")});
        QCOMPARE(o.k.bildirimler.value(0), std::make_tuple(QStringLiteral("Silme hatası"),
                                                           QStringLiteral("Bu hücrede eşleme yok."), true));
    }

    // Three suggestions, the second refused: 2 saved, 1 not, its error the first; then reloaded.
    void oneriler() {
        Ortam o;
        o.durum["marketplace_products"] = Json::array();
        // Three marketplace products all suggest warehouse product 2, so the order of the requests
        // can be read from the external id alone.
        for (const char *p : {"A", "B", "C"})
            o.durum["marketplace_products"].push_back({{"marketplace_id", 1},
                                                       {"external_product_id", p},
                                                       {"suggested_warehouse_product_id", 2},
                                                       {"barcode", "1"}});
        int n = 0;
        // Counts the requests and refuses the second with a message. The third must still be sent,
        // so one refusal does not end the run.
        o.sunucu.isle("POST", o.yol("/eticaret/ssy/esle"), [&n](const AlinanIstek &) {
            return ++n == 2 ? Yanit::json(422, Json{{"success", false}, {"message", "Barkod çakışıyor."}})
                            : Yanit::json(200, Json{{"success", true}});
        });
        SsyDenetleyici &d = o.denetleyici();
        const int once = o.okumalar();
        QVERIFY(bekle(d.onerileriUygula()));
        QCOMPARE(o.k.onaylar, QStringList{QStringLiteral("3 öneri kaydedilsin mi?")});
        QStringList sira;
        for (const AlinanIstek &i : o.sunucu.istekler("POST", o.yol("/eticaret/ssy/esle")))
            sira << alan(i, "external_product_id") + alan(i, "warehouse_product_id");
        // External id and warehouse id joined: A, B, C in list order, each with product 2. One
        // shared answer counter gives a clear result because the requests come one after another.
        QCOMPARE(sira, (QStringList{"A2", "B2", "C2"}));
        // Of three, requests 1 and 3 were stored and 2 was refused. A single refusal is enough to
        // show the summary as an error.
        QCOMPARE(o.k.bildirimler.value(0),
                 std::make_tuple(QStringLiteral("2 ürün kaydedildi, 1 öneri kaydedilemedi."),
                                 QStringLiteral("İlk hata: Barkod çakışıyor."), true));
        QVERIFY(!d.uyguluyor());
        QVERIFY(kosulBekle([&] { return o.okumalar() > once; }, 3000));
        // No candidates: only the toast, no question.
        o.durum["marketplace_products"] = Json::array();
        d.yenile();
        QVERIFY(kosulBekle([&] { return d.durum()->oneriAdaylari().isEmpty(); }, 3000));
        QVERIFY(bekle(d.onerileriUygula()));
        // Still the one question from the first run, so nothing was asked for an empty list.
        QCOMPARE(o.k.onaylar.size(), 1);
        QCOMPARE(std::get<0>(o.k.bildirimler.value(1)), QStringLiteral("Uygulanacak yeni öneri bulunamadı."));
    }

    // A run with failures is an error toast; the report and its time are kept; a failed run
    // keeps the previous report.
    void senkron() {
        Ortam o;
        const QString yol = o.yol("/eticaret/ssy/stok-senkron");
        // Answers are used up in order: the first run ends with counts, the second is refused as a
        // whole.
        o.sunucu.yanitla(
            "POST", yol,
            QList<Yanit>{
                Yanit::json(200,
                            Json{{"success", true},
                                 {"message", "Bitti"},
                                 {"data", {{"stats", {{"success", 4}, {"failed", 3}, {"skipped", 1}}}}}}),
                Yanit::json(400, Json{{"success", false}, {"message", "Trendyol okunamadı."}})});
        SsyDenetleyici &d = o.denetleyici();
        QVERIFY(bekle(d.stokSenkron()));
        QCOMPARE(o.sunucu.sonIstek().baslik("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
        // The answer itself says success, yet the toast is an error because 3 products failed; the
        // counts make the title and the server's message the detail.
        QCOMPARE(o.k.bildirimler.value(0),
                 std::make_tuple(QStringLiteral("Senkron tamamlandı · Başarılı: 4 · Hatalı: 3 · Atlanan: 1"),
                                 QStringLiteral("Bitti"), true));
        QVERIFY(d.rapor() && d.raporZamani().isValid());
        QVERIFY(bekle(d.stokSenkron()));
        QCOMPARE(o.k.bildirimler.value(1), std::make_tuple(QStringLiteral("Stok senkron hatası"),
                                                           QStringLiteral("Trendyol okunamadı."), true));
        // 4 is the count of the first run: the refused second run brought no counts and did not
        // clear the report.
        QCOMPARE(d.rapor()->basarili, qint64(4));
        QVERIFY(!d.senkronluyor());
    }

    // A window's outcome is reported after a reload, whatever it returns; a closed window (no
    // result) still reloads, since it may have saved before it closed.
    void pencereler_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<std::optional<SsyGonderimSonucu>>("sonuc");
        QTest::addColumn<QString>("pencere"); // "" when none opens
        QTest::addColumn<QString>("baslik");  // "" when no toast
        QTest::addColumn<QString>("alt");
        // For this code the send action opens nothing, so no window, no toast and no reload is
        // expected of it.
        QTest::newRow("shopier açılmaz")
            << "shopier" << std::optional<SsyGonderimSonucu>() << QString() << QString() << QString();
        QTest::newRow("kapandı") << "hepsiburada" << std::optional<SsyGonderimSonucu>() << "hb" << QString()
                                 << QString();
        // The detail joins the mapping's outcome and the extra text with a middle dot.
        QTest::newRow("yeni eşleme") << "hepsiburada"
                                     << std::optional<SsyGonderimSonucu>({.basarili = true,
                                                                          .eslemeVar = true,
                                                                          .eslemeYeni = true,
                                                                          .ayrinti = "Takip: T9"})
                                     << "hb"
                                     << "Hepsiburada gönderimi tamam."
                                     << "SSY eşlemesi kuruldu. · Takip: T9";
        // An unsuccessful result has its own message as the title. The detail says when the
        // mapping will come about, then that this is the outcome of an earlier send.
        QTest::newRow("başarısız tekrar")
            << "trendyol"
            << std::optional<SsyGonderimSonucu>({.basarili = false, .mesaj = "Onay bekliyor", .tekrar = true})
            << "ty"
            << "Onay bekliyor"
            << "SSY eşlemesi ürün pazaryerinde listelenince kurulur (gerekirse \"Pazaryerinde ürün seç\"). · "
               "Önceki gönderimin sonucu (ürün yeniden açılmadı).";
    }
    void pencereler() {
        QFETCH(QString, kod);
        QFETCH(std::optional<SsyGonderimSonucu>, sonuc);
        QFETCH(QString, pencere);
        QFETCH(QString, baslik);
        QFETCH(QString, alt);
        Ortam o;
        SsyDenetleyici &d = o.denetleyici();
        o.k.gonderSonucu = sonuc;
        const int once = o.okumalar();
        // Built by hand so that the code can vary by row while id and name stay the same; the
        // window recorded follows from the code, "hb" or "ty".
        const SsyPazaryeri p{.id = 2, .kod = kod, .ad = QStringLiteral("Hepsiburada")};
        QVERIFY(bekle(d.gonder(d.durum()->depoUrunleri()[0], p)));
        QCOMPARE(o.k.pencereler, pencere.isEmpty() ? QStringList() : QStringList{pencere});
        if (!pencere.isEmpty())
            QVERIFY(kosulBekle([&] { return o.okumalar() > once; }, 3000));
        QCOMPARE(o.k.bildirimler.size(), baslik.isEmpty() ? 0 : 1);
        // The error flag is false in both rows with a toast, including the unsuccessful one, where
        // approval is still pending.
        if (!baslik.isEmpty())
            QCOMPARE(o.k.bildirimler[0], std::make_tuple(baslik, alt, false));
        // The match window: its message after the reload; closed, only the reload.
        const int sonra = o.okumalar();
        o.k.esleSonucu = QStringLiteral("Eşleşme kaydedildi.");
        QVERIFY(bekle(d.esle(d.durum()->depoUrunleri()[0], d.durum()->sutunlar()[0])));
        QVERIFY(kosulBekle([&] { return o.okumalar() > sonra; }, 3000));
        QCOMPARE(std::get<0>(o.k.bildirimler.last()), QStringLiteral("Eşleşme kaydedildi."));
    }

    // The matrix rows: search over name, barcode, stock code and shelf in Turkish case; the
    // mapping filter over the visible columns; pages of 40.
    void filtreler() {
        Ortam o;
        // 81 rows give pages of 40, 40 and 1. Pages count from 0, so page 2 is the last and holds
        // the single row left over.
        o.durum = belge(81);
        SsyDenetleyici &d = o.denetleyici();
        QCOMPARE(d.filtreliSatirlar().size(), 81);
        QCOMPARE(d.sayfaSayisi(), 3);
        d.sayfaKoy(2);
        QCOMPARE(d.sayfaSatirlari().size(), 1);
        // A filter change goes back to the first page.
        d.aramaKoy(QStringLiteral("  iNCE "));
        QCOMPARE(d.sayfa(), 0);
        QCOMPARE(d.filtreliSatirlar().size(), 1);
        QCOMPARE(d.filtreliSatirlar()[0]->id, qint64(2));
        d.aramaKoy(QStringLiteral("ışık"));
        QCOMPARE(d.filtreliSatirlar().size(), 1);
        QCOMPARE(d.filtreliSatirlar()[0]->id, qint64(3));
        d.aramaKoy(QString());
        d.eslemeFiltresiKoy(QStringLiteral("var"));
        // Products 1 and 4, one mapped on each marketplace, both count while both columns are
        // visible.
        QCOMPARE(d.filtreliSatirlar().size(), 2);
        // With one marketplace selected, a product mapped only on another is hidden.
        d.pazaryeriKoy(1);
        QCOMPARE(d.filtreliSatirlar().size(), 1);
        d.eslemeFiltresiKoy(QStringLiteral("yok"));
        // 81 rows less the one mapped on Trendyol; product 4, mapped on the other marketplace,
        // counts as unmapped here.
        QCOMPARE(d.filtreliSatirlar().size(), 80);
        QCOMPARE(d.gorunenSutunlar().size(), 1);
        // A reload without that marketplace falls back to all columns; a shrunk list moves the page.
        d.pazaryeriKoy(2);
        d.eslemeFiltresiKoy(QStringLiteral("tum"));
        d.sayfaKoy(2);
        o.durum = belge(40, false);
        d.yenile();
        QVERIFY(kosulBekle([&] { return d.durum()->depoUrunleri().size() == 40; }, 3000));
        // 0 means no marketplace is selected, so the columns are all of those left, here one.
        QCOMPARE(d.seciliPazaryeri(), qint64(0));
        QCOMPARE(d.gorunenSutunlar().size(), 1);
        QCOMPARE(d.sayfaSayisi(), 1);
        QCOMPARE(d.sayfa(), 0);
        QCOMPARE(d.sayfaSatirlari().size(), 40);
    }

    // The rows shown point into the state shown: kept from one change to the next while neither
    // the state nor the filters change, made again from a state a reload brought (the rows of
    // the state before would point into a body let go).
    void satirlarGosterilenDurumda_data() {
        QTest::addColumn<QString>("arama");
        QTest::addColumn<QString>("filtre");
        QTest::addColumn<int>("sayfa");
        QTest::addColumn<QList<int>>("sira"); // the page's rows, as places in the state's list
        // Page 2 starts at place 2 × 40 = 80, which is the last of the 81 rows.
        QTest::newRow("every row, last page") << QString() << QStringLiteral("tum") << 2 << QList<int>{80};
        // Products 8, 80 and 81 contain "ürün 8"; their places are one less than their ids.
        QTest::newRow("search") << QStringLiteral("ürün 8") << QStringLiteral("tum") << 0
                                << QList<int>{7, 79, 80};
        QTest::newRow("mapped") << QString() << QStringLiteral("var") << 0 << QList<int>{0, 3};
    }
    void satirlarGosterilenDurumda() {
        QFETCH(QString, arama);
        QFETCH(QString, filtre);
        QFETCH(int, sayfa);
        QFETCH(QList<int>, sira);
        Ortam o;
        o.durum = belge(81);
        SsyDenetleyici &d = o.denetleyici();
        d.aramaKoy(arama);
        d.eslemeFiltresiKoy(filtre);
        // Set after the two filters, since changing a filter goes back to page 0 and would undo
        // it.
        d.sayfaKoy(sayfa);
        // Turns each row pointer into its place in the list of the current state. The places come
        // out right only if the rows point into that very list; rows kept from an earlier state
        // would give unrelated numbers. constData() reads the list without detaching it.
        const auto yerler = [&d] {
            QList<int> l;
            for (const SsyDepoUrunu *u : d.sayfaSatirlari())
                l.append(int(u - d.durum()->depoUrunleri().constData()));
            return l;
        };
        QCOMPARE(yerler(), sira);
        QCOMPARE(d.filtreliSayisi(), d.filtreliSatirlar().size());
        // Kept for comparison only, as a mark of which state is shown; it is not to be read
        // through once the state has been replaced.
        const void *once = d.durum()->kimlik();
        d.yenile();
        QVERIFY(d.yukleniyor());
        // During the reload the old state is still shown, so the rows have to go on pointing into
        // it.
        QCOMPARE(yerler(), sira);
        QVERIFY(kosulBekle([&] { return !d.yukleniyor(); }, 3000));
        // First proves that a new state did arrive; without this check the equal places below
        // could come from the old one.
        QVERIFY(d.durum()->kimlik() != once);
        QCOMPARE(d.sayfa(), sayfa);
        QCOMPARE(yerler(), sira);
    }

    // A state of a few megabytes is read as it comes: whole, and cut short on its way a failure
    // that holds nothing up, the next read reading as before.
    void buyukDurumParcaParca() {
        Ortam o;
        // Set before the body is made from it below. This test talks to the client directly and
        // builds no controller.
        o.durum = belge(60000);
        const QByteArray govde = QByteArray::fromStdString(Json{{"success", true}, {"data", o.durum}}.dump());
        // Guards the test itself: if the document shrank, the answer might arrive in one piece and
        // reading in parts would go untried.
        QVERIFY(govde.size() > 3 * 1024 * 1024);
        SsyIstemci &c = ssyIstemciProvider(o.auth.kapsayici);
        // Cuts the connection half-way through the body, so a good status and valid first half
        // have already come when the read fails.
        o.sunucu.isle("GET", o.yol("/eticaret/ssy"), [&govde](const AlinanIstek &) {
            return Yanit::ham(200, govde).yarimKes(govde.size() / 2);
        });
        bool kesildi = false;
        try {
            bekle(c.durum(), 20000);
        } catch (const EtHata &) {
            kesildi = true;
        }
        QVERIFY(kesildi);
        // Takes the place of the cutting answer; the same client is asked again, which shows that
        // the failed read left no half-read data behind.
        o.sunucu.isle("GET", o.yol("/eticaret/ssy"),
                      [&govde](const AlinanIstek &) { return Yanit::ham(200, govde); });
        const SsyDurum d = bekle(c.durum(), 20000);
        QCOMPARE(d.depoUrunleri().size(), 60000);
        QCOMPARE(d.hucre(1, 1).size(), 1);
        // The last product is checked as well as the count, so the end of the body was read and
        // its text came through whole.
        QCOMPARE(d.depoUrunleri().back().ad, QStringLiteral("Ürün 60000"));
    }

    // A failed read keeps the last state while it is tried again, until an answer comes (a server
    // error: a client error other than 408 and 429 answers the same again and is not asked twice).
    void okumaHatasi() {
        Ortam o;
        SsyDenetleyici &d = o.denetleyici();
        const int once = o.okumalar();
        // Replaces the answer set up by Ortam, so the reads from here on fail until the next
        // replacement.
        o.sunucu.isle("GET", o.yol("/eticaret/ssy"), [](const AlinanIstek &) {
            return Yanit::json(503, Json{{"success", false}, {"message", "Bakımda"}});
        });
        d.yenile();
        QVERIFY(kosulBekle([&] { return o.okumalar() > once; }, 3000));
        QVERIFY(d.durum().has_value());
        // The old state is still there and loading has not ended: the failed read is going to be
        // repeated.
        QVERIFY(d.yukleniyor());
        o.durum = belge(5);
        o.sunucu.isle("GET", o.yol("/eticaret/ssy"), [&o](const AlinanIstek &) {
            return Yanit::json(200, Json{{"success", true}, {"data", o.durum}});
        });
        // yenile() is not called again, so the five products can only come from the client's own
        // repeat, which has 5 seconds to happen.
        QVERIFY(kosulBekle([&] { return !d.yukleniyor(); }, 5000));
        QCOMPARE(d.durum()->depoUrunleri().size(), 5);
        // A good answer clears the error left by the failed read.
        QVERIFY(!d.sonHata());
    }
};

} // namespace tst_ssy_akislar

#include "tests/destek/test_kaydi.h"
// Written with its namespace because the macro stands outside it. The moc file is included after
// it because a Q_OBJECT class defined in a .cpp file needs its generated code in the same
// translation unit.
QTEST_MAIN(tst_ssy_akislar::TstSsyAkislar)
#include "tst_ssy_akislar.moc"
