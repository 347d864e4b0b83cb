/*
 * Fixes the JSON form of a notification card and of the window state that carries several of them.
 * json() writes a card and coz() reads one back; reading is lenient, so a damaged field falls back
 * to a default while the card survives, and only a value without a usable id is refused. dolu()
 * supplies a card with its written fields filled for the writing and round-trip tests, and
 * kartJson() a small valid object that each lenient row alters in one place.
 */
#include "app/bildirim/bildirim_penceresi_durumu.h"
#include "app/bildirim/zelpa_bildirim.h"
#include "tests/destek/meta_tipleri.h"

#include <QtTest>

using namespace tarvix;
using namespace std::chrono_literals;

namespace tst_zelpa_bildirim {

namespace {

// Keeps the order in which the object yields its keys. The tests compare against a list that is
// not alphabetical, so they also fix the order in which json() writes.
QStringList anahtarlar(const Json &j) {
    QStringList sonuc;
    for (auto it = j.begin(); it != j.end(); ++it)
        sonuc << QString::fromStdString(it.key());
    return sonuc;
}

// Leaves ses and veri unset. They are not part of the JSON, and the tests that care set them
// themselves.
ZelpaBildirim dolu() {
    ZelpaBildirim b;
    b.id = QStringLiteral("takvim:42");
    b.kaynak = QStringLiteral("takvim");
    b.tur = BildirimTuru::hatirlatma;
    b.baslik = QStringLiteral("Müşteri toplantısı");
    b.govde = QStringLiteral("15 dk önce · Bugün 14:30");
    b.alt = QStringLiteral("Konum: Merkez ofis");
    b.ust = QStringLiteral("Takvim hatırlatması · deneme");
    // The 250 milliseconds are there so that a time cut to whole seconds would be noticed.
    b.zaman = QDateTime(QDate(2026, 12, 17), QTime(14, 15, 30, 250));
    b.kalici = true;
    b.sure = 12500ms;
    b.eylemler = {{QStringLiteral("er"), QStringLiteral("Ertele")},
                  {QStringLiteral("tm"), QStringLiteral("Tamamla"), true}};
    b.ertelemeSecenekleri = {{5, QStringLiteral("5 dk")}, {60, QStringLiteral("1 saat")}};
    b.varsayilanErteleme = 60;
    // Above the largest signed 32-bit value, so a colour squeezed through an int would come out
    // wrong.
    b.renk = 0xFFEAB308u;
    b.sira = 7;
    return b;
}

// The fields a card read from that JSON holds, apart from those the row looks at.
Json kartJson(Json ekler) {
    Json j{{"id", "x"}, {"kaynak", "deneme"}, {"baslik", "B"}};
    // An extra key replaces the basic one of the same name: a row with baslik 12 yields an object
    // whose title is the number 12, not B.
    for (auto it = ekler.begin(); it != ekler.end(); ++it)
        j[it.key()] = it.value();
    return j;
}

} // namespace

class TstZelpaBildirim : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void enAzAnahtar() {
        ZelpaBildirim b;
        b.id = QStringLiteral("a");
        b.kaynak = QStringLiteral("deneme");
        // A null string must still be written as an empty title, neither left out nor turned into
        // a JSON null.
        b.baslik = QString();
        const Json j = b.json();
        // These keys are written even for a nearly empty card. The optional ones, such as govde,
        // zaman or renk, are left out when there is nothing to say.
        QCOMPARE(anahtarlar(j), (QStringList{"id", "kaynak", "tur", "baslik", "kalici", "sure_ms", "sira"}));
        QCOMPARE(j["tur"], Json("bilgi"));
        QCOMPARE(j["baslik"], Json(""));
        QCOMPARE(j["kalici"], Json(false));
        QCOMPARE(j["sure_ms"], Json(8000));
        QCOMPARE(j["sira"], Json(0));
    }

    void doluKartinAnahtarlari() {
        ZelpaBildirim b = dolu();
        // Sound and extra data are set here only to show that neither turns up among the keys
        // below.
        b.ses = QStringLiteral("zil");
        b.veri = Json{{"hatirlatma_id", 42}};
        const Json j = b.json();
        QCOMPARE(anahtarlar(j),
                 (QStringList{"id", "kaynak", "tur", "baslik", "govde", "alt", "ust", "zaman", "kalici",
                              "sure_ms", "eylemler", "ertele", "ertele_vars", "renk", "sira"}));
        // A local time is written without a zone suffix and with three digits of milliseconds.
        QCOMPARE(j["zaman"], Json("2026-12-17T14:15:30.250"));
        QCOMPARE(j["sure_ms"], Json(12500));
        // 0xFFEAB308 as an unsigned decimal number.
        QCOMPARE(j["renk"], Json(4293571336u));
        // A secondary action carries no "birincil" at all.
        QCOMPARE(j["eylemler"].dump(), std::string(R"([{"id":"er","etiket":"Ertele"},)"
                                                   R"({"id":"tm","etiket":"Tamamla","birincil":true}])"));
        QCOMPARE(j["ertele"].dump(),
                 std::string(R"([{"dk":5,"etiket":"5 dk"},{"dk":60,"etiket":"1 saat"}])"));
    }

    void gidipDonus_data() {
        QTest::addColumn<int>("hal");
        QTest::newRow("dolu") << 0;
        QTest::newRow("UTC zaman") << 1;
        QTest::newRow("ofsetli zaman") << 2;
        QTest::newRow("bos metinler") << 3;
    }
    void gidipDonus() {
        QFETCH(int, hal);
        // Case 0 uses this card as it is; the others change the time or empty the optional fields.
        ZelpaBildirim b = dolu();
        if (hal == 1)
            b.zaman = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 6), Qt::UTC);
        // The offset is given in seconds: 3 * 3600 is +03:00.
        if (hal == 2)
            b.zaman = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::OffsetFromUTC, 3 * 3600);
        if (hal == 3) {
            b.govde.clear();
            b.alt.clear();
            b.ust.clear();
            b.zaman.reset();
            b.eylemler.clear();
            b.renk.reset();
        }
        // Set in every case, so that each round trip also proves that these two are dropped.
        b.ses = QStringLiteral("nazik");
        b.veri = Json{{"id", 1}};
        // Through the text, as the other engine receives it.
        const std::optional<ZelpaBildirim> geri = ZelpaBildirim::coz(Json::parse(b.json().dump()));
        QVERIFY(geri);
        // What should come back is the same card less the two unwritten fields: no sound, and
        // extra data as an empty object rather than null.
        ZelpaBildirim beklenen = b;
        beklenen.ses.reset();
        beklenen.veri = Json::object();
        // QDateTime compares moments, so two times in different zones can be equal. Comparing the
        // JSON as well catches a time that would be written differently after the trip.
        QCOMPARE(geri->json(), b.json());
        QVERIFY(*geri == beklenen);
        QVERIFY(!geri->ses);
        QVERIFY(geri->veri.empty());
    }

    void hosgorulu_data() {
        QTest::addColumn<Json>("ekler");
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("beklenen");
        // Zero, negative, missing and unreadable durations all end at the default of 8000 ms, so a
        // card read from JSON never has a duration of zero in these cases.
        QTest::newRow("sure 0") << Json{{"sure_ms", 0}} << "sure"
                                << "8000";
        QTest::newRow("sure eksi") << Json{{"sure_ms", -5}} << "sure"
                                   << "8000";
        QTest::newRow("sure yok") << Json::object() << "sure"
                                  << "8000";
        QTest::newRow("sure sayi degil") << Json{{"sure_ms", "uzun"}} << "sure"
                                         << "8000";
        // Numbers may arrive as text, with spaces around them.
        QTest::newRow("sure metin") << Json{{"sure_ms", " 1500 "}} << "sure"
                                    << "1500";
        // Fractions are cut, not rounded: 2500.9 gives 2500.
        QTest::newRow("sure kesirli") << Json{{"sure_ms", 2500.9}} << "sure"
                                      << "2500";
        // Kind names are matched with their case, and an unknown one becomes bilgi instead of
        // refusing the card.
        QTest::newRow("tur buyuk harf") << Json{{"tur", "SIPARIS"}} << "tur"
                                        << "bilgi";
        QTest::newRow("tur bilinmez") << Json{{"tur", "uyari"}} << "tur"
                                      << "bilgi";
        QTest::newRow("tur soru") << Json{{"tur", "soru"}} << "tur"
                                  << "soru";
        // Only a JSON true makes a card persistent; the text true and the number 1 do not.
        QTest::newRow("kalici metin") << Json{{"kalici", "true"}} << "kalici"
                                      << "false";
        QTest::newRow("kalici 1") << Json{{"kalici", 1}} << "kalici"
                                  << "false";
        QTest::newRow("kalici true") << Json{{"kalici", true}} << "kalici"
                                     << "true";
        // A colour is stricter than a duration: text and fractions give no colour at all, with no
        // attempt to convert.
        QTest::newRow("renk metin") << Json{{"renk", "0xFF000000"}} << "renk"
                                    << "yok";
        QTest::newRow("renk kesirli") << Json{{"renk", 4.5}} << "renk"
                                      << "yok";
        QTest::newRow("renk tam") << Json{{"renk", 4278190335u}} << "renk"
                                  << "4278190335";
        QTest::newRow("baslik sayi") << Json{{"baslik", 12}} << "baslik"
                                     << "12";
        QTest::newRow("baslik null") << Json{{"baslik", nullptr}} << "baslik"
                                     << "";
        // Spaces in the body are content and stay, unlike those around a duration given as text.
        QTest::newRow("govde kirpilmaz") << Json{{"govde", "  a "}} << "govde"
                                         << "  a ";
        QTest::newRow("zaman bos") << Json{{"zaman", ""}} << "zaman"
                                   << "yok";
        QTest::newRow("zaman bozuk") << Json{{"zaman", "dün"}} << "zaman"
                                     << "yok";
        // A space in place of the T is accepted, and the time is written back with the T.
        QTest::newRow("zaman bosluklu") << Json{{"zaman", "2026-03-07 09:30:00"}} << "zaman"
                                        << "2026-03-07T09:30:00.000";
        // Digits beyond milliseconds are cut: .123456 becomes .123.
        QTest::newRow("zaman mikro") << Json{{"zaman", "2026-03-07T09:30:00.123456"}} << "zaman"
                                     << "2026-03-07T09:30:00.123";
        QTest::newRow("ertele_vars metin") << Json{{"ertele_vars", "15"}} << "ertele_vars"
                                           << "15";
        QTest::newRow("sira kesirli") << Json{{"sira", 3.7}} << "sira"
                                      << "3";
    }
    void hosgorulu() {
        QFETCH(Json, ekler);
        QFETCH(QString, alan);
        QFETCH(QString, beklenen);
        const std::optional<ZelpaBildirim> b = ZelpaBildirim::coz(kartJson(ekler));
        // Every row has an id, so whatever else is damaged the card itself must be read.
        QVERIFY(b);
        // Each field is turned into text so that one column can hold every expected value, with
        // yok for an unset optional. A row naming a field missing from this chain would leave the
        // text empty.
        QString okunan;
        if (alan == QLatin1String("sure"))
            okunan = QString::number(b->sure.count());
        else if (alan == QLatin1String("tur"))
            okunan = bildirimTuruAdi(b->tur);
        else if (alan == QLatin1String("kalici"))
            okunan = b->kalici ? QStringLiteral("true") : QStringLiteral("false");
        else if (alan == QLatin1String("renk"))
            okunan = b->renk ? QString::number(*b->renk) : QStringLiteral("yok");
        else if (alan == QLatin1String("baslik"))
            okunan = b->baslik;
        else if (alan == QLatin1String("govde"))
            okunan = b->govde;
        else if (alan == QLatin1String("zaman"))
            okunan = b->zaman ? b->zaman->toString(Qt::ISODateWithMs) : QStringLiteral("yok");
        else if (alan == QLatin1String("ertele_vars"))
            okunan = QString::number(b->varsayilanErteleme);
        else if (alan == QLatin1String("sira"))
            okunan = QString::number(b->sira);
        QCOMPARE(okunan, beklenen);
    }

    void kartDegil_data() {
        QTest::addColumn<Json>("deger");
        QTest::newRow("liste") << Json::array({1, 2});
        QTest::newRow("metin") << Json("x");
        QTest::newRow("null") << Json();
        QTest::newRow("id yok") << Json{{"baslik", "B"}};
        // An empty id counts as none. A title alone does not make a card.
        QTest::newRow("id bos") << Json{{"id", ""}, {"baslik", "B"}};
    }
    void kartDegil() {
        QFETCH(Json, deger);
        QVERIFY(!ZelpaBildirim::coz(deger));
    }

    // Bad entries are skipped one by one and the good ones keep their order. Of the actions, the
    // one without a label and the bare text go; of the snooze choices, 0 and -3 minutes go.
    void bozukEylemVeSecenekAtlanir() {
        const Json j = kartJson(
            Json{{"eylemler", Json::array({{{"id", "ok"}},
                                           {{"id", "ok"}, {"etiket", "Okundu"}, {"birincil", "true"}},
                                           "er",
                                           {{"id", 5}, {"etiket", "Beş"}, {"birincil", true}}})},
                 {"ertele", Json::array({{{"dk", 0}, {"etiket", "Hiç"}},
                                         {{"dk", 15}},
                                         {{"dk", "30"}, {"etiket", "Yarım"}},
                                         {{"dk", -3}}})}});
        const std::optional<ZelpaBildirim> b = ZelpaBildirim::coz(j);
        QVERIFY(b);
        // The text true does not make ok a primary action, and the numeric id 5 becomes the text
        // 5.
        const QList<BildirimEylemi> eylemler{{QStringLiteral("ok"), QStringLiteral("Okundu"), false},
                                             {QStringLiteral("5"), QStringLiteral("Beş"), true}};
        QCOMPARE(b->eylemler, eylemler);
        // A missing label is built from the minutes, giving 15 dk, and the text 30 is read as a
        // number.
        const QList<ErtelemeSecenegi> secenekler{{15, QStringLiteral("15 dk")},
                                                 {30, QStringLiteral("Yarım")}};
        QCOMPARE(b->ertelemeSecenekleri, secenekler);

        // A text or an object where a list belongs counts as an empty list, and the card is still
        // read.
        const std::optional<ZelpaBildirim> listeDegil =
            ZelpaBildirim::coz(kartJson(Json{{"eylemler", "ok"}, {"ertele", {{"dk", 5}}}}));
        QVERIFY(listeDegil);
        QVERIFY(listeDegil->eylemler.isEmpty());
        QVERIFY(listeDegil->ertelemeSecenekleri.isEmpty());
    }

    void ustEtiket_data() {
        QTest::addColumn<int>("tur");
        QTest::addColumn<QString>("ust");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("hatirlatma") << int(BildirimTuru::hatirlatma) << ""
                                    << "Takvim hatırlatması";
        QTest::newRow("etiket") << int(BildirimTuru::etiket) << ""
                                << "Otomatik etiket";
        QTest::newRow("bilgi") << int(BildirimTuru::bilgi) << ""
                               << "Bilgi";
        QTest::newRow("siparis") << int(BildirimTuru::siparis) << ""
                                 << "Yeni sipariş";
        QTest::newRow("soru") << int(BildirimTuru::soru) << ""
                              << "Müşteri sorusu";
        // A label of the card's own wins over the one derived from its kind.
        QTest::newRow("kendi etiketi") << int(BildirimTuru::soru) << "Trendyol"
                                       << "Trendyol";
    }
    void ustEtiket() {
        QFETCH(int, tur);
        QFETCH(QString, ust);
        QFETCH(QString, beklenen);
        ZelpaBildirim b;
        // The table carries the kind as an int, cast back here.
        b.tur = static_cast<BildirimTuru>(tur);
        b.ust = ust;
        QCOMPARE(b.gorunenUstEtiket(), beklenen);
    }

    void copyWithYalnizSirayiDegistirir() {
        const ZelpaBildirim b = dolu();
        const ZelpaBildirim k = b.copyWith(99);
        QCOMPARE(k.sira, 99);
        // Putting the old number back must give an equal card, which shows that copyWith() touched
        // no other compared field.
        QVERIFY(k.copyWith(b.sira) == b);
    }

    void pencereDurumu_data() {
        QTest::addColumn<Json>("deger");
        QTest::addColumn<int>("kartSayisi");
        QTest::addColumn<int>("fazla");
        QTest::newRow("harita degil") << Json::array() << 0 << 0;
        // The two keys are read independently: an unusable card list still leaves the count of 2.
        QTest::newRow("kartlar liste degil") << Json{{"kartlar", {{"id", "a"}}}, {"fazla", 2}} << 0 << 2;
        QTest::newRow("fazla eksi") << Json{{"kartlar", Json::array()}, {"fazla", -4}} << 0 << 0;
        // The 3 and the object without an id are skipped, leaving a and b; an id is enough for a
        // card here. The count arrives as text and is still read as 2.
        QTest::newRow("bozuk kart atlanir")
            << Json{{"kartlar", Json::array({{{"id", "a"}}, 3, {{"baslik", "x"}}, {{"id", "b"}}})},
                    {"fazla", "2"}}
            << 2 << 2;
    }
    void pencereDurumu() {
        QFETCH(Json, deger);
        QFETCH(int, kartSayisi);
        QFETCH(int, fazla);
        const BildirimPenceresiDurumu d = BildirimPenceresiDurumu::coz(deger);
        QCOMPARE(d.kartlar.size(), kartSayisi);
        QCOMPARE(d.fazla, fazla);
    }
};

} // namespace tst_zelpa_bildirim

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_zelpa_bildirim::TstZelpaBildirim)
#include "tst_zelpa_bildirim.moc"
