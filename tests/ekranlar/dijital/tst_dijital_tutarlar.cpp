// Every amount and count field of the agency's forms, in its window against the scripted server:
// a record's value written back into its field and saved unchanged goes out as the record's value
// (three and four decimals of a count included); "2.000" typed goes out as two thousand; the line
// beside the field says what will be saved; "12.50" is asked, never saved until a reading is chosen.
#include "app/ekranlar/dijital/dijital_musteri_formu.h"
#include "app/ekranlar/dijital/dj_ajans_kayitlari.h"
#include "app/ekranlar/dijital/dj_bekleyen.h"
#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"
#include "app/ekranlar/dijital/dj_kayit_akisi.h"
#include "app/ekranlar/dijital/odeme/dijital_odeme_formu.h"
#include "app/ekranlar/dijital/odeme/dj_odeme.h"
#include "app/ekranlar/dijital/paket/dijital_paket_formu.h"
#include "app/ekranlar/dijital/paket/dj_paket_verisi.h"
#include "app/ekranlar/dijital/reklam/dijital_reklam_formu.h"
#include "app/ekranlar/dijital/reklam/dj_reklam_verisi.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_sayi_satiri.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QLineEdit>
#include <QtTest>

#include <nlohmann/json.hpp>

#include <optional>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_dijital_tutarlar {

namespace {

const QString kApi = QStringLiteral("/api/mobile");
// A fixed today for the agreement and ad forms, so their state does not depend on the day the
// suite runs.
const QDate kBugun(2026, 6, 15);

// One window, scripted server and session for a single form. Member order matters: auth is built
// from the server's address, so sunucu comes before it, and gorev comes last so that it is
// destroyed first, while the window and akis it was given still exist.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    QWidget pencere;
    DjKayitAkisi akis{{}, {}, dijitalAkisAyari()};
    // Not owned here; it is set by the acildi callback in ac() and stays null until a form has
    // opened.
    QWidget *form = nullptr;
    // The running form. It is empty until ac() starts it, and its being ready tells a test that
    // the form has finished.
    std::optional<QCoro::Task<bool>> gorev;

    Ortam() {
        sunucu.zarfYanitla("GET", kApi + QStringLiteral("/dijital/personeller"), 200, true, QString(),
                           {{"personeller", Json::array()}});
        // Each of the four save paths accepts whatever it is sent, so a wrong amount shows up only
        // in the recorded request, never as a server error. kayitlar() must build the same paths.
        for (const char *yol : {"musteri", "odemeler", "paketler", "reklamlar"})
            sunucu.zarfYanitla("POST", kApi + QStringLiteral("/dijital/%1/kaydet").arg(QLatin1String(yol)),
                               200, true, QStringLiteral("Kaydedildi."), {{"id", 9}});
        pencere.resize(1400, 860);
        pencere.show();
    }

    // The form of kind tur over a record whose field anahtar holds deger (the other fields valid).
    bool ac(const QString &tur, const std::string &anahtar, double deger) {
        // Each branch makes a valid record, puts deger under anahtar, and opens the form with a
        // callback that keeps its pointer. A tur other than the first three opens the ad form, so
        // a misspelt kind is not reported here.
        if (tur == u"musteri") {
            Json m = {{"id", 9},
                      {"cari_id", 107},
                      {"cari_adi", "Ada Kafe"},
                      {"hizmet_tipi", "sosyal_medya"},
                      {"baslangic_tarihi", "2026-06-01"}};
            // The value goes in as a JSON floating-point number even for count fields: a quota of
            // 1200 reaches the form as 1200.0 and must still open as "1200".
            m[anahtar] = deger;
            DjMusteriFormuAyari a;
            a.acildi = [this](DijitalMusteriFormu *f) {
                form = f;
            };
            gorev.emplace(
                dijitalMusteriFormu(&pencere, auth.kapsayici, DjMusteriDetay::json(m, QUrl()), std::move(a)));
        } else if (tur == u"odeme") {
            Json m = {{"id", 9}, {"cari_id", 42}, {"cari_adi", "Ada Kafe"}, {"durum", "bekliyor"}};
            m[anahtar] = deger;
            DjOdemeFormuAyari a;
            a.acildi = [this](DijitalOdemeFormu *f) {
                form = f;
            };
            const DjSozluk bos;
            // The one client offered has id 42, the cari_id of the record and the preselected id,
            // so the form opens with its client known.
            gorev.emplace(dijitalOdemePenceresi(&pencere, auth.kapsayici, bos, bos,
                                                {{.id = 42, .ad = QStringLiteral("Ada Kafe")}}, 42,
                                                DjOdeme::json(m), std::move(a)));
        } else if (tur == u"paket") {
            Json m = {{"id", 9}, {"cari_id", 7}, {"paket_adi", "Pro"}, {"durum", "aktif"}};
            m[anahtar] = deger;
            // Client 7 is in the list because the record refers to it.
            const DjPaketVerisi v =
                DjPaketVerisi::json(Json::parse(R"({"cariler":[{"cari_id":7,"cari_adi":"Ada"}]})"));
            DjPaketFormuAyari a;
            a.acildi = [this](DijitalPaketFormu *f) {
                form = f;
            };
            gorev.emplace(
                dijitalPaketFormu(&pencere, auth.kapsayici,
                                  DjPaketFormuDurumu::ac(v, DjPaket::json(m), false, std::nullopt, kBugun),
                                  &akis, std::move(a)));
        } else {
            Json m = {{"id", 9},          {"cari_id", 7},
                      {"platform_id", 2}, {"kampanya_adi", "Eylül"},
                      {"durum", "aktif"}, {"baslangic_tarihi", "2026-06-01"}};
            m[anahtar] = deger;
            // The lists hold the client 7 and the active platform 2 that the record names.
            const DjReklamVerisi v =
                DjReklamVerisi::json(Json::parse(R"({"cariler":[{"cari_id":7,"cari_adi":"Ada"}],
                "platformlar":[{"id":2,"ad":"Meta","aktif":true}]})"));
            DjReklamFormuAyari a;
            a.acildi = [this](DijitalReklamFormu *f) {
                form = f;
            };
            gorev.emplace(dijitalReklamFormu(&pencere, auth.kapsayici,
                                             DjReklamFormuDurumu::ac(v, DjReklam::json(m), 0, kBugun), &akis,
                                             std::move(a)));
        }
        // True only if acildi ran before the opening call returned; nothing here waits for a form
        // that opens later.
        return form != nullptr;
    }

    // Searches the whole form by object name and gives null for an unknown name. form must already
    // be set, so ac() has to succeed first.
    DpxGirdi *girdi(const QString &ad) const { return form->findChild<DpxGirdi *>(ad); }
    // The line beside a field: the kit's, inside the field's caption box.
    QString satir(const QString &ad) const {
        // The field's direct parent is tried first, then the walk goes up through the ancestors
        // until a caption box is found. The field itself must exist, since its parent is read
        // without a check.
        auto *alan = qobject_cast<DpxAlan *>(girdi(ad)->parentWidget());
        for (QWidget *w = girdi(ad); w && !alan; w = w->parentWidget())
            alan = qobject_cast<DpxAlan *>(w);
        auto *s = alan ? alan->findChild<DpxSayiSatiri *>() : nullptr;
        // A missing line gives a text that no row expects, so the comparison fails with a readable
        // message instead of a null pointer being followed.
        return s ? s->satir() : QStringLiteral("(satır yok)");
    }
    // Calls the form's own save rather than clicking a button. The casts are unchecked, so tur
    // must be the kind that ac() was given.
    void kaydet(const QString &tur) {
        if (tur == u"musteri")
            static_cast<DijitalMusteriFormu *>(form)->kaydet();
        else if (tur == u"odeme")
            static_cast<DijitalOdemeFormu *>(form)->kaydet();
        else if (tur == u"paket")
            static_cast<DijitalPaketFormu *>(form)->kaydet();
        else
            static_cast<DijitalReklamFormu *>(form)->kaydet();
    }
    // The saves the server has received so far for this kind, in which "odeme" becomes "odemeler"
    // and "musteri" stays as it is. An empty list means that nothing was sent.
    QList<AlinanIstek> kayitlar(const QString &tur) const {
        const QString yol = tur == u"musteri" ? QStringLiteral("musteri")
                            : tur == u"odeme" ? QStringLiteral("odemeler")
                            : tur == u"paket" ? QStringLiteral("paketler")
                                              : QStringLiteral("reklamlar");
        return sunucu.istekler("POST", kApi + QStringLiteral("/dijital/%1/kaydet").arg(yol));
    }
};

// Types into a field as a user would: the form hears of it.
void yaz(DpxGirdi *g, const QString &metin) {
    // The old text is selected so that the first key replaces it. Real key events make the line
    // edit emit textEdited, which setText() would not. An empty metin would press no key and leave
    // the old text standing.
    QLineEdit *l = g->alan();
    l->selectAll();
    QTest::keyClicks(l, metin);
}

} // namespace

class TstDijitalTutarlar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test function and each data row. In Turkish notation the dot groups
    // thousands and the comma marks decimals, as in the expected texts below.
    void init() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }

    // The object name and the key are separate columns because they can differ: the agreement
    // form's "ucret" is saved as "aylik_ucret". The names must match those fetched in alanlar().
    void alanlar_data() {
        QTest::addColumn<QString>("tur");       // the form
        QTest::addColumn<QString>("alan");      // the field's object name
        QTest::addColumn<QString>("anahtar");   // the record's and the body's key
        QTest::addColumn<double>("kayit");      // the record's value
        QTest::addColumn<QString>("acilis");    // the field's text as the form opens
        QTest::addColumn<QString>("yazilan");   // typed over it; empty: saved unchanged
        QTest::addColumn<double>("gonderilen"); // the body's value
        QTest::addColumn<QString>("satir");     // the line beside the field before saving

        // The field opens without grouping or padding, "1250,5", while the line shows the same
        // value as "1.250,50 ₺".
        QTest::newRow("payment unchanged") << "odeme"
                                           << "tutar"
                                           << "tutar" << 1250.5 << "1250,5"
                                           << "" << 1250.5 << "Kaydedilecek: 1.250,50 ₺";
        // Reading the dot as a decimal mark would send 2 instead of 2000.
        QTest::newRow("payment 2.000") << "odeme"
                                       << "tutar"
                                       << "tutar" << 1250.5 << "1250,5"
                                       << "2.000" << 2000.0 << "Kaydedilecek: 2.000,00 ₺";
        QTest::newRow("client fee unchanged") << "musteri"
                                              << "aylikUcret"
                                              << "aylik_ucret" << 1234.56 << "1234,56"
                                              << "" << 1234.56 << "Kaydedilecek: 1.234,56 ₺";
        // The record starts at 10, so a save that ignored the typing could not pass as 1500.
        QTest::newRow("client fee 1.500") << "musteri"
                                          << "aylikUcret"
                                          << "aylik_ucret" << 10.0 << "10"
                                          << "1.500" << 1500.0 << "Kaydedilecek: 1.500,00 ₺";
        // A value below one keeps its leading zero and both decimals.
        QTest::newRow("client budget unchanged") << "musteri"
                                                 << "reklamButcesi"
                                                 << "reklam_butcesi" << 0.05 << "0,05"
                                                 << "" << 0.05 << "Kaydedilecek: 0,05 ₺";
        // A count's line has neither decimals nor a currency sign. The field shows "1200"
        // ungrouped and must go out as 1200, not 1.2.
        QTest::newRow("client quota of thousands") << "musteri"
                                                   << "icerikAdedi"
                                                   << "icerik_adedi" << 1200.0 << "1200"
                                                   << "" << 1200.0 << "Kaydedilecek: 1.200";
        QTest::newRow("agreement fee unchanged") << "paket"
                                                 << "ucret"
                                                 << "aylik_ucret" << 9000.0 << "9000"
                                                 << "" << 9000.0 << "Kaydedilecek: 9.000,00 ₺";
        QTest::newRow("agreement fee 9.500") << "paket"
                                             << "ucret"
                                             << "aylik_ucret" << 9000.0 << "9000"
                                             << "9.500" << 9500.0 << "Kaydedilecek: 9.500,00 ₺";
        // A zero budget opens as an empty field, not as "0".
        QTest::newRow("ad budget 1.300") << "reklam"
                                         << "reklam_butcesi"
                                         << "reklam_butcesi" << 0.0 << ""
                                         << "1.300" << 1300.0 << "Kaydedilecek: 1.300,00 ₺";
        // Eight significant digits: a conversion that kept only six would turn this into 1000000.
        QTest::newRow("ad fee unchanged") << "reklam"
                                          << "yonetim_ucreti"
                                          << "yonetim_ucreti" << 999999.99 << "999999,99"
                                          << "" << 999999.99 << "Kaydedilecek: 999.999,99 ₺";
        QTest::newRow("cost per click unchanged") << "reklam"
                                                  << "ort_tiklama_maliyeti"
                                                  << "ort_tiklama_maliyeti" << 0.35 << "0,35"
                                                  << "" << 0.35 << "Kaydedilecek: 0,35 ₺";
        QTest::newRow("clicks unchanged") << "reklam"
                                          << "tiklama"
                                          << "tiklama" << 12500.0 << "12500"
                                          << "" << 12500.0 << "Kaydedilecek: 12.500";
    }
    void alanlar() {
        QFETCH(QString, tur);
        QFETCH(QString, alan);
        QFETCH(QString, anahtar);
        QFETCH(double, kayit);
        QFETCH(QString, acilis);
        QFETCH(QString, yazilan);
        QFETCH(double, gonderilen);
        QFETCH(QString, satir);
        Ortam o;
        // An unopened form ends the row here, before girdi() would use a null form.
        QVERIFY(o.ac(tur, anahtar.toStdString(), kayit));
        DpxGirdi *g = o.girdi(alan);
        QVERIFY(g);
        // Checked before any typing, since this is the text that an unchanged save has to read
        // back correctly.
        QCOMPARE(g->metin(), acilis);
        if (!yazilan.isEmpty())
            yaz(g, yazilan);
        QCOMPARE(o.satir(alan), satir);
        o.kaydet(tur);
        // The request leaves asynchronously, so its arrival is awaited before first() is called on
        // the list.
        QTRY_COMPARE(o.kayitlar(tur).size(), 1);
        const Json govde = o.kayitlar(tur).first().json();
        QCOMPARE(govde.at(anahtar.toStdString()).get<double>(), gonderilen);
        // An accepted save must also end the form's task, not just send the request.
        QTRY_VERIFY(o.gorev->isReady());
    }

    // "12.50" in an amount: the line asks, a save sends nothing and names both readings under the
    // field; the reading chosen becomes the field's text and goes out.
    void belirsizSorulur() {
        Ortam o;
        QVERIFY(o.ac(QStringLiteral("odeme"), "tutar", 100));
        DpxGirdi *g = o.girdi(QStringLiteral("tutar"));
        // Two digits after the dot fit neither notation clearly: it may be 12,50 with the wrong
        // mark, or 1.250 with its last zero still to come.
        yaz(g, QStringLiteral("12.50"));
        QCOMPARE(o.satir(QStringLiteral("tutar")),
                 QStringLiteral("“12.50” iki türlü okunabilir, seçin: 12,50 ₺ ya da 1.250,00 ₺"));
        o.kaydet(QStringLiteral("odeme"));
        auto *alan = o.form->findChild<DpxAlan *>();
        // Picks the caption box that contains this field; the first box found above is only a
        // starting value and may belong to another field.
        for (DpxAlan *a : o.form->findChildren<DpxAlan *>())
            if (a->isAncestorOf(g))
                alan = a;
        // Waiting for the error first gives the count below its meaning: it is taken after the
        // save was refused, not before it was handled.
        QTRY_VERIFY(alan->hata().has_value());
        QVERIFY2(alan->hata()->contains(QStringLiteral("12,50 ₺ ya da 1.250,00 ₺")),
                 qPrintable(*alan->hata()));
        QCOMPARE(o.kayitlar(QStringLiteral("odeme")).size(), 0);
        auto *satir = alan->findChild<DpxSayiSatiri *>();
        // Link "0" stands for the first reading offered, 12,50 ₺. Emitting the signal does what a
        // click on it would, and the field takes the text in its opening form, "12,5".
        Q_EMIT satir->linkActivated(QStringLiteral("0"));
        QCOMPARE(g->metin(), QStringLiteral("12,5"));
        QCOMPARE(satir->satir(), QStringLiteral("Kaydedilecek: 12,50 ₺"));
        // The warning the refused save raised is dismissed first.
        QTRY_VERIFY(DpxDiyalogKatmani::enUstteki(&o.pencere)->kutu() !=
                    o.pencere.findChild<DpxFormPenceresi *>());
        DpxDiyalogKatmani::enUstteki(&o.pencere)->kapat({});
        o.kaydet(QStringLiteral("odeme"));
        // One request in total: the refused save added none, so this is the one sent after the
        // choice.
        QTRY_COMPARE(o.kayitlar(QStringLiteral("odeme")).size(), 1);
        QCOMPARE(o.kayitlar(QStringLiteral("odeme")).first().json().at("tutar").get<double>(), 12.5);
    }
};

} // namespace tst_dijital_tutarlar

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_dijital_tutarlar::TstDijitalTutarlar)
#include "tst_dijital_tutarlar.moc"
