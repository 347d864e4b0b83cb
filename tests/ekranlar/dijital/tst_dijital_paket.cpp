// The agreements' data as tables: the reply read into the screen's data (clients by their
// several keys, the collection labels' fallback), the summary over the active agreements, the
// filter's counts, the dates (blank, "0000…", expired only when active and before today) and the
// body a state change sends again.
#include "app/ekranlar/dijital/paket/dj_paket_formu_durumu.h"
#include "app/ekranlar/dijital/paket/dj_paket_verisi.h"

#include <QtTest>

#include <nlohmann/json.hpp>

using namespace tarvix;

namespace tst_dijital_paket {

namespace {

// Builds one record through the same reader the screen's reply goes through, so a key left out of
// the literal takes the reader's default. Without "durum", for example, the record comes out
// "aktif", which ozet() relies on. A malformed literal throws from the parser before any
// comparison runs.
DjPaket paket(const char *json) {
    return DjPaket::json(Json::parse(json));
}

// A fixed day handed to the form as today, so no result depends on the clock. The rows of
// form_data() spell out 2027-12-31 in their expected bodies and must move with it.
const QDate kBugun(2027, 12, 31);

// One client (7) and one template (30). form() needs 7 for its accepted rows, and
// sablonVeDuzenleme() needs client 44 to be absent from it.
DjPaketVerisi ornekVeri() {
    return DjPaketVerisi::json(Json::parse(R"({"cariler":[{"cari_id":7,"cari_adi":"Ada"}],
        "sablonlar":[{"id":30,"is_sablon":1,"paket_adi":"Pro","aylik_ucret":1500,"icerik_limiti":20,
        "reklam_yonetimi_dahil":1,"raporlama_dahil":0,"otomatik_yenilensin":1}]})"));
}

} // namespace

class TstDijitalPaket : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void veri() {
        // Good and unusable entries are mixed on purpose: the bare 5 among the agreements and the
        // client with id 0 must be dropped without taking their neighbours along, leaving one
        // agreement and three clients.
        const DjPaketVerisi v = DjPaketVerisi::json(Json::parse(R"({
            "anlasmalar": [{"id": 1, "paket_adi": "A"}, 5],
            "sablonlar": [{"id": 2, "is_sablon": 1}],
            "cariler": [{"cari_id": 7, "cari_adi": " Ada "}, {"id": 8, "unvan": "Bora"}, {"id": 0, "ad": "x"},
                        {"cari_id": "9"}]})"));
        QCOMPARE(v.liste.anlasmalar.size(), 1);
        // The entry has no "durum"; a missing state is read as active.
        QCOMPARE(v.liste.anlasmalar[0].durum, QStringLiteral("aktif"));
        QVERIFY(v.liste.sablonlar.value(0).isSablon);
        // The size is compared before the indexing below, and a failed QCOMPARE leaves the slot,
        // so a short list is reported instead of read past its end.
        QCOMPARE(v.cariler.size(), 3);
        // The name arrives as " Ada " and is trimmed. The next two entries take their id and name
        // from other keys ("id", "unvan"), and the last one has its id as the text "9" and no
        // name, yet is kept with an empty one.
        QCOMPARE(v.cariler[0], std::make_pair(QStringLiteral("Ada"), qint64(7)));
        QCOMPARE(v.cariler[1], std::make_pair(QStringLiteral("Bora"), qint64(8)));
        QCOMPARE(v.cariler[2], std::make_pair(QString(), qint64(9)));
        // The reply carries no collection labels, so these four are the built-in fallback, and
        // their order counts because the second is checked by index.
        QCOMPARE(v.tahsilatEtiketleri.size(), 4);
        QCOMPARE(v.tahsilatEtiketleri[1].second, QStringLiteral("Kısmi"));
        // An empty object must give empty lists rather than throw.
        const DjPaketVerisi bos = DjPaketVerisi::json(Json::object());
        QVERIFY(bos.liste.anlasmalar.isEmpty() && bos.liste.sablonlar.isEmpty() && bos.cariler.isEmpty());
    }

    void ozet() {
        // The first two records have no "durum" and so count as active. The passive one is there
        // to be left out, although it is the dearer and overdue kind of row that would shift each
        // figure below.
        const QList<DjPaket> l{paket(R"({"aylik_ucret":1000,"tahsilat_durumu":"gecikti"})"),
                               paket(R"({"aylik_ucret":250.5,"tahsilat_durumu":"tahsil_edildi"})"),
                               paket(R"({"aylik_ucret":99,"durum":"pasif","tahsilat_durumu":"gecikti"})"),
                               paket(R"({"aylik_ucret":10,"durum":"aktif","tahsilat_durumu":""})")};
        const DjPaketOzeti o = DjPaketOzeti::hesapla(l);
        QCOMPARE(o.aktif, qint64(3));
        // 1000 + 250.5 + 10 = 1260.5; the passive record's 99 stays out.
        QCOMPARE(o.aylik, 1260.5);
        // Open means active and not collected: the "gecikti" record and the one with an empty
        // collection state. "tahsil_edildi" closes the second record, and the passive overdue one
        // does not count.
        QCOMPARE(o.acik, qint64(2));
        // Of the two open agreements only one is overdue; the empty state is open but not late.
        // With nothing overdue the unit is the bare word, as the empty list shows next.
        QCOMPARE(o.acikBirimi(), QStringLiteral("anlaşma · 1 gecikti"));
        QCOMPARE(DjPaketOzeti::hesapla({}).acikBirimi(), QStringLiteral("anlaşma"));
        // Unlike the summary, the filter counts the whole list, passive record included: 4 in all,
        // 3 active. A state that nobody has keeps its entry with a 0 instead of disappearing.
        const QList<std::pair<QString, QString>> s = djPaketSuzgecleri(l);
        QCOMPARE(s.size(), 4);
        QCOMPARE(s[0].second, QStringLiteral("Tümü (4)"));
        QCOMPARE(s[1].second, QStringLiteral("Aktif (3)"));
        QCOMPARE(s[3].second, QStringLiteral("İptal (0)"));
    }

    // For an end date and a state, each row gives the day as shown ("gun"), whether it has expired
    // ("doldu") and the text that goes back in the body ("giden").
    void tarihler_data() {
        QTest::addColumn<QString>("bitis");
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("gun");
        QTest::addColumn<bool>("doldu");
        QTest::addColumn<QString>("giden");
        QTest::newRow("yesterday, active") << "2027-12-30"
                                           << "aktif"
                                           << "30.12.2027" << true << "2027-12-30";
        // The same day as the row above; only the state differs, so it is the state alone that
        // keeps the agreement from counting as expired.
        QTest::newRow("yesterday, passive") << "2027-12-30"
                                            << "pasif"
                                            << "30.12.2027" << false << "2027-12-30";
        // The comparison is strict: an agreement still runs on its last day.
        QTest::newRow("today is not expired") << "2027-12-31"
                                              << "aktif"
                                              << "31.12.2027" << false << "2027-12-31";
        // The time is cut off both for display and for sending.
        QTest::newRow("a date and a time") << "2028-01-01 10:00:00"
                                           << "aktif"
                                           << "01.01.2028" << false << "2028-01-01";
        // The zero date is treated as no date: it shows nothing, never expires and goes back as an
        // empty string, not as the zeros it came with.
        QTest::newRow("zero date") << "0000-00-00"
                                   << "aktif"
                                   << "" << false << "";
        QTest::newRow("blank") << ""
                               << "aktif"
                               << "" << false << "";
    }
    void tarihler() {
        QFETCH(QString, bitis);
        QFETCH(QString, durum);
        QFETCH(QString, gun);
        QFETCH(bool, doldu);
        QFETCH(QString, giden);
        // The fields are set on an empty record rather than read from JSON, so the raw text
        // reaches the three functions unchanged by the reader.
        DjPaket p = paket("{}");
        p.bitisTarihi = bitis;
        p.durum = durum;
        QCOMPARE(djPaketGun(bitis), gun);
        QCOMPARE(djPaketSuresiDoldu(p, QDate(2027, 12, 31)), doldu);
        // get<std::string>() throws on a null or a number, so this also holds the body to sending
        // a missing end as an empty string.
        QCOMPARE(QString::fromStdString(djPaketGovdesi(p, durum)["bitis_tarihi"].get<std::string>()), giden);
    }

    // A state change sends the whole record again, every key present; a template goes to no
    // client; an empty collection state goes as "bekliyor".
    void govde() {
        // The flags come in as true, false and 1 and must all leave as 0 or 1; the start loses its
        // time of day. The record's own state is "aktif", so the "iptal" in the body can only come
        // from the second argument.
        const DjPaket p =
            paket(R"({"id":4,"cari_id":7,"paket_adi":"Temel","aylik_ucret":1250.5,"icerik_limiti":12,
            "reklam_yonetimi_dahil":true,"raporlama_dahil":false,"otomatik_yenilensin":1,
            "baslangic_tarihi":"2027-01-05 09:30:00","tahsilat_durumu":"","durum":"aktif"})");
        const Json g = djPaketGovdesi(p, QStringLiteral("iptal"));
        const Json beklenen =
            Json::parse(R"({"id":4,"is_sablon":0,"cari_id":7,"paket_adi":"Temel","aylik_ucret":1250.5,
            "icerik_limiti":12,"reklam_yonetimi_dahil":1,"raporlama_dahil":0,"otomatik_yenilensin":1,
            "baslangic_tarihi":"2027-01-05","bitis_tarihi":"","tahsilat_durumu":"bekliyor","durum":"iptal"})");
        // Comparing the dumped text is stricter than comparing values: an extra or missing key
        // fails, and so does true in place of 1 or 1.0 in place of 1.
        QCOMPARE(QString::fromStdString(g.dump()), QString::fromStdString(beklenen.dump()));
        // The copy still holds client 7, so the 0 below is put in while the body is built, not
        // taken from the record.
        DjPaket s = p;
        s.isSablon = true;
        QCOMPARE(djPaketGovdesi(s, QStringLiteral("aktif"))["cari_id"].get<qint64>(), qint64(0));
        QCOMPARE(djPaketGovdesi(s, QStringLiteral("aktif"))["is_sablon"].get<int>(), 1);
    }

    // (fields) → the first refusal in the form's order, or the body's values.
    void form_data() {
        // A row fills the form's fields and then names either the refusal's title or the body
        // values to look for; the one not expected stays empty.
        QTest::addColumn<bool>("sablon");
        QTest::addColumn<qint64>("cari");
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("ucret");
        QTest::addColumn<QString>("limit");
        QTest::addColumn<int>("bitisGunu"); // days after the start; 99: none
        QTest::addColumn<QString>("red");   // the refusal's title, else empty
        QTest::addColumn<QString>("beklenen");
        // In "1.250,50" the point groups thousands and the comma starts the decimals, giving
        // 1250.5. The name is trimmed, and with no end chosen the end goes as an empty string.
        QTest::newRow("thousands and decimals")
            << false << qint64(7) << " Pro "
            << "1.250,50"
            << "12" << 99 << ""
            << R"({"paket_adi":"Pro","aylik_ucret":1250.5,"icerik_limiti":12,
                                                       "baslangic_tarihi":"2027-12-31","bitis_tarihi":"","durum":"aktif"})";
        // A blank fee is sent as the decimal 0.0 and a blank limit as the integer 0; the dumps
        // tell them apart. With 0 days the end equals the start, which is accepted.
        QTest::newRow("blanks are 0")
            << false << qint64(7) << "A"
            << ""
            << "" << 0 << ""
            << R"({"aylik_ucret":0.0,"icerik_limiti":0,"bitis_tarihi":"2027-12-31"})";
        // The row sets a client and an end five days on, and both must be gone from a template's
        // body.
        QTest::newRow("a new template keeps no dates") << true << qint64(7) << "Ş"
                                                       << "10"
                                                       << "" << 5 << ""
                                                       << R"({"is_sablon":1,"cari_id":0,"baslangic_tarihi":"",
                                                              "bitis_tarihi":"","tahsilat_durumu":"bekliyor"})";
        // Every field is wrong here, down to an end before the start. The next two rows mend one
        // or two of the leading fields and leave the later ones wrong, which fixes the order of
        // the checks: name, client, then fee.
        QTest::newRow("no name first") << false << qint64(0) << " "
                                       << "x"
                                       << "1,5" << -1 << "Paket adı boş"
                                       << "";
        QTest::newRow("no client") << false << qint64(0) << "A"
                                   << "x"
                                   << "1,5" << -1 << "Müşteri seçilmedi"
                                   << "";
        QTest::newRow("unreadable fee") << false << qint64(7) << "A"
                                        << "1.2.3"
                                        << "1,5" << -1 << "Geçersiz ücret"
                                        << "";
        // A minus sign reads as a number but is refused with the same title as unreadable text.
        QTest::newRow("negative fee") << false << qint64(7) << "A"
                                      << "-5"
                                      << "" << 99 << "Geçersiz ücret"
                                      << "";
        QTest::newRow("a fraction is no limit") << false << qint64(7) << "A"
                                                << "10"
                                                << "12,5" << 99 << "Geçersiz içerik limiti"
                                                << "";
        // A point followed by three digits groups thousands in both fields, so "1.000" is a limit
        // of 1000, not 1.
        QTest::newRow("thousands of a limit") << false << qint64(7) << "A"
                                              << "2.000"
                                              << "1.000" << 99 << ""
                                              << R"({"aylik_ucret":2000.0,"icerik_limiti":1000})";
        QTest::newRow("a fraction is no limit") << false << qint64(7) << "A"
                                                << "10"
                                                << "12,5" << 99 << "Geçersiz içerik limiti"
                                                << "";
        // Two digits after a point fit no thousands group, and the text could mean 12.5 or 1250,
        // so it is refused rather than guessed.
        QTest::newRow("a point and two digits is asked") << false << qint64(7) << "A"
                                                         << "12.50"
                                                         << "" << 99 << "Geçersiz ücret"
                                                         << "";
        // One day before the start is already too early, while the row with 0 days passes.
        QTest::newRow("end before start") << false << qint64(7) << "A"
                                          << "10"
                                          << "" << -1 << "Geçersiz tarih"
                                          << "";
    }
    void form() {
        QFETCH(bool, sablon);
        QFETCH(qint64, cari);
        QFETCH(QString, ad);
        QFETCH(QString, ucret);
        QFETCH(QString, limit);
        QFETCH(int, bitisGunu);
        QFETCH(QString, red);
        QFETCH(QString, beklenen);
        // Opened with neither a record nor a template, as for a new entry; the row's texts then
        // overwrite the fields as typing would.
        DjPaketFormuDurumu d =
            DjPaketFormuDurumu::ac(ornekVeri(), std::nullopt, sablon, std::nullopt, kBugun);
        d.cariId = cari;
        d.ad = ad;
        d.ucret = ucret;
        d.limit = limit;
        // With 99 the end stays as the form opened it, which the first row expects to be blank.
        if (bitisGunu != 99)
            d.bitis = kBugun.addDays(bitisGunu);
        const std::optional<DjPaketFormuDurumu::Red> r = d.denetle();
        // An accepted form gives no refusal, which is compared as an empty title.
        QCOMPARE(r ? r->baslik : QString(), red);
        // Refused rows stop here: their expected body is an empty string, and parsing that would
        // throw.
        if (r)
            return;
        const Json g = d.govde();
        const Json b = Json::parse(beklenen.toStdString());
        // Only the keys named by the row are compared, so a row lists just what it is about. Each
        // must exist in the body, since operator[] on a const Json has no defined result for a
        // missing key.
        for (const auto &[anahtar, deger] : b.items())
            QCOMPARE(QString::fromStdString(g[anahtar].dump()), QString::fromStdString(deger.dump()));
        // A new record goes without an id; an edited one carries its own, as sablonVeDuzenleme()
        // checks.
        QVERIFY(!g.contains("id"));
    }

    // A template fills a new agreement; "no template" afterwards keeps what it wrote. An edited
    // agreement keeps its client when the list lacks it, and a changed state asks.
    void sablonVeDuzenleme() {
        const DjPaketVerisi v = ornekVeri();
        // Passing the template at opening copies its values into the fields as editable text: the
        // fee becomes "1500" without grouping, whereas the option's label further down groups it
        // as "1.500".
        DjPaketFormuDurumu d = DjPaketFormuDurumu::ac(v, std::nullopt, false, v.liste.sablonlar[0], kBugun);
        QCOMPARE(d.sablonId, qint64(30));
        QCOMPARE(d.ad, QStringLiteral("Pro"));
        QCOMPARE(d.ucret, QStringLiteral("1500"));
        QCOMPARE(d.limit, QStringLiteral("20"));
        QVERIFY(d.reklam && !d.rapor && d.oto);
        d.sablonId = 0;
        QCOMPARE(d.ad, QStringLiteral("Pro"));
        // The template sits at index 1, after the entry in front of it. value() gives a default
        // pair on a short list, so a missing option fails the comparison instead of the access.
        QCOMPARE(d.sablonSecenekleri().value(1).second, QStringLiteral("Pro · 1.500 ₺/ay"));
        QCOMPARE(d.baslik(), QStringLiteral("Yeni Anlaşma"));

        const DjPaket m = paket(R"({"id":9,"cari_id":44,"cari_adi":"","paket_adi":"Eski","durum":"pasif",
            "baslangic_tarihi":"0000-00-00","tahsilat_durumu":"kismi"})");
        // The record is an agreement although the template flag is passed as true; when editing,
        // the record decides.
        DjPaketFormuDurumu e = DjPaketFormuDurumu::ac(v, m, true, std::nullopt, kBugun);
        QVERIFY(!e.sablon);
        QCOMPARE(e.baslik(), QStringLiteral("Anlaşmayı Düzenle"));
        QCOMPARE(e.musteriSecenekleri().value(1).first, qint64(44));
        // The record has no client name either, so the option that was added for it is labelled
        // with the number.
        QCOMPARE(e.musteriSecenekleri().value(1).second, QStringLiteral("Müşteri #44"));
        QVERIFY(!e.baslangic);
        // The change is measured against the state the form opened with, "pasif", so opening alone
        // asks nothing.
        QVERIFY(!e.durumDegisiyor());
        e.durum = QStringLiteral("iptal");
        QVERIFY(e.durumDegisiyor());
        const Json g = e.govde();
        QCOMPARE(g["id"].get<qint64>(), qint64(9));
        QCOMPARE(QString::fromStdString(g["durum"].get<std::string>()), QStringLiteral("iptal"));
        // The partial collection state survives the edit; only an empty one is replaced by
        // "bekliyor".
        QCOMPARE(QString::fromStdString(g["tahsilat_durumu"].get<std::string>()), QStringLiteral("kismi"));
        QCOMPARE(QString::fromStdString(g["baslangic_tarihi"].get<std::string>()), QString());
    }

    // Each state maps to a colour key, and one that is not recognised gets "muted". An empty
    // collection state is muted too, although djPaketGovdesi() sends it as "bekliyor", whose own
    // key is "fire".
    void pilAnahtarlari() {
        QCOMPARE(djAnlasmaPilAnahtari(QStringLiteral("aktif")), QStringLiteral("giris"));
        QCOMPARE(djAnlasmaPilAnahtari(QStringLiteral("iptal")), QStringLiteral("cikis"));
        QCOMPARE(djAnlasmaPilAnahtari(QStringLiteral("askida")), QStringLiteral("muted"));
        QCOMPARE(djTahsilatPilAnahtari(QStringLiteral("kismi")), QStringLiteral("iade"));
        QCOMPARE(djTahsilatPilAnahtari(QStringLiteral("bekliyor")), QStringLiteral("fire"));
        QCOMPARE(djTahsilatPilAnahtari(QString()), QStringLiteral("muted"));
    }
};

} // namespace tst_dijital_paket

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_dijital_paket::TstDijitalPaket)
#include "tst_dijital_paket.moc"
