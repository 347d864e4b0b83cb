// The ad campaigns' data and form as tables: the reply read into the screen's data ("items" in
// place of "kampanyalar", the built-in labels), the summary's open collections, the date range and
// the counts' grouping; the form's refusals in order and the bodies it sends (amounts by the kit's
// reading, counts only as whole numbers), the cost per click it offers and a passive platform kept.
#include "app/ekranlar/dijital/reklam/dj_reklam_formu_durumu.h"
#include "app/ekranlar/dijital/reklam/dj_reklam_verisi.h"

#include <QtTest>

#include <nlohmann/json.hpp>

using namespace tarvix;

namespace tst_dijital_reklam {

namespace {

// Fixed day handed to the form in place of the clock, so the default start date and the day
// offsets in form_data() give the same result on any run.
const QDate kBugun(2027, 12, 31);

// Google is passive and stands first, Meta is active and has an icon; formAcilisi() and
// pasifPlatformKalir() rely on that order and those flags. The second client has an id but no
// name.
DjReklamVerisi ornekVeri() {
    return DjReklamVerisi::json(Json::parse(R"({"cariler":[{"cari_id":7,"cari_adi":"Ada"},{"id":8}],
        "platformlar":[{"id":1,"ad":"Google","aktif":false},{"id":2,"ad":"Meta","ikon":"M","aktif":true}],
        "hedefler":{},"durumlar":{}})"));
}

// A new campaign for client 7 on Meta, named, its other fields as the row gives them.
DjReklamFormuDurumu doluForm() {
    DjReklamFormuDurumu d = DjReklamFormuDurumu::ac(ornekVeri(), std::nullopt, 7, kBugun);
    // The spaces around the name are deliberate: form() expects the body to carry "Eylül", so
    // trimming is checked on each accepted row.
    d.ad = QStringLiteral(" Eylül ");
    return d;
}

} // namespace

// QtTest finds the private slots through the meta-object and runs a slot once per row of the slot
// with the same name plus "_data". A failed QCOMPARE or QVERIFY returns from the slot at once, so
// the checks that come first guard the ones that follow.
class TstDijitalReklam : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Feeds uneven input: a budget given as text, an empty colour, flags as 1 and 0, entries with
    // id 0 and no label tables at all. Reading has to repair or drop these without failing.
    void veri() {
        const DjReklamVerisi v = DjReklamVerisi::json(Json::parse(R"({
            "items": [{"id": 3, "kampanya_adi": "K", "platform_renk": "", "durum": "aktif",
                       "reklam_butcesi": "1000", "harcanan_butce": 1200, "yonetim_ucreti": 50,
                       "odeme_alindi_mi": 1, "reklam_butcesi_tahsil_edildi_mi": 0}],
            "platformlar": [{"id": 0, "ad": "x"}, {"id": 4, "ad": "Google"}],
            "cariler": [{"cari_id": 7, "ad": " Ada "}, {"id": 0}]})"));
        QCOMPARE(v.liste.kampanyalar.size(), 1);
        // The size check above has to come first, since first() needs a non-empty list. The
        // reference points into v, which outlives it.
        const DjReklam &r = v.liste.kampanyalar.first();
        QCOMPARE(r.reklamButcesi, 1000.0);
        // 1200 spent of a budget of 1000 gives 120 percent, so overspending shows as such and is
        // not capped at 100. The ratio is a double, hence the rounding before the comparison.
        QCOMPARE(qRound(r.harcamaOrani()), 120);
        QCOMPARE(r.platformRengi(), QColor::fromRgba(0xFF2563EB));
        // Neither platform carries an "aktif" key, yet one is still offered, so a missing key must
        // not be read as passive. The entry with id 0 is the one expected to drop out.
        QCOMPARE(v.aktifPlatformlar().size(), 1);
        QCOMPARE(v.cariler, (QList<std::pair<QString, qint64>>{{QStringLiteral("Ada"), 7}}));
        QCOMPARE(v.durumEtiketleri.size(), 5);
        QCOMPARE(v.hedefEtiketleri.first().first, QStringLiteral("trafik"));
    }

    // QtTest checks the type of each streamed value against its column, so the counts are wrapped
    // in qint64(); a plain 0 would be an int and stop the run.
    void ozet_data() {
        QTest::addColumn<QString>("kampanyalar");
        QTest::addColumn<qint64>("aktif");
        QTest::addColumn<qint64>("acik");
        QTest::addColumn<double>("butce");
        QTest::newRow("taslak ve iptal açık sayılmaz")
            << R"([{"durum":"taslak","yonetim_ucreti":5},{"durum":"iptal","reklam_butcesi":5}])" << qint64(0)
            << qint64(0) << 0.0;
        // The first campaign has both an unpaid fee of 5 and an uncollected budget of 100 but
        // counts once as open. The second budget is collected, so it is not open, yet it still
        // adds to the active total: 100 + 50 = 150.
        QTest::newRow("ödenmemiş ücret ve toplanmamış bütçe bir kez")
            << R"([{"durum":"aktif","yonetim_ucreti":5,"reklam_butcesi":100},{"durum":"aktif","reklam_butcesi":50,
                "reklam_butcesi_tahsil_edildi_mi":true}])"
            << qint64(2) << qint64(1) << 150.0;
        // Finished work with an unpaid fee still has money to collect, so it is open while
        // counting as neither active nor active budget.
        QTest::newRow("tamamlanan açık, aktif değil")
            << R"([{"durum":"tamamlandi","yonetim_ucreti":5}])" << qint64(0) << qint64(1) << 0.0;
    }
    void ozet() {
        QFETCH(QString, kampanyalar);
        QList<DjReklam> l;
        // The parsed array is a temporary, but the range-for keeps it alive for the whole loop, so
        // j stays valid in each pass.
        for (const Json &j : Json::parse(kampanyalar.toStdString()))
            l << DjReklam::json(j);
        const DjReklamOzeti o = DjReklamOzeti::hesapla(l);
        // QTEST compares with the current row's column of that name, so the expected values need
        // no QFETCH.
        QTEST(o.aktif, "aktif");
        QTEST(o.acikTahsilat, "acik");
        QTEST(o.aktifButce, "butce");
    }

    void gorunum() {
        QCOMPARE(djReklamSayi(1234567), QStringLiteral("1.234.567"));
        // The minus sign takes no part in the grouping: four digits give one dot, and 999 below
        // gives none.
        QCOMPARE(djReklamSayi(-1000), QStringLiteral("-1.000"));
        QCOMPARE(djReklamSayi(999), QStringLiteral("999"));
        DjReklam r;
        r.bitisTarihi = QStringLiteral("2025-03-05");
        QCOMPARE(djReklamTarihAraligi(r), QStringLiteral("— → 05.03.2025"));
        r.baslangicTarihi = QStringLiteral("2025-03-01");
        // An all-zero date counts as no date, so the open end shows as "…". With the start cleared
        // as well, nothing is left to show and the text is empty rather than a bare arrow.
        r.bitisTarihi = QStringLiteral("0000-00-00");
        QCOMPARE(djReklamTarihAraligi(r), QStringLiteral("01.03.2025 → …"));
        r.baslangicTarihi.clear();
        QVERIFY(djReklamTarihAraligi(r).isEmpty());
    }

    void formAcilisi() {
        // The data is a temporary that is gone after this line, yet d is asked for its platform
        // choices below, so the state must not refer back into it.
        DjReklamFormuDurumu d = DjReklamFormuDurumu::ac(ornekVeri(), std::nullopt, 99, kBugun);
        QCOMPARE(d.cariId, qint64(0)); // a filter that is no client of the data is not taken
        // Google comes first in the data but is passive, so the preset falls on the first active
        // platform.
        QCOMPARE(d.platformId, qint64(2));
        QCOMPARE(d.durum, QStringLiteral("taslak"));
        QCOMPARE(d.baslangic, std::optional<QDate>(kBugun));
        QCOMPARE(d.platformSecenekleri().last().second, QStringLiteral("M Meta"));
        // No name has been set here either, so the missing client is the refusal that has to come
        // first.
        QCOMPARE(d.denetle()->baslik, QStringLiteral("Müşteri seçilmedi"));
        QVERIFY(!d.platformYok());
    }

    // An edited campaign on a platform no longer active, with a goal the labels lack, keeps both.
    void pasifPlatformKalir() {
        const DjReklam m = DjReklam::json(Json::parse(R"({"id":5,"cari_id":7,"platform_id":1,
            "platform_adi":"Google","kampanya_adi":"K","hedef":"ozel","durum":"aktif",
            "baslangic_tarihi":"2027-01-02","reklam_butcesi":1250.5,"tiklama":40})"));
        const DjReklamFormuDurumu d = DjReklamFormuDurumu::ac(ornekVeri(), m, 0, kBugun);
        // The entry sits at index 1, behind a leading one. Without it an edit would lose the
        // campaign's platform, because id 1 is not among the active ones.
        QCOMPARE(d.platformSecenekleri().at(1),
                 (std::pair<qint64, QString>{1, QStringLiteral("Google (pasif)")}));
        QCOMPARE(d.hedefSecenekleri().first().first, QStringLiteral("ozel"));
        // The stored 1250.5 opens with a decimal comma. That matters, because form_data() expects
        // "1250.5" typed with a dot to be refused, so a dot here would block saving an untouched
        // campaign.
        QCOMPARE(d.butce, QStringLiteral("1250,5"));
        QCOMPARE(d.harcanan, QString()); // 0 opens empty
        QCOMPARE(d.tiklama, QStringLiteral("40"));
        QVERIFY(!d.denetle());
        const Json g = d.govde();
        QCOMPARE(g.at("id").get<qint64>(), qint64(5));
        QCOMPARE(g.at("platform_id").get<qint64>(), qint64(1));
        QCOMPARE(g.at("hedef").get<std::string>(), "ozel");
        QCOMPARE(g.at("reklam_butcesi").get<double>(), 1250.5);
    }

    // (field, typed value) → the refusal's title and key, or the value the body sends.
    void form_data() {
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("deger");
        QTest::addColumn<QString>("red");
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<double>("gonderilen");
        // An empty title marks a row that must pass; form() branches on it.
        const QString yok;
        QTest::newRow("ad boş") << "ad"
                                << "  "
                                << "Kampanya adı boş"
                                << "kampanya_adi" << 0.0;
        QTest::newRow("platform yok") << "platform"
                                      << "0"
                                      << "Platform seçilmedi"
                                      << "platform_id" << 0.0;
        QTest::newRow("başlangıç yok") << "baslangic"
                                       << ""
                                       << "Başlangıç tarihi gerekli"
                                       << "baslangic_tarihi" << 0.0;
        // For this field the value is a day offset from kBugun, which is also the start date: -1
        // gives 30 December, one day before the start, while 0 in the next row is accepted.
        QTest::newRow("bitiş önce") << "bitis"
                                    << "-1"
                                    << "Geçersiz tarih"
                                    << "bitis_tarihi" << 0.0;
        QTest::newRow("bitiş aynı gün") << "bitis"
                                        << "0" << yok << "" << 0.0;
        QTest::newRow("tutar virgüllü") << "butce"
                                        << "1.250,50" << yok << "reklam_butcesi" << 1250.5;
        // A dot followed by three digits is a thousands mark, so "2.000" is two thousand and not
        // two.
        QTest::newRow("tutar binlik noktalı") << "butce"
                                              << "2.000" << yok << "reklam_butcesi" << 2000.0;
        // A dot with a single digit after it fits neither grouping nor the decimal comma, so the
        // form refuses it instead of guessing between 1250,5 and 12505.
        QTest::newRow("tutar nokta ve iki rakam sorulur") << "butce"
                                                          << "1250.5"
                                                          << "Geçersiz tutar"
                                                          << "reklam_butcesi" << 0.0;
        // An empty amount is no error; it goes out as 0, as an empty count does in the last row.
        QTest::newRow("tutar boş") << "harcanan"
                                   << "" << yok << "harcanan_butce" << 0.0;
        QTest::newRow("tutar eksi") << "yonetim"
                                    << "-5"
                                    << "Geçersiz tutar"
                                    << "yonetim_ucreti" << 0.0;
        QTest::newRow("tutar yazı") << "ortTik"
                                    << "12 TL"
                                    << "Geçersiz tutar"
                                    << "ort_tiklama_maliyeti" << 0.0;
        // Any decimal part disqualifies a count, even a zero one, while "1.250" in the next row is
        // plain grouping and gives 1250.
        QTest::newRow("adet virgülle küsuratlı") << "tiklama"
                                                 << "1.250,0"
                                                 << "Geçersiz sayı"
                                                 << "tiklama" << 0.0;
        QTest::newRow("adet binlik noktalı") << "tiklama"
                                             << "1.250" << yok << "tiklama" << 1250.0;
        QTest::newRow("adet kesirli") << "gosterim"
                                      << "12,6"
                                      << "Geçersiz sayı"
                                      << "gosterim" << 0.0;
        QTest::newRow("adet eksi") << "donusum"
                                   << "-1"
                                   << "Geçersiz sayı"
                                   << "donusum" << 0.0;
        QTest::newRow("adet boş") << "donusum"
                                  << "" << yok << "donusum" << 0.0;
    }
    void form() {
        QFETCH(QString, alan);
        QFETCH(QString, deger);
        QFETCH(QString, red);
        QFETCH(QString, anahtar);
        // Starting from a form that passes and changing one field ties the refusal to that field.
        DjReklamFormuDurumu d = doluForm();
        if (alan == QLatin1String("ad"))
            d.ad = deger;
        else if (alan == QLatin1String("platform"))
            d.platformId = deger.toLongLong();
        else if (alan == QLatin1String("baslangic"))
            d.baslangic.reset();
        else if (alan == QLatin1String("bitis"))
            d.bitis = kBugun.addDays(deger.toInt());
        else {
            // The last arm takes whatever name is left over, so a new text field in form_data()
            // needs its own arm here or its value lands in donusum.
            QString *hedef = alan == QLatin1String("butce")      ? &d.butce
                             : alan == QLatin1String("yonetim")  ? &d.yonetim
                             : alan == QLatin1String("harcanan") ? &d.harcanan
                             : alan == QLatin1String("ortTik")   ? &d.ortTik
                             : alan == QLatin1String("tiklama")  ? &d.tiklama
                             : alan == QLatin1String("gosterim") ? &d.gosterim
                                                                 : &d.donusum;
            *hedef = deger;
        }
        const auto r = d.denetle();
        if (!red.isEmpty()) {
            // Has to precede the two lines below, which read through r; on an empty result it ends
            // the slot.
            QVERIFY(r);
            QCOMPARE(r->baslik, red);
            QCOMPARE(r->alan, anahtar);
            return;
        }
        // The message may be built even when the check passes, so it must cope with an empty r.
        QVERIFY2(!r, qPrintable(r ? r->baslik : QString()));
        const Json g = d.govde();
        QCOMPARE(g.at("kampanya_adi").get<std::string>(), "Eylül");
        QCOMPARE(g.at("cari_id").get<qint64>(), qint64(7));
        QCOMPARE(g.at("baslangic_tarihi").get<std::string>(), "2027-12-31");
        // A missing end date is sent as an empty string under its key; at() would throw if the key
        // were left out.
        QCOMPARE(g.at("bitis_tarihi").get<std::string>(), alan == QLatin1String("bitis") ? "2027-12-31" : "");
        QCOMPARE(g.at("odeme_alindi_mi").get<int>(), 0);
        if (!anahtar.isEmpty()) {
            const Json &v = g.at(anahtar.toStdString());
            QFETCH(double, gonderilen);
            QCOMPARE(v.get<double>(), gonderilen);
            // Counts go as whole numbers.
            if (anahtar == QLatin1String("tiklama") || anahtar == QLatin1String("donusum"))
                QVERIFY(v.is_number_integer());
        }
    }

    void hesaplananTik_data() {
        QTest::addColumn<QString>("harcanan");
        QTest::addColumn<QString>("tiklama");
        QTest::addColumn<QString>("yazi"); // empty: no link
        QTest::newRow("100 / 40") << "100"
                                  << "40"
                                  << "2,5";
        // 10 / 3 is cut to two decimals. The slot compares the written text, so it does not matter
        // which of the two calls does the rounding.
        QTest::newRow("yuvarlanır") << "10"
                                    << "3"
                                    << "3,33";
        QTest::newRow("harcama yok") << "0"
                                     << "40"
                                     << "";
        // Empty clicks read as 0, and dividing by them must give no offer instead of infinity.
        QTest::newRow("tık yok") << "100"
                                 << ""
                                 << "";
        QTest::newRow("okunmaz") << "abc"
                                 << "40"
                                 << "";
        // The clicks follow the same grouping rule as the form: 100 / 1250 = 0,08. Read as 1,25
        // they would give 80.
        QTest::newRow("binlik tık") << "100"
                                    << "1.250"
                                    << "0,08";
        QTest::newRow("kesirli tık") << "100"
                                     << "12,5"
                                     << "";
    }
    void hesaplananTik() {
        QFETCH(QString, harcanan);
        QFETCH(QString, tiklama);
        QFETCH(QString, yazi);
        DjReklamFormuDurumu d = doluForm();
        d.harcanan = harcanan;
        d.tiklama = tiklama;
        const std::optional<double> v = d.hesaplananTik();
        QCOMPARE(v ? DjReklamFormuDurumu::alanYazisi(*v) : QString(), yazi);
    }

    // A save taken up from the pending file brings back what it sent.
    void govdedenDoldur() {
        DjReklamFormuDurumu d = doluForm();
        d.butce = QStringLiteral("1.250,50");
        d.tiklama = QStringLiteral("1250");
        d.butceTahsil = true;
        const Json g = d.govde();
        // Opened without a client or a name, so the matching body below has to get those from g.
        DjReklamFormuDurumu e = DjReklamFormuDurumu::ac(ornekVeri(), std::nullopt, 0, kBugun);
        e.govdedenDoldur(g);
        // The bodies are compared and not the typed texts, because "1.250,50" may come back
        // written as "1250,5" and still send the same number.
        QCOMPARE(e.govde(), g);
    }
};

} // namespace tst_dijital_reklam

#include "tests/destek/test_kaydi.h"
// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included after it,
// or its meta-object would not link.
QTEST_MAIN(tst_dijital_reklam::TstDijitalReklam)
#include "tst_dijital_reklam.moc"
