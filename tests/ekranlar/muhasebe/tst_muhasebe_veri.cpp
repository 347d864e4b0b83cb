// The accounting records read leniently on a fixed day: declarations with their status, overdue
// test and days left, the list's counters, accounts, carry-overs with their labels, write
// results, and the carry-over form's checks, labels, pill and colours.
#include "app/ekranlar/muhasebe/muhasebe_ortak.h"
#include "app/ekranlar/muhasebe/muhasebe_veri.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_okuyucular.h"

#include <QtTest>

using namespace tarvix;

namespace tst_muhasebe_veri {

namespace {

// Shorthand for the literals below. Lenient reading starts after this parse, so each literal has
// to be well-formed JSON even when its fields have the wrong types.
Json j(const char *metin) {
    return Json::parse(metin);
}

// The expected day counts start here: a due date of 2025-03-10 is 2 days ahead, and 2025-03-20
// still falls in the current month.
const QDate kGun(2025, 3, 8);

} // namespace

// QtTest runs the private slots in order of declaration and pairs each "_data" slot with the test
// of the same name, so renaming one means renaming both.
class TstMuhasebeVeri : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test and each data row. With the clock held at noon of kGun, the expected
    // day counts don't drift with the real date.
    void init() {
        rpSaatAyarla([] { return QDateTime(kGun, QTime(12, 0)); });
    }
    // QtTest calls this after a failed test too, so the lambda from init() is not left in place
    // for whatever runs next.
    void cleanup() { rpSaatAyarla({}); }

    // "durum" is the record's own status. "suzgec" is the one the list filters by, where a waiting
    // declaration can turn into "gecikti".
    void durum_data() {
        QTest::addColumn<QByteArray>("kayit");
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("suzgec");
        QTest::addColumn<int>("kalan"); // -99: none
        // The English key, the capitals and the short "son_odeme" key are all understood. The due
        // date is 7 days past, yet a paid declaration does not become overdue.
        QTest::newRow("PAID büyük harf")
            << QByteArray(R"({"id":1,"status":"PAID","son_odeme":"2025-03-01"})") << "odendi"
            << "odendi" << -7;
        // There is no due date here, so there are no days left to count and the row expects the
        // -99 marker.
        QTest::newRow("cancelled") << QByteArray(R"({"id":1,"durum":"cancelled"})") << "iptal"
                                   << "iptal" << -99;
        // An unknown status reads as waiting. It was due yesterday, so only the filter status
        // becomes "gecikti"; the status itself stays "bekliyor".
        QTest::newRow("bilinmeyen") << QByteArray(
                                           R"({"id":1,"durum":"taslak","son_odeme_tarihi":"2025-03-07"})")
                                    << "bekliyor"
                                    << "gecikti" << -1;
        // The boundary: on the due day 0 days are left and the declaration is not overdue yet. A
        // missing status also reads as waiting.
        QTest::newRow("bugün") << QByteArray(R"({"id":1,"son_odeme_tarihi":"2025-03-08"})") << "bekliyor"
                               << "bekliyor" << 0;
        // Whole days are counted and the time is ignored: from noon on the 8th to 23:59 on the
        // 10th is 2.
        QTest::newRow("saatli gelecek")
            << QByteArray(R"({"id":1,"son_odeme_tarihi":"2025-03-10 23:59:00"})") << "bekliyor"
            << "bekliyor" << 2;
        // An explicit flag beats the date, even as the text "1": the due date is 33 days ahead (23
        // left in March plus 10), yet the filter says overdue.
        QTest::newRow("gecikti true gelecek")
            << QByteArray(R"({"id":1,"son_odeme_tarihi":"2025-04-10","gecikti":"1"})") << "bekliyor"
            << "gecikti" << 33;
        // The flag wins in the other direction too: 57 days past due, but false keeps it waiting.
        QTest::newRow("gecikti false geçmiş")
            << QByteArray(R"({"id":1,"son_odeme_tarihi":"2025-01-10","gecikti":false})") << "bekliyor"
            << "bekliyor" << -57;
        // A null flag counts as an answer of false. It does not fall back to the date, which would
        // make this row overdue.
        QTest::newRow("gecikti null")
            << QByteArray(R"({"id":1,"son_odeme_tarihi":"2025-01-10","gecikti":null})") << "bekliyor"
            << "bekliyor" << -57;
        // The dotted form is not read as a due date, so the record has no days left and cannot be
        // overdue by date.
        QTest::newRow("noktalı tarih")
            << QByteArray(R"({"id":1,"son_odeme_tarihi":"10.03.2025"})") << "bekliyor"
            << "bekliyor" << -99;
    }
    void durum() {
        QFETCH(QByteArray, kayit);
        const MhBeyanname b = MhBeyanname::json(Json::parse(kayit.toStdString()));
        QTEST(b.durum, "durum");
        QTEST(b.suzgecDurumu(), "suzgec");
        // Turns "no due date" into the marker the table uses. -99 must stay clear of real results;
        // the lowest one in the rows is -57.
        QTEST(b.kalanGun().value_or(-99), "kalan");
    }
    // A day passed in replaces the fixed clock: due on the 10th and seen from the 12th gives -2.
    // The due day itself is not overdue, the day after is. The "T" form of the date reads as well.
    void kalanGunBaskaGun() {
        const MhBeyanname b = MhBeyanname::json(j(R"({"id":1,"son_odeme_tarihi":"2025-03-10T09:00:00"})"));
        QCOMPARE(b.kalanGun(QDate(2025, 3, 12)), std::optional<int>(-2));
        QVERIFY(b.geciktiMi(QDate(2025, 3, 11)));
        QVERIFY(!b.geciktiMi(QDate(2025, 3, 10)));
    }

    void alanlar() {
        // Numbers arrive as text and some keys are the English ones. The point in "1.250,50"
        // groups thousands and the comma is the decimal mark, giving 1250.5.
        const MhBeyanname b = MhBeyanname::json(j(
            R"({"id":"5","title":" KDV ","type":"","dosya_var":"0","dosya_url":"x","amount":"1.250,50","odenen_tutar":null,)"
            R"("yil":2025,"ay":"3","finans_hareket_id":77,"hesap_adi":"Kasa"})"));
        QCOMPARE(b.id, 5);
        QCOMPARE(b.baslik, QStringLiteral("KDV"));
        // An empty type falls back to "generic" instead of staying empty.
        QCOMPARE(b.tur, QStringLiteral("generic"));
        // The explicit "0" wins over the file address next to it. Without that flag a file name
        // alone is enough, as the "a.pdf" record shows.
        QVERIFY(!b.dosyaVar);
        QCOMPARE(b.tutar, std::optional<double>(1250.5));
        // Null stays "no value" and does not become 0, so an unknown paid amount can be told from
        // a paid amount of zero.
        QVERIFY(!b.odenenTutar);
        QCOMPARE(b.donemEtiketi(), QStringLiteral("Mart 2025"));
        QCOMPARE(b.finansHareketId, 77);
        QCOMPARE(b.odemeHesapAdi, QStringLiteral("Kasa"));
        QVERIFY(MhBeyanname::json(j(R"({"dosya":"a.pdf"})")).dosyaVar);
        // Month 13 is dropped but the year is kept, so the label shrinks to "2025" rather than
        // going empty.
        QCOMPARE(MhBeyanname::json(j(R"({"donem_yil":2025,"donem_ay":13})")).donemEtiketi(),
                 QStringLiteral("2025"));
        // A period label sent by the server wins over one built from the year.
        QCOMPARE(MhBeyanname::json(j(R"({"donem_yil":2025,"donem_etiketi":"1. Çeyrek"})")).donemEtiketi(),
                 QStringLiteral("1. Çeyrek"));
        // Wrong types read as empty values, never a throw.
        const MhBeyanname bozuk =
            MhBeyanname::json(j(R"({"id":[1],"baslik":{"a":1},"tutar":[],"gecikti":{}})"));
        QCOMPARE(bozuk.id, 0);
        // A list in place of the whole record also gives an empty declaration.
        QVERIFY(!MhBeyanname::json(j("[]")).tutar);
    }

    // An empty "ozet" makes the counters come from the kept items; items without an id count
    // nowhere.
    void liste() {
        // The items come as an object instead of a list. "c" has id 0 and "f" is not a record, so
        // ids 1 to 4 remain. The line with the types needs the R"j( delimiter because "KDV
        // (aylık)" contains the characters that would end a plain raw string.
        const MhBeyannameListesi l = MhBeyannameListesi::json(j(
            R"({"ozet":{},"items":{"a":{"id":1,"son_odeme_tarihi":"2025-03-20","tutar":100},)"
            R"("b":{"id":2,"son_odeme_tarihi":"2025-02-01"},"c":{"id":0,"tutar":999},"d":{"id":3,"durum":"odendi"},)"
            R"("e":{"id":4,"durum":"iptal","tutar":5},"f":7},)"
            R"j("turler":{"kdv":{"etiket":"KDV (aylık)"},"x":"","y":" Özel "},"izinler":{"duzenle":false},)j"
            R"("hesaplar":[]})"));
        QCOMPARE(l.beyannameler.size(), 4);
        const MhBeyannameOzet &o = l.ozet;
        QCOMPARE(o.toplam, 4);
        // Ids 1 and 2 are waiting. Id 2 was due on 1 February, so it counts as waiting and as
        // overdue at once.
        QCOMPARE(o.bekleyen, 2);
        QCOMPARE(o.geciken, 1);
        // Only id 1, due on 20 March, falls in the fixed day's month.
        QCOMPARE(o.buAy, 1);
        QCOMPARE(o.odendi, 1);
        QCOMPARE(o.iptal, 1);
        // Only id 1 adds to the sum: the 5 belongs to a cancelled item and the 999 to the dropped
        // one. Id 2 waits without an amount, which the next counter records.
        QCOMPARE(o.odenecekTutar, 100.0);
        QCOMPARE(o.tutarsizBekleyen, 1);
        // A label may come as an object or as plain text. It is trimmed, and a type with an empty
        // label is left out.
        QCOMPARE(l.turler, (MhEtiketler{{"kdv", "KDV (aylık)"}, {"y", "Özel"}}));
        QCOMPARE(l.izinler.oku({u"duzenle"}), std::optional<bool>(false));
        // An empty list that was sent is kept apart from a missing key, which leaves the accounts
        // without a value.
        QVERIFY(l.hesaplar && l.hesaplar->isEmpty());
        QVERIFY(!MhBeyannameListesi::json(j(R"({"liste":[]})")).hesaplar);
        // A filled "ozet" is taken as sent: 7 waiting although there are no items to count.
        const MhBeyannameListesi sunucu =
            MhBeyannameListesi::json(j(R"({"ozet":{"bekleyen":"7","odenecek_tutar":"1.000,5"}})"));
        QCOMPARE(sunucu.ozet.bekleyen, 7);
        QCOMPARE(sunucu.ozet.odenecekTutar, 1000.5);
    }

    void hesaplar() {
        // Seven entries, three kept: ids 1, 5 and 6. False, 0 and "pasif" each mark an account as
        // inactive and id 0 drops the last, while an empty "durum" leaves id 5 active.
        const QList<MhHesap> l = mhHesaplar(j(
            R"([{"id":1,"ad":"Kasa","tip":"kasa"},{"id":2,"ad":"Eski","durum":false},{"id":3,"ad":"Sıfır","durum":0},)"
            R"({"id":4,"hesap_adi":"Kart","tur":"KREDI_KARTI","aktif":"pasif"},{"id":5,"baslik":"Ziraat","tip":"banka","durum":"",)"
            R"("varsayilan":"1","bakiye":"12,5"},{"id":0,"ad":"Kimliksiz"},{"id":6,"ad":"Diğer","tip":"cek"}])"));
        QCOMPARE(l.size(), 3);
        QCOMPARE(l[0].etiket(), QStringLiteral("Kasa (Kasa)"));
        QCOMPARE(l[1].etiket(), QStringLiteral("Ziraat (Banka)"));
        QVERIFY(l[1].varsayilan);
        QCOMPARE(l[1].bakiye, std::optional<double>(12.5));
        // An unknown account type adds nothing in brackets, so the label is the name alone.
        QCOMPARE(l[2].etiket(), QStringLiteral("Diğer"));
        QCOMPARE(MhHesap::json(j(R"({"id":4,"ad":"Kart","tur":"KREDI_KARTI"})")).etiket(),
                 QStringLiteral("Kart (Kart/POS)"));
    }

    void islemSonucu_data() {
        QTest::addColumn<QByteArray>("zarf");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<bool>("degismedi");
        QTest::addColumn<qint64>("pasiflenen");
        // A blank message gives way to the default, id 0 gives way to the nested record's 9, and a
        // list of deactivated records counts by its length.
        QTest::newRow("liste")
            << QByteArray(R"({"message":" ","data":{"id":0,"kayit":{"id":9},"pasiflenen":[{},{}]}})")
            << "Varsayılan" << qint64(9) << false << qint64(2);
        // The same "pasiflenen" field as a plain true counts as 1, and the text "evet" reads as
        // yes.
        QTest::newRow("bayrak")
            << QByteArray(R"({"message":"Oldu","data":{"id":4,"pasiflenen":true,"degismedi":"evet"}})")
            << "Oldu" << qint64(4) << true << qint64(1);
        QTest::newRow("metin") << QByteArray(R"({"data":{"beyanname":{"id":"3"},"pasiflenen":"2"}})")
                               << "Varsayılan" << qint64(3) << false << qint64(2);
        // "data" as a list holds nothing usable, so every field keeps its empty value and the
        // message is the default.
        QTest::newRow("veri yok") << QByteArray(R"({"data":[1]})") << "Varsayılan" << qint64(0) << false
                                  << qint64(0);
    }
    void islemSonucu() {
        QFETCH(QByteArray, zarf);
        const MhIslemSonucu s =
            MhIslemSonucu::zarftan(Json::parse(zarf.toStdString()), QStringLiteral("Varsayılan"));
        QTEST(s.mesaj, "mesaj");
        QTEST(s.id, "id");
        QTEST(s.degismedi, "degismedi");
        QTEST(s.pasiflenen, "pasiflenen");
    }

    void devirler() {
        // "damga" has no carry-over kinds and is dropped, while "x" is read through its English
        // keys. Of the items, the one with id -1 is dropped.
        const MhVergiDevirListesi l = MhVergiDevirListesi::json(j(
            R"({"turler":{"kdv":{"tipler":["devreden_kdv"]},"damga":{"tipler":{}},"x":{"label":"X","balances":{"t":""}}},)"
            R"("items":[{"id":1,"vergi":"kdv","tip":"devreden_kdv","yil":2026,"ay":13,"tutar":"1.250,50","aktif":"0"},)"
            R"({"id":2,"tax_type":"kurumlar_vergisi","balance_type":"vergi_alacagi","period_year":2025,"period_month":3,)"
            R"("is_active":null,"tip_etiket":"Sunucunun"},{"id":-1}],"aciklama":" Not "})"));
        QCOMPARE(l.turler.size(), 2);
        QCOMPARE(l.turler[0].first, QStringLiteral("kdv"));
        QCOMPARE(l.turler[0].second.etiket, QStringLiteral("KDV"));
        // Kinds sent as a bare list of codes take their labels from the built-in names.
        QCOMPARE(l.turler[0].second.tipler, (MhEtiketler{{"devreden_kdv", "Devreden KDV"}}));
        QCOMPARE(l.turler[1].second.etiket, QStringLiteral("X"));
        // An empty label falls back to the code itself, so the entry still has text to show.
        QCOMPARE(l.turler[1].second.tipler, (MhEtiketler{{"t", "t"}}));
        QCOMPARE(l.devirler.size(), 2);
        const MhVergiDevir &a = l.devirler[0];
        // Month 13 reads as no month, which turns the carry-over into a yearly one in its label.
        QVERIFY(!a.ay);
        QCOMPARE(a.donemEtiketi(), QStringLiteral("2026 / Yıllık"));
        QCOMPARE(a.tutar, 1250.5);
        QVERIFY(!a.aktif);
        QCOMPARE(a.tipEtiketi(l.turler), QStringLiteral("Devreden KDV"));
        const MhVergiDevir &b = l.devirler[1];
        // A null "is_active" means active, unlike the null overdue flag of a declaration, which
        // reads as false.
        QVERIFY(b.aktif);
        QCOMPARE(b.donemEtiketi(), QStringLiteral("Mart 2025"));
        // This tax is not among the types sent, so its name comes from the built-in labels.
        QCOMPARE(b.vergiEtiketi(l.turler), QStringLiteral("Kurumlar Vergisi"));
        // The label sent with the record itself is the one shown.
        QCOMPARE(b.tipEtiketi(l.turler), QStringLiteral("Sunucunun"));
        QCOMPARE(l.aciklama, QStringLiteral("Not"));
        // When no sent type has a usable kind, the three built-in types take over. A null answer
        // ends the same way.
        QCOMPARE(MhVergiDevirListesi::json(j(R"({"turler":{"kdv":{"tipler":[]}}})")).turler.size(), 3);
        QCOMPARE(MhVergiDevirListesi::json(j("null")).turler.size(), 3);
    }

    void dogrula_data() {
        QTest::addColumn<QString>("vergi");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<int>("yil");
        QTest::addColumn<int>("ay"); // 0: none
        QTest::addColumn<QString>("tutar");
        // The keys of the expected errors in order, joined by ";". A row that contains "="
        // compares the message text as well.
        QTest::addColumn<QString>("hatalar");
        QTest::newRow("geçer") << "kdv"
                               << "devreden_kdv" << 2025 << 3 << "1.250,50"
                               << "";
        QTest::newRow("1999") << "kdv"
                              << "kdv_borcu" << 1999 << 0 << "10"
                              << "yil";
        // With an unknown tax the kind cannot be judged, so only "vergi" is reported and not "tip"
        // as well.
        QTest::newRow("tür yok") << "otv"
                                 << "x" << 2025 << 0 << "10"
                                 << "vergi";
        // The kind has to belong to the chosen tax: "vergi_borcu" passes for "gelir_vergisi" in
        // the next row but not for "kdv".
        QTest::newRow("tip yok") << "kdv"
                                 << "vergi_borcu" << 2025 << 0 << "10"
                                 << "tip";
        QTest::newRow("ay 13") << "gelir_vergisi"
                               << "vergi_borcu" << 2025 << 13 << "10"
                               << "ay";
        QTest::newRow("harfler")
            << "kdv"
            << "kdv_borcu" << 2025 << 0 << "on lira"
            << "tutar=“on lira” okunamadı: yalnız rakam, binlik için nokta, ondalık için "
               "virgül yazın (ör. 1.250,50).";
        // An empty amount counts as zero and gets the "greater than zero" message, not the "could
        // not be read" one.
        QTest::newRow("boş") << "kdv"
                             << "kdv_borcu" << 2025 << 0 << ""
                             << "tutar=Tutar sıfırdan büyük olmalı.";
        QTest::newRow("eksi") << "kdv"
                              << "kdv_borcu" << 2025 << 0 << "-5"
                              << "tutar=“-5” kabul edilmez: bu alana eksi değer yazılamaz.";
        // All fields are checked in one pass instead of stopping at the first error. 2101 lies
        // above the year range as 1999 lies below it.
        QTest::newRow("hepsi") << ""
                               << "" << 2101 << -1 << "x"
                               << "vergi;yil;ay;tutar";
    }
    void dogrula() {
        QFETCH(QString, vergi);
        QFETCH(QString, tip);
        QFETCH(int, yil);
        QFETCH(int, ay);
        QFETCH(QString, tutar);
        QFETCH(QString, hatalar);
        // 0 in the table becomes "no month", which is valid. A bad low month therefore has to be
        // written as -1.
        const MhEtiketler h = mhDevirDogrula({.ay = ay ? std::optional<int>(ay) : std::nullopt,
                                              .tip = tip,
                                              .tutar = tutar,
                                              .vergi = vergi,
                                              .yil = yil});
        QStringList l;
        for (const auto &[k, m] : h)
            l << (hatalar.contains(u'=') ? k + u'=' + m : k);
        QCOMPARE(l.join(u';'), hatalar);
    }

    void etiketlerVeRenkler() {
        QCOMPARE(mhTurEtiketi(QString()), QStringLiteral("Diğer / Genel"));
        // A code without a known label is shown as it is.
        QCOMPARE(mhTurEtiketi(QStringLiteral("damga_vergisi")), QStringLiteral("damga_vergisi"));
        const MhEtiketler sunucu{{"damga_vergisi", "Damga Vergisi"}, {"kdv", "KDV (aylık)"}};
        // The code is trimmed before the lookup, and a label from the server's list is used where
        // there is one. "sgk", missing from that list, still finds its built-in label.
        QCOMPARE(mhTurEtiketi(QStringLiteral(" damga_vergisi "), &sunucu), QStringLiteral("Damga Vergisi"));
        QCOMPARE(mhTurEtiketi(QStringLiteral("sgk"), &sunucu), QStringLiteral("SGK"));
        QCOMPARE(mhDurumRozeti(QStringLiteral("odendi")).metin, QStringLiteral("Ödendi"));
        QCOMPARE(mhDurumRozeti(QStringLiteral("gecikti")).yazi, QColor::fromRgba(0xFFDC2626));
        QCOMPARE(mhDurumRozeti(QStringLiteral("iptal")).metin, QStringLiteral("İptal"));
        // An unknown status gets the waiting pill, in line with how the records read one.
        QCOMPARE(mhDurumRozeti(QStringLiteral("baska")).metin, QStringLiteral("Bekliyor"));
        QCOMPARE(mhTurRenkleri(QStringLiteral("kurumlar_vergisi")).second, QColor::fromRgba(0xFFC2410C));
        QCOMPARE(mhTurRenkleri(QStringLiteral("damga_vergisi")).first, QColor::fromRgba(0xFFF8FAFC));
    }
};

} // namespace tst_muhasebe_veri

#include "tests/destek/test_kaydi.h"
// The Q_OBJECT class is defined in this .cpp, so its moc output has to be included below; without
// it the class's meta-object is undefined at link time.
QTEST_MAIN(tst_muhasebe_veri::TstMuhasebeVeri)
#include "tst_muhasebe_veri.moc"
