/*
 * Pins the JSON the till keeps on disk: settings, catalogue, session, pending operations and
 * payments. The table tests feed JSON text to a type's json() and compare what toJson() dumps byte
 * for byte, so key order, number form and filled-in defaults all count. The file tests stack a
 * temporary folder, a KasaDosyaDepo on a path and a KasaYerel on that store, then wait for each
 * asynchronous read or write with bekle before looking at the result. Several plant or read the
 * raw file beside KasaYerel, which ties the file names and contents to the values the program
 * sees.
 */
#include "app/ekranlar/kasa/cekirdek/kasa_ayar.h"
#include "app/ekranlar/kasa/cekirdek/kasa_dosya_depo.h"
#include "app/ekranlar/kasa/cekirdek/kasa_odeme.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/kasa_ayar_notifier.h"
#include "app/ekranlar/kasa/kasa_yerel.h"
#include "tests/destek/bekle.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kasa_yerel {

namespace {

Json j(const char *metin) {
    return Json::parse(metin);
}

// A file that cannot be opened gives the same empty array as an empty file, so a comparison with
// expected bytes fails in both cases.
QByteArray dosya(const QString &yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY returns from the function it stands in, here this helper: a failed write marks the test
// as failed, but the calling test runs on.
void dosyaYaz(const QString &yol, const QByteArray &icerik) {
    QVERIFY(KasaDosyaDepo::dosyayaYaz(yol, icerik));
}

// Lower case matters: the record test below feeds the same id in capitals and expects it to be
// refused.
const char *kId = "3f2b8c1e-9a4d-4e6f-8b2a-1c3d5e7f9a0b";

} // namespace

class TstKasaYerel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every row: the file as read, then written back as the settings are kept.
    void ayarOkuma_data() {
        QTest::addColumn<QByteArray>("girdi");
        QTest::addColumn<QByteArray>("beklenen");
        const auto satir = [](const char *ad, const char *girdi, const char *beklenen) {
            QTest::newRow(ad) << QByteArray(girdi) << QByteArray(beklenen);
        };
        // The defaults, from an object with no keys. Every later row is this text with a few
        // values changed.
        satir("dosya yok", "{}",
              R"({"surum":1,"yazici":"","kip":"surucu","kagit_mm":80,"kes":false,"otomatik_yazdir":true,)"
              R"("kod_sayfasi":13,"bosta_kilit_dk":5,"ses":true,"tema":"acik","kasalar":{}})");
        // A missing "kes" follows the mode: true for escpos here, false for surucu in the row
        // above. The next row shows that a written false beats this default.
        satir("escpos, kes yok", R"({"kip":"escpos"})",
              R"({"surum":1,"yazici":"","kip":"escpos","kagit_mm":80,"kes":true,"otomatik_yazdir":true,)"
              R"("kod_sayfasi":13,"bosta_kilit_dk":5,"ses":true,"tema":"acik","kasalar":{}})");
        satir("escpos, kes false", R"({"kip":"escpos","kes":false,"kagit_mm":58})",
              R"({"surum":1,"yazici":"","kip":"escpos","kagit_mm":58,"kes":false,"otomatik_yazdir":true,)"
              R"("kod_sayfasi":13,"bosta_kilit_dk":5,"ses":true,"tema":"acik","kasalar":{}})");
        // Numbers are pulled to the nearest allowed end: paper 0 to 58, code page 300 to 255, idle
        // minutes -3 to 0. The mode is matched with its case, so "ESCPOS" falls back to surucu. A
        // number is not a boolean false, so "kes" and "ses" given as 0 come out true.
        satir("sınırlar",
              R"({"kip":"ESCPOS","kagit_mm":0,"kod_sayfasi":300,"bosta_kilit_dk":-3,"kes":0,"ses":0})",
              R"({"surum":1,"yazici":"","kip":"surucu","kagit_mm":58,"kes":true,"otomatik_yazdir":true,)"
              R"("kod_sayfasi":255,"bosta_kilit_dk":0,"ses":true,"tema":"acik","kasalar":{}})");
        // Text is trimmed and numbers may come as strings. A fraction is cut, not rounded: 12.9
        // minutes become 12.
        satir(
            "metin sayılar",
            R"({"yazici":"  Fiş 1 ","kagit_mm":"58","kod_sayfasi":"7","bosta_kilit_dk":12.9})",
            R"({"surum":1,"yazici":"Fiş 1","kip":"surucu","kagit_mm":58,"kes":false,"otomatik_yazdir":true,)"
            R"("kod_sayfasi":7,"bosta_kilit_dk":12,"ses":true,"tema":"acik","kasalar":{}})");
        // Paper has two widths, 58 and 80; 76 goes to the wide one.
        satir("76 ve 60 geniş", R"({"kagit_mm":76,"otomatik_yazdir":false,"ses":false,"tema":"koyu"})",
              R"({"surum":1,"yazici":"","kip":"surucu","kagit_mm":80,"kes":false,"otomatik_yazdir":false,)"
              R"("kod_sayfasi":13,"bosta_kilit_dk":5,"ses":false,"tema":"koyu","kasalar":{}})");
        // The theme is matched with its case as well, so "KOYU" gives the default "acik". Idle
        // minutes stop at 120.
        satir("tema büyük harf", R"({"tema":"KOYU","bosta_kilit_dk":500})",
              R"({"surum":1,"yazici":"","kip":"surucu","kagit_mm":80,"kes":false,"otomatik_yazdir":true,)"
              R"("kod_sayfasi":13,"bosta_kilit_dk":120,"ses":true,"tema":"acik","kasalar":{}})");
        // An entry stays when both its key and its value read as a positive number: "0", "x" and
        // the value 0 are dropped, "3" becomes 3 and 2.7 becomes 2. The output is in numeric
        // order, 5 before 12, where text order would put "12" first.
        satir("kasalar", R"({"kasalar":{"12":"3","0":5,"x":1,"7":0,"5":2.7}})",
              R"({"surum":1,"yazici":"","kip":"surucu","kagit_mm":80,"kes":false,"otomatik_yazdir":true,)"
              R"("kod_sayfasi":13,"bosta_kilit_dk":5,"ses":true,"tema":"acik","kasalar":{"5":2,"12":3}})");
        // Valid JSON of the wrong kind reads as the defaults and not as an error.
        satir("nesne değil", R"([1])",
              R"({"surum":1,"yazici":"","kip":"surucu","kagit_mm":80,"kes":false,"otomatik_yazdir":true,)"
              R"("kod_sayfasi":13,"bosta_kilit_dk":5,"ses":true,"tema":"acik","kasalar":{}})");
    }
    void ayarOkuma() {
        QFETCH(QByteArray, girdi);
        QFETCH(QByteArray, beklenen);
        const KasaAyar a = KasaAyar::json(Json::parse(girdi.toStdString()));
        // The comparison is on text, so a key moved or renamed in toJson() fails here even if the
        // values are right.
        QCOMPARE(QByteArray::fromStdString(a.toJson().dump()), beklenen);
        // What is written reads back the same.
        QCOMPARE(KasaAyar::json(a.toJson()), a);
    }

    void ayarEsitlikVeKasaSecimi() {
        const KasaAyar a = KasaAyar::json(j(R"({"kasalar":{"12":3}})"));
        QCOMPARE(a.kasaId(12), 3);
        // 0 means that no till was chosen. It cannot clash with a stored choice, since reading
        // drops entries whose value is 0.
        QCOMPARE(a.kasaId(13), 0);
        // kasaSec returns a changed copy; the checks below see 4 in the copy and still 3 in the
        // original.
        const KasaAyar b = a.kasaSec(12, 4);
        QCOMPARE(b.kasaId(12), 4);
        QCOMPARE(a.kasaId(12), 3);
        QVERIFY(!(a == b));
        // Two settings that differ only in the chosen till share a hash. That is allowed for a
        // hash key, as long as == tells them apart.
        QCOMPARE(qHash(a), qHash(b));
    }

    void dosyaAdlari() {
        // These names are the link to files already on disk: after a change here, earlier files
        // would no longer be found. The numbers follow in argument order.
        QCOMPARE(KasaYerel::ayarAdi(), QStringLiteral("ayar"));
        QCOMPARE(KasaYerel::urunAdi(7), QStringLiteral("urunler_7"));
        QCOMPARE(KasaYerel::oturumAdi(7, 42), QStringLiteral("oturum_7_42"));
        QCOMPARE(KasaYerel::bekleyenAdi(KasaBekleyenTur::iade, 7, 42), QStringLiteral("bekleyen_iade_7_42"));
        QCOMPARE(KasaYerel::bekleyenAdi(KasaBekleyenTur::kapanis, 7, 42),
                 QStringLiteral("bekleyen_kapanis_7_42"));
    }

    // The catalogue file, written product by product, is the one JSON object it always was, and
    // reads back whole; a file cut short reads as none.
    void katalogDosyasi() {
        GeciciVeriKlasoru g;
        KasaDosyaDepo depo(g.yol() + QStringLiteral("/kasa"));
        KasaYerel yerel(depo);
        QList<KasaUrun> urunler;
        for (int i = 1; i <= 2500; ++i)
            urunler << KasaUrun::json(j(R"({"title":"Çay","barcodes":["1","2"],"price":7.5,"fav":true})"));
        // The products are copies of one another until here. Ids 1 to 2500 make each distinct, so
        // a lost or swapped item shows up in the list comparison.
        for (int i = 0; i < urunler.size(); ++i)
            urunler[i].id = i + 1;
        const QDateTime tam(QDate(2025, 3, 1), QTime(9, 30));
        bekle(yerel.urunYaz(7, QStringLiteral("12"), urunler, tam));
        const QByteArray metin = dosya(depo.yol(KasaYerel::urunAdi(7)));
        const Json nesne = Json::parse(metin.constData());
        // Equal to its own compact dump, so the piecewise writer adds no blanks, line breaks or
        // trailing comma.
        QCOMPARE(QByteArray::fromStdString(nesne.dump()), metin);
        QStringList anahtarlar;
        for (auto it = nesne.begin(); it != nesne.end(); ++it)
            anahtarlar << QString::fromStdString(it.key());
        QCOMPARE(anahtarlar, (QStringList{"surum", "kaydedildi", "son_tam", "items"}));
        QCOMPARE(nesne["items"].size(), size_t(urunler.size()));
        // Index 41 holds the product with id 42.
        QCOMPARE(nesne["items"][41], urunler.at(41).toJson());

        const KasaUrunDosyasi okunan = bekle(yerel.urunOku(7));
        QCOMPARE(okunan.surum, QStringLiteral("12"));
        QCOMPARE(okunan.sonTam, std::optional<QDateTime>(tam));
        QCOMPARE(okunan.urunler, urunler);

        // "items" is the last key, so the file ends in "}]}": the last product, the list and the
        // object. Without these three bytes it is no longer valid JSON, and not one of the 2500
        // products may come back.
        dosyaYaz(depo.yol(KasaYerel::urunAdi(7)), metin.left(metin.size() - 3));
        QVERIFY(bekle(yerel.urunOku(7)).urunler.isEmpty());
    }

    void bekleyenKaydiOkuma_data() {
        QTest::addColumn<QByteArray>("girdi");
        QTest::addColumn<QByteArray>("govde"); // empty: the record reads as none
        // "@" stands for the record's id.
        const auto idli = [](const char *metin, const QByteArray &id = QByteArray(kId)) {
            // Replaces every "@", so the record's id and the one in its body stay equal unless a
            // row spells out another.
            return QByteArray(metin).replace('@', id);
        };
        // A matching id in the body stays where it is, here after "a".
        QTest::newRow("gövdede aynı kimlik")
            << idli(R"({"islem_id":"@","govde":{"a":1,"islem_id":"@"},"kalem":2})")
            << idli(R"({"a":1,"islem_id":"@"})");
        QTest::newRow("gövdede kimlik yok: başa eklenir")
            << idli(R"({"islem_id":"@","govde":{"a":1,"b":[2]}})")
            << idli(R"({"islem_id":"@","a":1,"b":[2]})");
        // An empty id counts as a missing one: the key leaves its old place and the record's id is
        // put in front.
        QTest::newRow("gövdede boş kimlik")
            << idli(R"({"islem_id":"@","govde":{"a":1,"islem_id":""}})") << idli(R"({"islem_id":"@","a":1})");
        // Two different ids contradict each other, so the record is refused instead of one being
        // picked.
        QTest::newRow("gövdede başka kimlik")
            << idli(R"({"islem_id":"@","govde":{"islem_id":"0f2b8c1e-9a4d-4e6f-8b2a-1c3d5e7f9a0b"}})")
            << QByteArray();
        QTest::newRow("büyük harfli kimlik")
            << idli(R"({"islem_id":"@","govde":{"a":1}})", QByteArray(kId).toUpper()) << QByteArray();
        // A valid id does not save a record with nothing in its body.
        QTest::newRow("boş gövde") << idli(R"({"islem_id":"@","govde":{}})") << QByteArray();
        // This is also what a cleared pending file holds, see bekleyenDosyasi.
        QTest::newRow("boş nesne") << QByteArray("{}") << QByteArray();
    }
    void bekleyenKaydiOkuma() {
        QFETCH(QByteArray, girdi);
        QFETCH(QByteArray, govde);
        const std::optional<KasaBekleyenIslem> k = KasaBekleyenIslem::json(Json::parse(girdi.toStdString()));
        QCOMPARE(k.has_value(), !govde.isEmpty());
        if (k)
            QCOMPARE(QByteArray::fromStdString(k->govde.dump()), govde);
    }

    void bekleyenKaydiYazma() {
        KasaBekleyenIslem k;
        k.islemId = QString::fromLatin1(kId);
        k.govde = {{"islem_id", kId}, {"tutar", 12.5}};
        k.zaman = QDateTime(QDate(2025, 3, 1), QTime(14, 5, 0));
        k.tahminiToplam = 12.5;
        k.kalem = 2;
        const Json yazilan = k.toJson();
        QStringList anahtarlar;
        for (auto it = yazilan.begin(); it != yazilan.end(); ++it)
            anahtarlar << QString::fromStdString(it.key());
        // "aciklama" is missing from the keys while it is empty; once set below, it is written as
        // the last one.
        QCOMPARE(anahtarlar, (QStringList{"islem_id", "govde", "zaman", "tahmini_toplam", "kalem"}));
        // Local time with milliseconds and no zone mark.
        QCOMPARE(yazilan["zaman"].get<std::string>(), std::string("2025-03-01T14:05:00.000"));
        QCOMPARE(KasaBekleyenIslem::json(yazilan), k);
        k.aciklama = QStringLiteral("Gün sonu (Z) kapanışı");
        QCOMPARE(k.toJson().back().get<std::string>(), k.aciklama.toStdString());
    }

    void oturumKayitlari() {
        // Mixes good and bad entries: each bad one must be dropped alone and leave its neighbours
        // in place.
        const QByteArray metin =
            R"({"surum":1,"taslak":{"satirlar":[{"urun":{"id":5,"title":"Ekmek","unit":"Adet"},)"
            R"("miktar":2},{"urun":{"id":0},"miktar":1},{"urun":{"id":6},"miktar":0}],"indirim":3},)"
            R"("bekletilenler":[{"ad":"Ayşe","sepet":{"satirlar":[{"urun":{"id":7,"sale_unit":"gr",)"
            R"("unit":"kg"},"miktar":250}]}},{"id":"x","sepet":{"satirlar":[]}}],)"
            R"("belirsiz_satis":{"islem_id":"ABC","govde":{"a":1}},"kilitli":"true"})";
        const KasaOturumVerisi o = KasaOturumVerisi::json(Json::parse(metin.toStdString()));
        // Of three lines only product 5 stays: one of the others has product id 0, the other
        // quantity 0.
        QCOMPARE(o.taslak.satirlar.size(), 1);
        // The line has no key or unit of its own: the key is made from the product id, 5 giving
        // "s5", and the unit is taken from the product.
        QCOMPARE(o.taslak.satirlar[0].anahtar, QStringLiteral("s5"));
        QCOMPARE(o.taslak.satirlar[0].birim, QStringLiteral("Adet"));
        QCOMPARE(o.taslak.indirim, 3.0);
        QCOMPARE(o.bekletilenler.size(), 1);
        // The first held cart came without an id and is given a valid one; the second has no lines
        // and is dropped.
        QVERIFY(ksIslemIdGecerli(o.bekletilenler[0].id));
        // The sale unit "gr" goes before the stock unit "kg".
        QCOMPARE(o.bekletilenler[0].sepet.satirlar[0].birim, QStringLiteral("gr"));
        // "ABC" is not a valid operation id, so the uncertain sale is dropped as a whole.
        QVERIFY(!o.belirsizSatis);
        // The text "true" is not the boolean true.
        QVERIFY(!o.kilitli);
        const Json yazilan = o.toJson();
        QVERIFY(yazilan.at("belirsiz_satis").is_null());
        QVERIFY(!yazilan.contains("birakilan_satis"));
        // The id given while reading is written out too, otherwise the second reading would make a
        // new one and the two would differ.
        QCOMPARE(KasaOturumVerisi::json(yazilan), o);
    }

    void odeme_data() {
        QTest::addColumn<QByteArray>("girdi");
        QTest::addColumn<QByteArray>("yazilan"); // empty: no payment
        // Amounts are rounded to two decimals, 12.345 to 12.35. The integer 20 is held as a double
        // and so dumps as 20.0.
        QTest::newRow("İngilizce") << QByteArray(R"({"type":"nakit","amount":12.345,"received":20})")
                                   << QByteArray(R"({"type":"nakit","amount":12.35,"received":20.0})");
        // Turkish keys and a decimal comma are read, but the English keys are written. A missing
        // received amount is left out, not written as 0.
        QTest::newRow("Türkçe, alınan yok")
            << QByteArray(R"({"tip":"kart","tutar":"7,5"})") << QByteArray(R"({"type":"kart","amount":7.5})");
        QTest::newRow("bilinmeyen tür") << QByteArray(R"({"type":"bitcoin","amount":5})") << QByteArray();
    }
    void odeme() {
        QFETCH(QByteArray, girdi);
        QFETCH(QByteArray, yazilan);
        const std::optional<KasaOdeme> o = KasaOdeme::json(Json::parse(girdi.toStdString()));
        QCOMPARE(o.has_value(), !yazilan.isEmpty());
        if (o)
            QCOMPARE(QByteArray::fromStdString(o->toJson().dump()), yazilan);
    }

    // A damaged session file must not open a locked till; a missing one is a fresh session.
    void okunamayanOturumKilitli_data() {
        QTest::addColumn<QByteArray>("icerik");
        QTest::addColumn<bool>("kilitli");
        QTest::newRow("yok") << QByteArray() << false;
        QTest::newRow("bozuk") << QByteArray(R"({"kilitli":tr)") << true;
        // This parses, and even holds a false, but the top level is a list: it counts as damaged
        // and therefore locked.
        QTest::newRow("liste") << QByteArray(R"([{"kilitli":false}])") << true;
        QTest::newRow("kilitli") << QByteArray(R"({"kilitli":true})") << true;
        QTest::newRow("açık") << QByteArray(R"({"kilitli":false})") << false;
    }
    void okunamayanOturumKilitli() {
        QFETCH(QByteArray, icerik);
        QFETCH(bool, kilitli);
        GeciciVeriKlasoru g;
        KasaDosyaDepo depo(KasaDosyaDepo::varsayilanKlasor());
        KasaYerel yerel(depo);
        // Empty content stands for no file at all, so nothing is written in that row.
        if (!icerik.isEmpty())
            dosyaYaz(depo.yol(QStringLiteral("oturum_1_2")), icerik);
        QCOMPARE(bekle(yerel.oturumOku(1, 2)).kilitli, kilitli);
    }

    void kilidiAcmakOturumuKorur() {
        GeciciVeriKlasoru g;
        KasaDosyaDepo depo(KasaDosyaDepo::varsayilanKlasor());
        KasaYerel yerel(depo);
        KasaOturumVerisi o;
        o.kilitli = true;
        o.taslak.not_ = QStringLiteral("masa 4");
        QVERIFY(bekle(yerel.oturumYaz(1, 2, o)));
        // The call gets no session data, so the draft note checked below has to come from what was
        // stored before.
        QVERIFY(bekle(yerel.kilitYaz(1, 2)));
        const KasaOturumVerisi okunan = bekle(yerel.oturumOku(1, 2));
        QVERIFY(!okunan.kilitli);
        QCOMPARE(okunan.taslak.not_, QStringLiteral("masa 4"));
    }

    void bekleyenDosyasi() {
        GeciciVeriKlasoru g;
        KasaDosyaDepo depo(KasaDosyaDepo::varsayilanKlasor());
        KasaYerel yerel(depo);
        const auto k = KasaBekleyenIslem::json(j(R"({"islem_id":"3f2b8c1e-9a4d-4e6f-8b2a-1c3d5e7f9a0b",)"
                                                 R"("govde":{"tutar":5},"zaman":"2025-03-01T10:00:00"})"));
        QVERIFY(k);
        QVERIFY(bekle(yerel.bekleyenYaz(KasaBekleyenTur::iade, 1, 2, k)));
        QCOMPARE(bekle(yerel.bekleyenOku(KasaBekleyenTur::iade, 1, 2)), k);
        // The kind is part of the file name: a pending refund is not seen as a pending closing for
        // the same two numbers.
        QVERIFY(!bekle(yerel.bekleyenOku(KasaBekleyenTur::kapanis, 1, 2)));
        // Clearing keeps the file and writes "{}" into it, which then reads as no record.
        QVERIFY(bekle(yerel.bekleyenYaz(KasaBekleyenTur::iade, 1, 2, std::nullopt)));
        QCOMPARE(dosya(depo.yol(QStringLiteral("bekleyen_iade_1_2"))), QByteArray("{}"));
        QVERIFY(!bekle(yerel.bekleyenOku(KasaBekleyenTur::iade, 1, 2)));
    }

    // A save made before the file was read wins over the file's older content.
    void ayarKaydiOkumadanOnce() {
        GeciciVeriKlasoru g;
        KasaDosyaDepo depo(KasaDosyaDepo::varsayilanKlasor());
        KasaYerel yerel(depo);
        dosyaYaz(depo.yol(QStringLiteral("ayar")), R"({"yazici":"Eski"})");
        {
            // First a control run: without a save, the load does bring "Eski". The scope ends this
            // notifier before the second one starts.
            KasaAyarNotifier n(yerel);
            QSignalSpy bitti(&n, &KasaAyarNotifier::yuklemeBitti);
            QVERIFY(bitti.wait(5000));
            QCOMPARE(n.deger().yazici(), QStringLiteral("Eski"));
        }
        KasaAyarNotifier n(yerel);
        // Construction only starts the load; until the event loop runs, the value is the default.
        QCOMPARE(n.deger(), KasaAyar());
        KasaAyar::Degisiklik d;
        d.yazici = QStringLiteral(" Yeni ");
        QVERIFY(bekle(n.kaydet(n.deger().copyWith(d))));
        QSignalSpy bitti(&n, &KasaAyarNotifier::yuklemeBitti);
        // The load may already have finished while kaydet was awaited, before this spy existed.
        // The flag is asked first, since waiting for a signal already sent would time out.
        QVERIFY(n.yuklendi() || bitti.wait(5000));
        QCOMPARE(n.deger().yazici(), QStringLiteral("Yeni"));
        // The file has to hold the new name as well, not only the notifier.
        QCOMPARE(bekle(yerel.ayarOku()).yazici(), QStringLiteral("Yeni"));
    }
};

} // namespace tst_kasa_yerel

#include "tests/destek/test_kaydi.h"
// No widgets are used, so no GUI application is needed. The .moc include after it is required
// because the Q_OBJECT class is declared in a .cpp.
QTEST_GUILESS_MAIN(tst_kasa_yerel::TstKasaYerel)
#include "tst_kasa_yerel.moc"
