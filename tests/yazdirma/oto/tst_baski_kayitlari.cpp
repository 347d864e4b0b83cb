// The automatic printing records read leniently, and the badge the state gives.
#include "app/yazdirma/etiket/etiket_sablon_ayari.h"
#include "app/yazdirma/oto/baski_kayitlari.h"
#include "app/yazdirma/oto/otomatik_baski_durumu.h"

#include <QtTest>

using namespace tarvix;

namespace tst_baski_kayitlari {

namespace {

// The text must be valid JSON: the leniency under test concerns odd values inside a parsed
// document, not broken syntax.
Json oku(const char *metin) {
    return Json::parse(metin);
}

// The key of an order joins its channel and number, so with the channel fixed here, different
// numbers make different orders. Fields not named keep their defaults.
BekleyenSiparis siparis(const char *no) {
    return {.kanal = QStringLiteral("trendyol"),
            .kanalAdi = QStringLiteral("Trendyol"),
            .siparisNo = QString::fromLatin1(no)};
}

} // namespace

// Slots come in pairs: Qt Test runs a slot once for each row that the slot of the same name ending
// in _data has filled in.
class TstBaskiKayitlari : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row holds raw JSON text, so "1" in its own quotes is a string and a bare 1 is a number.
    // One value goes through both readers, because what counts as true and what counts as a number
    // are decided separately.
    void okuyucular_data() {
        QTest::addColumn<QByteArray>("deger");
        QTest::addColumn<bool>("mantik");
        QTest::addColumn<qint64>("tam");
        // The word true passes as a truth value but has no numeric reading, so the integer falls
        // back to 0 and not to 1.
        QTest::newRow("text true") << QByteArray(R"("true")") << true << qint64(0);
        QTest::newRow("number 1") << QByteArray("1") << true << qint64(1);
        QTest::newRow("number 1.0") << QByteArray("1.0") << true << qint64(1);
        QTest::newRow("text 1") << QByteArray(R"("1")") << true << qint64(1);
        // The match is on the exact word: a capital letter or the Turkish yes reads as false.
        QTest::newRow("text True") << QByteArray(R"("True")") << false << qint64(0);
        QTest::newRow("text evet") << QByteArray(R"("evet")") << false << qint64(0);
        QTest::newRow("number 0") << QByteArray("0") << false << qint64(0);
        // Blanks around the digits are trimmed before the number is read. A value of 45 is still
        // not true, so a non-zero number alone is not enough.
        QTest::newRow("text 45") << QByteArray(R"(" 45 ")") << false << qint64(45);
        // Fractions are cut towards zero, not rounded or floored: 12.7 gives 12 where rounding
        // gives 13, and in the next row -3.7 gives -3 where flooring gives -4.
        QTest::newRow("real 12.7") << QByteArray("12.7") << false << qint64(12);
        QTest::newRow("real -3.7") << QByteArray("-3.7") << false << qint64(-3);
    }

    void okuyucular() {
        QFETCH(QByteArray, deger);
        QFETCH(bool, mantik);
        QFETCH(qint64, tam);
        const Json v = Json::parse(deger.toStdString());
        QCOMPARE(bsB(v), mantik);
        QCOMPARE(bsI(v), tam);
    }

    void bekleyenListe() {
        // One of the three entries survives: the first has an empty order number, the second is no
        // object. The third is kept although its channel name is blank.
        const BekleyenListe l = BekleyenListe::json(oku(R"({
            "yeni": [{"kanal":"trendyol","siparis_no":""}, 5, {"kanal":"n11","kanal_adi":"  ","siparis_no":"9"}],
            "yoklama_sn": "45", "yazdirabilir": 1, "bu_cihaz": "true"})"));
        QCOMPARE(l.yeni.size(), 1);
        // A blank display name is replaced by the channel code.
        QCOMPARE(l.yeni.first().kanalAdi, QStringLiteral("n11"));
        QCOMPARE(l.yeni.first().anahtar(), QStringLiteral("n11|9"));
        // With no totals in the answer, the total is the number of entries that were kept, 1, not
        // the 3 that were sent.
        QCOMPARE(l.yeniToplam, 1);
        QCOMPARE(l.yoklamaSn, 45);
        // The number 1 and the text "true" both switch a flag on, while a flag that is absent,
        // here aktif, stays off.
        QVERIFY(l.yazdirabilir && l.buCihaz && !l.aktif);
        // An answer without an interval still yields a usable one, so a poll is never planned from
        // a missing value.
        QCOMPARE(BekleyenListe::json(oku("{}")).yoklamaSn, 30);
    }

    void toplamlar_data() {
        QTest::addColumn<QByteArray>("toplam");
        QTest::addColumn<qint64>("beklenen");
        // A total may not be smaller than the list beside it: two orders are listed, so 0 becomes
        // 2.
        QTest::newRow("zero raised to list") << QByteArray("0") << qint64(2);
        QTest::newRow("text 15") << QByteArray(R"("15")") << qint64(15);
        // The upper bound is 2^30 = 1073741824, which also fits a 32-bit int; 99999999999 would
        // not.
        QTest::newRow("too large") << QByteArray("99999999999") << qint64(1073741824);
    }

    void toplamlar() {
        QFETCH(QByteArray, toplam);
        QFETCH(qint64, beklenen);
        // The value is pasted in as text to keep its JSON type: the row for 15 arrives as a quoted
        // string, the others as bare numbers.
        const std::string metin = R"({"yeni":[{"siparis_no":"1"},{"siparis_no":"2"}],"toplam":{"yeni":)" +
                                  toplam.toStdString() + "}}";
        QCOMPARE(BekleyenListe::json(Json::parse(metin)).yeniToplam, beklenen);
    }

    void ayarlar() {
        const BaskiAyarlari a = BaskiAyarlari::json(
            oku(R"({"geri_gun": 90, "tum_kanallar": {"trendyol": " ", "pazarama": "Pazarama"}})"));
        // The day count is held between 1 and 30, so 90 comes down to 30 and, below, 0 goes up to
        // 1. A missing count is a different case and gives 7.
        QCOMPARE(a.geriGun, 30);
        QCOMPARE(a.tumKanallar.size(), 2);
        // The order of the object's keys is kept: trendyol stays ahead of pazarama, which sorting
        // by key would reverse. Its blank name falls back to the code.
        QCOMPARE(a.tumKanallar.at(0), (std::pair{QStringLiteral("trendyol"), QStringLiteral("trendyol")}));
        QCOMPARE(a.tumKanallar.at(1), (std::pair{QStringLiteral("pazarama"), QStringLiteral("Pazarama")}));
        QCOMPARE(BaskiAyarlari::json(oku(R"({"geri_gun": 0})")).geriGun, 1);
        QCOMPARE(BaskiAyarlari::json(oku("{}")).geriGun, 7);
        // The channels may also come as a list of objects. An entry with an empty code is dropped
        // even though it has a name.
        const BaskiAyarlari liste = BaskiAyarlari::json(
            oku(R"({"tum_kanallar": [{"kanal":"pazarama","kanal_adi":"Pazarama"}, {"kod":"","ad":"Boş"}]})"));
        QCOMPARE(liste.tumKanallar.size(), 1);
        QCOMPARE(liste.tumKanallar.first().second, QStringLiteral("Pazarama"));
    }

    void yaziciCihaz_data() {
        QTest::addColumn<QByteArray>("deger");
        QTest::addColumn<QString>("gorunen"); // empty: none
        // With no name of its own, the device shows the part of its key before the separator.
        QTest::newRow("name from key") << QByteArray(R"({"anahtar":"KASA-PC · 0f0e","ad":""})") << "KASA-PC";
        // Nothing stands before the separator here, so the whole key is shown, trimmed, instead of
        // an empty name.
        QTest::newRow("key begins with separator") << QByteArray(R"({"anahtar":" · 0f0e"})") << "· 0f0e";
        // The key decides whether there is a device at all: a blank one gives none, whatever the
        // name says.
        QTest::newRow("blank key") << QByteArray(R"({"anahtar":"   ","ad":"X"})") << QString();
        QTest::newRow("own name") << QByteArray(R"({"anahtar":"A · 1","ad":"Depo"})") << "Depo";
        // A bare string is refused even when it looks like a proper key; only an object is read.
        QTest::newRow("no object") << QByteArray(R"("A · 1")") << QString();
    }

    void yaziciCihaz() {
        QFETCH(QByteArray, deger);
        QFETCH(QString, gorunen);
        const std::optional<YaziciCihaz> c = YaziciCihaz::oku(Json::parse(deger.toStdString()));
        QCOMPARE(c.has_value(), !gorunen.isEmpty());
        // The rows that expect no device end with the comparison above; reading through an empty
        // optional would be undefined.
        if (c)
            QCOMPARE(c->gorunenAd(), gorunen);
    }

    void gecmisVeTarih() {
        // A null in the first field counts as missing, so the time is taken from updated_at.
        const BaskiGecmisSatiri s =
            BaskiGecmisSatiri::json(oku(R"({"guncelleme": null, "updated_at": "2025-03-07 09:05:00"})"));
        QCOMPARE(s.guncelleme, QStringLiteral("2025-03-07 09:05:00"));
        QCOMPARE(bsTarihSaat(s.guncelleme), QStringLiteral("07.03.2025 09:05"));
        // A date without a time is shown without one; no 00:00 is added.
        QCOMPARE(bsTarihSaat(QStringLiteral("2025-03-07")), QStringLiteral("07.03.2025"));
        // Text that is not a real date comes back unchanged, so the user still sees what was sent.
        // Only an empty text turns into the dash.
        QCOMPARE(bsTarihSaat(QStringLiteral("0000-00-00 00:00:00")), QStringLiteral("0000-00-00 00:00:00"));
        QCOMPARE(bsTarihSaat(QString()), QStringLiteral("—"));
        // A trailing Z must survive as UTC; read as local time, the moment would shift by the
        // zone's offset.
        QCOMPARE(bsTarih(QStringLiteral("2025-03-07T09:05:00Z"))->timeSpec(), Qt::UTC);
    }

    void etiketIsi() {
        // A single label object becomes a list of one, so callers deal with lists only. Warnings
        // are trimmed and the blank one is dropped.
        const EtiketIsi tek =
            EtiketIsi::alYanitindan(oku(R"({"etiket":{"takip_no":"1"},"uyarilar":[" a ",""]})"));
        QCOMPARE(tek.etiketler.size(), 1);
        QCOMPARE(tek.uyarilar, QList<QString>{QStringLiteral("a")});
        // When both forms are present the list wins: the result is 2 labels, and the single one is
        // not appended as a third.
        const EtiketIsi cok = EtiketIsi::alYanitindan(
            oku(R"({"etiketler":[{"takip_no":"1"},{"takip_no":"2"}],"etiket":{"takip_no":"3"},
                    "sablon":{"en_mm":100,"boy_mm":150}})"));
        QCOMPARE(cok.etiketler.size(), 2);
        QCOMPARE(cok.sablonAyari().boyMm(), 150.0);
    }

    // The first column picks the case of the switch in rozet(), so a new row needs a new case
    // there. The badge is carried as an int and compared as one.
    void rozet_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<int>("rozet");
        QTest::addColumn<QString>("metin");
        // The badge stays hidden on a computer that is not the printing one, even while an error
        // is set.
        QTest::newRow("not this computer, with error") << 0 << int(BaskiRozeti::gizli) << QString();
        QTest::newRow("before first fetch")
            << 1 << int(BaskiRozeti::pasif) << "Otomatik etiket yazdırma başlıyor…";
        // An error kind without an error text does not disturb the badge; it keeps saying that
        // printing works.
        QTest::newRow("kind without text")
            << 2 << int(BaskiRozeti::tamam) << "Otomatik etiket yazdırma çalışıyor · Zebra";
        // The backlog text takes the server's total, 120, not the 3 orders listed.
        QTest::newRow("backlog total")
            << 3 << int(BaskiRozeti::uyari) << "120 eski siparişin etiketi onayınızı bekliyor.";
        // New orders are counted the other way: the text says 2, the length of the list, although
        // the total is 75.
        QTest::newRow("new listed, not total")
            << 4 << int(BaskiRozeti::uyari) << "2 etiket basılmayı bekliyor.";
        QTest::newRow("error") << 5 << int(BaskiRozeti::hata) << "Etiket basılamadı: kağıt yok";
        QTest::newRow("printing") << 6 << int(BaskiRozeti::uyari) << "Etiket basılıyor: Trendyol · 5";
        QTest::newRow("firm switched off")
            << 7 << int(BaskiRozeti::pasif) << "Otomatik etiket yazdırma firma ayarlarında kapalı.";
        QTest::newRow("may not print")
            << 8 << int(BaskiRozeti::pasif) << "Otomatik etiket yazdırma bekliyor.";
    }

    void rozet() {
        QFETCH(int, durum);
        QFETCH(int, rozet);
        QFETCH(QString, metin);
        OtomatikBaskiDurumu d{.etkin = true, .gorebilir = true, .duzenleyebilir = true, .buCihaz = true};
        // The normal running state, from which cases 2 to 8 each change a few fields. Cases 0 and
        // 1 start from the bare state, which has no printer and no poll time yet.
        const OtomatikBaskiDurumu calisan = d.copyWith({.yazdirabilir = true,
                                                        .firmaAktif = true,
                                                        .yazici = QStringLiteral("Zebra"),
                                                        .sonYoklama = QDateTime::currentDateTime()});
        // There is no default branch: a row with an unknown number would be tested on the bare
        // state, just like case 1.
        switch (durum) {
        case 0:
            d = d.copyWith({.buCihaz = false, .hataTuru = BaskiHataTuru::ag, .sonHata = QStringLiteral("x")});
            break;
        case 1:
            break;
        case 2:
            d = calisan.copyWith({.hataTuru = BaskiHataTuru::ag});
            break;
        case 3:
            d = calisan.copyWith({.birikmis = QList{siparis("1"), siparis("2"), siparis("3")},
                                  .toplamBirikmis = 120,
                                  .birikmisOnayBekliyor = true});
            break;
        case 4:
            d = calisan.copyWith({.yeni = QList{siparis("1"), siparis("2")}, .toplamYeni = 75});
            // The count of waiting orders uses the total, unlike the badge text for the same
            // state.
            QCOMPARE(d.bekleyenSayisi(), 75);
            break;
        case 5:
            d = calisan.copyWith({.hataTuru = BaskiHataTuru::yazici,
                                  .sonHata = QStringLiteral("Etiket basılamadı: kağıt yok")});
            break;
        case 6:
            d = calisan.copyWith({.basiyor = true, .basilanSiparis = QStringLiteral("Trendyol · 5")});
            break;
        case 7:
            d = calisan.copyWith({.firmaAktif = false});
            break;
        case 8:
            d = calisan.copyWith({.yazdirabilir = false});
            break;
        }
        QCOMPARE(int(d.rozet()), rozet);
        QCOMPARE(d.rozetMetni(), metin);
    }

    // Fields not named in the change must keep their values, yet a device must also be removable.
    // The three steps set it, leave it alone and clear it.
    void copyWith() {
        const QDateTime zaman = QDateTime::currentDateTime();
        OtomatikBaskiDurumu d{.etkin = true};
        d = d.copyWith({.yaziciCihaz = YaziciCihaz{.anahtar = QStringLiteral("A")}, .sonYoklama = zaman});
        QVERIFY(d.yaziciCihaz);
        // An empty value for the poll time means no change, so the earlier time stays.
        const OtomatikBaskiDurumu ayni = d.copyWith({.sonYoklama = std::nullopt});
        QCOMPARE(ayni.sonYoklama, std::optional<QDateTime>(zaman));
        // For the device, an explicitly wrapped empty optional means clear it. A plain
        // std::nullopt would be the outer optional, which stands for no change.
        const OtomatikBaskiDurumu temiz = d.copyWith({.yaziciCihaz = std::optional<YaziciCihaz>{}});
        QVERIFY(!temiz.yaziciCihaz);
        QVERIFY(temiz.etkin);
    }
};

} // namespace tst_baski_kayitlari

#include "tests/destek/test_kaydi.h"
// The .moc include has to follow the class, since the generated code needs the full definition of
// a Q_OBJECT class declared in a .cpp file.
QTEST_GUILESS_MAIN(tst_baski_kayitlari::TstBaskiKayitlari)
#include "tst_baski_kayitlari.moc"
