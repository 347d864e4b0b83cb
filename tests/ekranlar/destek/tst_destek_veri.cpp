/*
 * Checks the support screens' data layer with no server or window: JSON literals go through the
 * `json` readers, and plain values go through the rule and text functions. The readers are tried
 * first with missing and null fields, then with wrong types, which must end in
 * `DestekOkumaHatasi`. Dictionary completion, the route query, ticket rules, sizes, search text,
 * name keys, dates and colours follow. The current time is passed in as an argument, so the one
 * state the cases share is the process time zone, set before the first of them runs.
 */
#include "app/ekranlar/destek/veri/destek_kayitlari.h"
#include "app/ekranlar/destek/veri/destek_kurallari.h"
#include "app/ekranlar/ortak/api_zarf.h"
#include "tests/destek/meta_tipleri.h"

#include <QtTest>

#include <nlohmann/json.hpp>

#include <ctime>

using namespace tarvix;

namespace tst_destek_veri {

namespace {

// Malformed text throws the parser's own exception, not `DestekOkumaHatasi`, so a typo in a
// literal can't pass for a refused read.
Json j(const char *metin) {
    return Json::parse(metin);
}

// True only for `DestekOkumaHatasi`. A read that succeeds gives false, and any other exception
// passes through to the caller.
bool okunamaz(const std::function<void()> &oku) {
    try {
        oku();
    } catch (const DestekOkumaHatasi &) {
        return true;
    }
    return false;
}

// A fixed local moment: the tests never look at the computer's clock.
QDateTime an(const char *metin) {
    // Text without a zone is taken as local time, so the moment depends on the zone set in
    // `initTestCase`.
    return QDateTime::fromString(QString::fromLatin1(metin), Qt::ISODate);
}

} // namespace

// QtTest pairs slots by name: `x_data` fills the table, then `x` runs once per row. Each `QFETCH`
// has to repeat a column's name and type exactly, so rename both sides together.
class TstDestekVeri : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        // Turkey's clock, so that a time with a zone shows three hours on.
        qputenv("TZ", "<+03>-3");
        // POSIX writes the offset as what must be added to reach UTC, so "-3" means three hours
        // ahead. Without `tzset` the C library may go on using the zone it has already read.
        tzset();
    }

    void varsayilanlar() {
        // A fraction is cut, not rounded, so 4.9 gives 4. Null counts as missing: it doesn't fail
        // the read, and `puan` stays without a value.
        const DestekTalep t = DestekTalep::json(j(R"({"id":4.9,"talep_no":null,"puan":null})"));
        QCOMPARE(t.id, 4);
        // Neither field is in the input. A missing status reads as "acik" and a missing priority
        // as "normal".
        QCOMPARE(t.durum, QStringLiteral("acik"));
        QCOMPARE(t.oncelik, QStringLiteral("normal"));
        QVERIFY(!t.puan);
        QCOMPARE(DestekTalep::json(j(R"({"puan":4})")).puan, std::optional<qint64>(4));
        QCOMPARE(DestekEk::json(j("{}")).orijinalAd, QStringLiteral("dosya"));
        const DestekMesaj m =
            DestekMesaj::json(j(R"({"gonderen_tip":"admin","ekler":[{"id":3,"gorsel_mi":true}]})"));
        QVERIFY(m.adminMi() && !m.sistemMi());
        QCOMPARE(m.ekler.size(), 1);
        QVERIFY(m.ekler[0].gorselMi);
        QCOMPARE(DestekMesaj::json(j("{}")).gonderenTip, QStringLiteral("kullanici"));

        // The reader leaves a missing dictionary empty and doesn't put the built-in options in.
        // That is the separate step tested in `sozlukTamamla`.
        const DestekListe l = DestekListe::json(j("{}"));
        QVERIFY(l.items.isEmpty() && l.sayilar.isEmpty() && !l.firmaKapsami);
        QVERIFY(l.sozluk.kategoriler.isEmpty() && l.sozluk.durumlar.isEmpty());
        const DestekDetay d = DestekDetay::json(j("{}"));
        QCOMPARE(d.talep, DestekTalep{});
        QVERIFY(d.mesajlar.isEmpty());
    }

    // "sayilar" is read leniently, value by value.
    void sayilar() {
        const DestekListe l =
            DestekListe::json(j(R"({"sayilar":{"acik":"3","kapali":7.9,"cozuldu":"üç","toplam":[1]}})"));
        // Text holding a number counts ("3" gives 3) and a fraction is cut (7.9 gives 7). Text
        // that is no number, a list and an absent key all give 0, so a 0 doesn't tell which of
        // these it was.
        QCOMPARE(l.sayi(QStringLiteral("acik")), 3);
        QCOMPARE(l.sayi(QStringLiteral("kapali")), 7);
        QCOMPARE(l.sayi(QStringLiteral("cozuldu")), 0);
        QCOMPARE(l.sayi(QStringLiteral("toplam")), 0);
        QCOMPARE(l.sayi(QStringLiteral("yok")), 0);
    }

    // A value of another JSON type fails the whole read, never a half-read ticket.
    void yanlisTurler_data() {
        // Each row spoils one value. The leniency inside "sayilar" stops there: "5" as text fails
        // for `id` and `puan`, and "sayilar" itself must still be an object.
        QTest::addColumn<Json>("liste");
        QTest::newRow("talep_no sayı") << j(R"({"items":[{"talep_no":12}]})");
        QTest::newRow("id metin") << j(R"({"items":[{"id":"5"}]})");
        QTest::newRow("puan metin") << j(R"({"items":[{"puan":"5"}]})");
        QTest::newRow("kapatilabilir sayı") << j(R"({"items":[{"kapatilabilir":1}]})");
        QTest::newRow("items nesne") << j(R"({"items":{}})");
        QTest::newRow("items öğesi liste") << j(R"({"items":[[]]})");
        QTest::newRow("sayilar liste") << j(R"({"sayilar":[]})");
        QTest::newRow("firma_kapsami metin") << j(R"({"firma_kapsami":"true"})");
        QTest::newRow("sozluk seçeneği metin") << j(R"({"sozluk":{"durumlar":["acik"]}})");
        QTest::newRow("sozluk liste") << j(R"({"sozluk":[]})");
    }
    void yanlisTurler() {
        QFETCH(Json, liste);
        QVERIFY(okunamaz([&] { DestekListe::json(liste); }));
    }
    void yanlisTurDetay() {
        // The bad value sits in an attachment inside a message, so the error has to come up
        // through both levels and fail the whole detail.
        QVERIFY(okunamaz([] { DestekDetay::json(j(R"({"mesajlar":[{"ekler":[{"boyut":"12"}]}]})")); }));
        QVERIFY(okunamaz([] { DestekDetay::json(j(R"({"talep":[]})")); }));
        // Null in place of the ticket or the message list is accepted, while a list in place of
        // the ticket is not.
        QVERIFY(!okunamaz([] { DestekDetay::json(j(R"({"talep":null,"mesajlar":null})")); }));
    }

    void sozlukTamamla() {
        // With nothing from the server, all three lists come from the built-in dictionary.
        const DestekSozluk bos = destekSozlukTamamla(DestekSozluk{});
        QCOMPARE(bos.kategoriler.size(), 6);
        QCOMPARE(bos.oncelikler.size(), 4);
        QCOMPARE(bos.durumlar.size(), 5);
        const DestekSozluk sunucu =
            DestekListe::json(j(R"({"sozluk":{"durumlar":[{"deger":"acik","etiket":"Yeni"}]}})")).sozluk;
        const DestekSozluk tam = destekSozlukTamamla(sunucu);
        // Completion works list by list, not option by option. The server's single status stays
        // alone with its own label "Yeni", and only the two empty lists are filled.
        QCOMPARE(tam.durumlar, (QList<DestekSecenek>{{QStringLiteral("acik"), QStringLiteral("Yeni")}}));
        QCOMPARE(tam.kategoriler, DestekSozluk::yerlesik().kategoriler);
        QCOMPARE(tam.oncelikler, DestekSozluk::yerlesik().oncelikler);
    }

    void rotadan_data() {
        QTest::addColumn<QString>("sorgu");
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("kategori");
        QTest::addColumn<QString>("q");
        const QString uzun(100, u'a');
        QTest::newRow("boş") << ""
                             << ""
                             << ""
                             << "";
        // The search text is percent-decoded first and trimmed after, so the encoded blanks at
        // both ends go too.
        QTest::newRow("bilinen") << "durum=kapali&kategori=fatura&q=%20TLP-1%20"
                                 << "kapali"
                                 << "fatura"
                                 << "TLP-1";
        // An unknown value is dropped as if it had not been given. The route still yields a usable
        // query, not an error.
        QTest::newRow("bilinmeyen durum") << "durum=silindi"
                                          << ""
                                          << ""
                                          << "";
        QTest::newRow("sözlükte olmayan kategori") << "kategori=muhasebe"
                                                   << ""
                                                   << ""
                                                   << "";
        // Values are matched by exact case, so "ACIK" is not "acik".
        QTest::newRow("büyük harf") << "durum=ACIK"
                                    << ""
                                    << ""
                                    << "";
        // 100 letters come in and 80 stay, the same limit as in `destekAramaKirp`.
        QTest::newRow("uzun arama") << "q=" + uzun << ""
                                    << "" << QString(80, u'a');
        QTest::newRow("Türkçe arama") << "q=%C3%A7%C4%B1kt%C4%B1"
                                      << ""
                                      << ""
                                      << "çıktı";
    }
    void rotadan() {
        QFETCH(QString, sorgu);
        QFETCH(QString, durum);
        QFETCH(QString, kategori);
        QFETCH(QString, q);
        const DestekSorgusu s = DestekSorgusu::rotadan(QUrlQuery(sorgu));
        QCOMPARE(s, (DestekSorgusu{durum, kategori, q}));
    }

    void sorgu() {
        const DestekSorgusu a{QStringLiteral("acik"), {}, QStringLiteral("x")};
        // A field not named in the call keeps its value: only the category changes here.
        QCOMPARE(a.copyWith({.kategori = QStringLiteral("teknik")}),
                 (DestekSorgusu{QStringLiteral("acik"), QStringLiteral("teknik"), QStringLiteral("x")}));
        // An empty string that is given clears the field, so `copyWith` has to tell "not given"
        // from "given as empty".
        QCOMPARE(a.copyWith({.durum = QString()}), (DestekSorgusu{{}, {}, QStringLiteral("x")}));
        QVERIFY(a.filtreli());
        QVERIFY(!DestekSorgusu{}.filtreli());
        QCOMPARE(a.metin(), QStringLiteral("DestekSorgusu(acik, , x)"));
        const DestekSorgusu b{QStringLiteral("acik"), {}, QStringLiteral("x")};
        // Equal queries must hash alike, or the lookup below with `b` would miss the entry stored
        // under `a`.
        QCOMPARE(qHash(a), qHash(b));
        QVERIFY(a != a.copyWith({.q = QStringLiteral("y")}));
        QHash<DestekSorgusu, int> tablo{{a, 1}};
        QCOMPARE(tablo.value(b), 1);
    }

    void kurallar() {
        // An empty status can be answered but not closed. "cozuldu" still allows both, and
        // "kapali" allows neither.
        QVERIFY(destekYanitlanabilir(QString()));
        QVERIFY(!destekKapatilabilir(QString()));
        QVERIFY(destekYanitlanabilir(QStringLiteral("cozuldu")) &&
                destekKapatilabilir(QStringLiteral("cozuldu")));
        QVERIFY(!destekYanitlanabilir(QStringLiteral("kapali")) &&
                !destekKapatilabilir(QStringLiteral("kapali")));
        DestekTalep t;
        t.sonMesajAt = QStringLiteral("2025-03-04 09:05:00");
        t.durum = QStringLiteral("yanitlandi");
        // The signature joins the last message time and the status, so a change in either one
        // gives a new signature.
        QCOMPARE(destekTalepImzasi(t), QStringLiteral("2025-03-04 09:05:00|yanitlandi"));
    }

    void boyutMetni_data() {
        QTest::addColumn<qint64>("bayt");
        QTest::addColumn<QString>("metin");
        QTest::newRow("0") << qint64(0) << "0 B";
        QTest::newRow("1023") << qint64(1023) << "1023 B";
        QTest::newRow("1024") << qint64(1024) << "1 KB";
        // 1536 / 1024 is 1.5, and the half goes up to 2 KB. Kilobytes carry no decimals.
        QTest::newRow("1536") << qint64(1536) << "2 KB";
        // The unit is chosen from the byte count before rounding. One byte short of 1 MB is
        // 1023.999 KB, which rounds to 1024 and is shown with the thousands dot instead of moving
        // up to MB.
        QTest::newRow("1048575") << qint64(1048575) << "1.024 KB";
        QTest::newRow("1048576") << qint64(1048576) << "1,0 MB";
        QTest::newRow("1500000") << qint64(1500000) << "1,4 MB";
        QTest::newRow("10485760") << qint64(10485760) << "10,0 MB";
        // Half of a tenth of a megabyte is 52428.8 bytes, so 52429 is the first whole count past
        // it: 1.0500002 becomes 1,1.
        QTest::newRow("tam yarım") << qint64(1048576 + 52429) << "1,1 MB";
        QTest::newRow("123456789") << qint64(123456789) << "117,7 MB";
        // There is no gigabyte step at this size: 1500 MB stays in MB, with a dot for thousands
        // and a comma for the decimal.
        QTest::newRow("binlik MB") << qint64(1048576) * 1500 << "1.500,0 MB";
    }
    void boyutMetni() {
        QFETCH(qint64, bayt);
        QFETCH(QString, metin);
        QCOMPARE(destekBoyutMetni(bayt), metin);
    }

    void uzunlukVeArama() {
        // A face and a flag are one code point and two, but two and four UTF-16 units.
        QCOMPARE(destekUzunluk(QStringLiteral("😀")), 1);
        // The length counts code points, not what the eye sees as one sign, so a flag takes two
        // places.
        QCOMPARE(destekUzunluk(QStringLiteral("🇹🇷")), 2);
        QCOMPARE(destekUzunluk(QStringLiteral("çığ")), 3);
        QCOMPARE(destekUzunluk(QString()), 0);
        QCOMPARE(destekAramaKirp(QString(100, u'x')), QString(80, u'x'));
        QCOMPARE(destekAramaKirp(QStringLiteral("  kelime  ")), QStringLiteral("kelime"));
        // 79 letters, a blank, then more: the cut's trailing blank goes.
        QCOMPARE(destekAramaKirp(QString(79, u'x') + QStringLiteral(" yyy")), QString(79, u'x'));
        // A cut never splits a surrogate pair.
        const QString yuzler = QString(79, u'x') + QStringLiteral("😀😀");
        // The limit of 80 counts code points: 79 letters and one whole face fit, although they
        // take 81 UTF-16 units. Cutting at 80 units would leave half a face.
        QCOMPARE(destekAramaKirp(yuzler), QString(79, u'x') + QStringLiteral("😀"));
    }

    void adAnahtari_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::newRow("noktasız I") << "IŞIK  YILMAZ"
                                    << "ışık yılmaz";
        QTest::newRow("noktalı İ") << " İlker   Işın "
                                   << "ilker işın";
        QTest::newRow("karışık") << "Ayşe\tKILIÇ"
                                 << "ayşe kılıç";
    }
    void adAnahtari() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QCOMPARE(destekAdAnahtari(a), destekAdAnahtari(b));
        // Runs of blanks, and the tab in the last row, must shrink to one separator, or the same
        // name typed differently would give two keys.
        QVERIFY(!destekAdAnahtari(a).contains(QStringLiteral("  ")));
        // Guards against a key so coarse that different names fall together.
        QCOMPARE(destekAdAnahtari(QStringLiteral("Ali")) == destekAdAnahtari(QStringLiteral("Ayla")), false);
    }

    void goreceli_data() {
        QTest::addColumn<int>("saniye");
        QTest::addColumn<QString>("metin");
        // A negative age is a moment still to come, such as when the server's clock runs ahead. It
        // reads as "now", not as a negative count.
        QTest::newRow("ileride") << -30 << "şimdi";
        QTest::newRow("59 s") << 59 << "şimdi";
        QTest::newRow("60 s") << 60 << "1 dk önce";
        QTest::newRow("59 dk") << 59 * 60 << "59 dk önce";
        // Units are cut down, not rounded: one minute short of a day is still 23 hours, and the
        // day form starts at exactly 24.
        QTest::newRow("23 sa 59 dk") << 23 * 3600 + 59 * 60 << "23 sa önce";
        QTest::newRow("24 sa") << 24 * 3600 << "1 gün önce";
        QTest::newRow("3 gün") << 3 * 86400 + 5 << "3 gün önce";
    }
    void goreceli() {
        QFETCH(int, saniye);
        QFETCH(QString, metin);
        const QDateTime simdi = an("2025-03-04T12:00:00");
        QCOMPARE(destekGoreceli(simdi.addSecs(-saniye), simdi), metin);
    }

    void tarihler_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("simdi");
        QTest::addColumn<QString>("kisa");
        QTest::addColumn<QString>("uzun");
        QTest::newRow("bugün") << "2025-03-04 09:05:00"
                               << "2025-03-04T23:00:00"
                               << "Bugün 09:05"
                               << "04.03.2025 09:05";
        // "Dün" goes by the calendar day, not by elapsed time: only two minutes lie between these
        // moments, but midnight is among them.
        QTest::newRow("dün, gece yarısından hemen sonra") << "2025-03-03 23:59:00"
                                                          << "2025-03-04T00:01:00"
                                                          << "Dün 23:59"
                                                          << "03.03.2025 23:59";
        QTest::newRow("iki gün önce") << "2025-03-02 10:00:00"
                                      << "2025-03-04T09:00:00"
                                      << "02.03.2025 10:00"
                                      << "02.03.2025 10:00";
        // Only today and yesterday get a word. A day ahead is written out as a full date.
        QTest::newRow("yarın") << "2025-03-05 10:00:00"
                               << "2025-03-04T09:00:00"
                               << "05.03.2025 10:00"
                               << "05.03.2025 10:00";
        // A time with a zone is shown on the computer's clock (here UTC+3).
        QTest::newRow("Z") << "2025-03-04T21:30:00Z"
                           << "2025-03-05T08:00:00"
                           << "Bugün 00:30"
                           << "05.03.2025 00:30";
        // 09:05 at +01:00 is 08:05 UTC, which is 11:05 on the test's clock.
        QTest::newRow("+01:00") << "2025-03-04 09:05:00+01:00"
                                << "2025-03-04T12:00:00"
                                << "Bugün 11:05"
                                << "04.03.2025 11:05";
        // The short form reads past the outer blanks, while the long form hands this text back
        // just as it came, blanks included.
        QTest::newRow("boşluklu") << " 2025-03-04 09:05:00 "
                                  << "2025-03-04T12:00:00"
                                  << "Bugün 09:05"
                                  << " 2025-03-04 09:05:00 ";
        // Text that can't be read as a date is shown unchanged in both forms, so the user still
        // sees what the server sent.
        QTest::newRow("tarih değil") << "dün"
                                     << "2025-03-04T12:00:00"
                                     << "dün"
                                     << "dün";
        QTest::newRow("boş") << ""
                             << "2025-03-04T12:00:00"
                             << ""
                             << "";
    }
    void tarihler() {
        QFETCH(QString, metin);
        QFETCH(QString, simdi);
        QFETCH(QString, kisa);
        QFETCH(QString, uzun);
        // Only the short form needs the current time, for its day words. The long form is the same
        // on any day.
        QCOMPARE(destekKisaTarih(metin, QDateTime::fromString(simdi, Qt::ISODate)), kisa);
        QCOMPARE(destekTarih(metin), uzun);
    }

    void renklerVeSimgeler() {
        QCOMPARE(destekDurumRenkleri(QStringLiteral("acik")),
                 (std::pair<QRgb, QRgb>{0xFFEFF6FF, 0xFF1D4ED8}));
        QCOMPARE(destekDurumRenkleri(QStringLiteral("kapali")),
                 (std::pair<QRgb, QRgb>{0xFFF1F5F9, 0xFF475569}));
        // An unknown status has a pair of its own: it shares the first colour with "kapali" but
        // not the second.
        QCOMPARE(destekDurumRenkleri(QStringLiteral("x")), (std::pair<QRgb, QRgb>{0xFFF1F5F9, 0xFF64748B}));
        // A set drops duplicates, so its size at the end shows whether two icons are the same.
        QSet<char32_t> kodlar;
        for (const DestekSecenek &k : DestekSozluk::yerlesik().kategoriler)
            kodlar.insert(destekKategoriFaIkonu(k.deger).kod);
        kodlar.insert(destekKategoriFaIkonu(QStringLiteral("muhasebe")).kod);
        // Six built-in categories and the fallback for an unknown one make seven. A smaller number
        // means that two of them share an icon.
        QCOMPARE(kodlar.size(), 7);
    }
};

} // namespace tst_destek_veri

#include "tests/destek/test_kaydi.h"
// The test class has `Q_OBJECT` in a .cpp file, so the .moc include after this line must stay: it
// brings in the generated code that lists the test slots.
QTEST_GUILESS_MAIN(tst_destek_veri::TstDestekVeri)
#include "tst_destek_veri.moc"
