// The marketplace expenses without the stand-in: the answer's records and the category columns
// rule as tables, the spend window's amount (read as the paste reads it) and date, the paste
// window's result map, and the controller on the scripted server: a load overtaken by a later one
// is dropped, each write's path and body under its request id, an open outcome resent only
// unchanged under the same id, a changed one waiting, and two presses sending one request.
#include "app/ekranlar/muhasebe/raporlar/pazar_gider_denetleyici.h"
#include "app/ekranlar/muhasebe/raporlar/pazar_gider_pencereleri.h"
#include "app/ekranlar/muhasebe/raporlar/pazar_gider_veri.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_okuyucular.h"
#include "app/kit/dpx_diyalog.h"
#include "tests/destek/ayrilma_sorusu.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_pazar_gider {

namespace {

// Shared by the controller's base address and the scripted paths, so a reply registered through
// yol() meets the request the controller sends.
const QString kApi = QStringLiteral("/api/mobile");

Json oku(const char *metin) {
    return Json::parse(metin);
}

// Two marketplaces: "reklam" has amounts, "ceza" only zeros, "stopaj" is no expense.
const char *kCevap = R"({
  "bas": "2026-01-01", "bit": "2026-03-31", "yazabilir": true,
  "kategori_adlari": {"komisyon": "Komisyon", "ceza": "Ceza", "stopaj": "Stopaj", "reklam": "Reklam"},
  "gider_disi": ["stopaj"],
  "pazaryerleri": [
    {"ad": "Trendyol", "kategoriler": {"komisyon": 100, "ceza": 0, "stopaj": 5, "reklam": "x"},
     "gelen": {"matrah": 105}, "gider": {"matrah": 100},
     "reklam": {"ciro": 2000, "fatura_matrah": 0, "harcama_matrah": 40, "etkin_matrah": 40, "etkin_kaynak": "harcama"}},
    {"ad": "n11", "kategoriler": {"reklam": 30},
     "gelen": {"matrah": 30}, "gider": {"matrah": 30},
     "reklam": {"fatura_matrah": 30, "harcama_matrah": 0, "etkin_matrah": 30, "etkin_kaynak": "fatura"}}],
  "harcamalar": [
    {"id": 1, "tarih": "2026-02-01", "pazaryeri": "trendyol", "kampanya": "A", "aciklama": "B", "tutar": 10,
     "kaynak": "excel", "aktarim_grup": "g1"},
    {"id": 2, "pazaryeri": "ciceksepeti", "kaynak": "excel", "aktarim_grup": ""},
    {"id": 3, "pazaryeri": "n11", "aciklama": "yalnız", "modul_aktarim": {}},
    {"id": 4, "pazaryeri": "n11", "modul_aktarim": null}],
  "pazaryeri_adlari": {"trendyol": "Trendyol", "n11": "n11"}
})";

// The order of the members matters. The session is built from the server's address and the
// controller from the session's container, and destruction runs the other way round, so the
// controller goes before what it uses. Each test makes its own Ortam and starts with no recorded
// requests.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    PazarGiderDenetleyici d{auth.kapsayici, QString(), QString()};

    QString yol(const QString &alt) const { return kApi + alt; }
    // Must run before the first load, since it registers the answer that yukle() and the reloads
    // after a write receive.
    void cevapla(const char *veri = kCevap) {
        sunucu.zarfYanitla("GET", yol(QStringLiteral("/pazar-giderleri")), 200, true, {}, oku(veri));
    }
    int yazmaSayisi(const QString &alt) { return sunucu.istekSayisi("POST", yol(alt)); }
};

} // namespace

// The record and window tests need no server; the controller tests build an Ortam. The windows are
// driven through their own setters, so no typing into widgets has to be simulated.
class TstPazarGider : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        // Set once for the whole class, unlike a clock set per test. 15 March 2026 is also the
        // date a new spend window starts with.
        rpSaatAyarla([] { return QDateTime(QDate(2026, 3, 15), QTime(12, 0)); });
    }
    void cleanupTestCase() { rpSaatAyarla({}); }

    // The answer read leniently; the category columns: in name order, not "gider_disi", not all
    // zero (an unreadable amount counts as 0); the totals, "Ciro" 0 for a marketplace without it.
    void kayitlar() {
        const PgGiderVerisi v = PgGiderVerisi::json(oku(kCevap));
        QVERIFY(v.yazabilir);
        QStringList sutunlar;
        for (const auto &[k, ad] : v.kategoriSutunlari())
            sutunlar << ad;
        // "Reklam" is unreadable for the first marketplace but 30 for the second, and one non-zero
        // amount is enough for a column. "Ceza" is 0 in one and absent in the other, so it gets
        // none.
        QCOMPARE(sutunlar.join(u','), QStringLiteral("Komisyon,Reklam"));
        // 105 from Trendyol plus 30 from n11.
        QCOMPARE(v.toplamGelen(), 135.0);
        QCOMPARE(v.toplamCiro(), 2000.0);
        // The record keeps "no turnover" as no value; only the total treats it as 0.
        QVERIFY(!v.pazaryerleri[1].ciro);
        // Follows "etkin_kaynak": "harcama" for the first marketplace, "fatura" for the second.
        QVERIFY(v.pazaryerleri[0].harcamaEtkin && !v.pazaryerleri[1].harcamaEtkin);
        QCOMPARE(v.harcamalar[0].excelGrubu(), QStringLiteral("g1"));
        // The campaign and the description are joined by a dot. With only one of them, as in the
        // third record, no separator appears.
        QCOMPARE(v.harcamalar[0].metin(), QStringLiteral("A · B"));
        // An Excel record with an empty group belongs to no import that could be deleted as a
        // whole. The write test below relies on it being deleted by its id.
        QCOMPARE(v.harcamalar[1].excelGrubu(), QString());
        QCOMPARE(v.harcamalar[1].metin(), QString());
        QCOMPARE(v.harcamalar[2].metin(), QStringLiteral("yalnız"));
        // The presence of "modul_aktarim" decides, not its content: an empty object already marks
        // the record, null does not.
        QVERIFY(v.harcamalar[2].baskaModulden);
        QVERIFY(!v.harcamalar[3].baskaModulden);
        // This marketplace is missing from the names sent, so its code stands in for the name.
        QCOMPARE(v.pazaryeriAdi(QStringLiteral("ciceksepeti")), QStringLiteral("ciceksepeti"));
        QCOMPARE(v.pazaryeriAdi(QStringLiteral("n11")), QStringLiteral("n11"));
    }

    // Only the boolean true lets the user write; no categories: none of them gets a column.
    void yazabilir_data() {
        // The text is placed into the JSON as it is. That is why the "text" row carries its own
        // quotes and the "one" row is a number.
        QTest::addColumn<QString>("deger");
        QTest::addColumn<bool>("yazar");
        QTest::newRow("true") << "true" << true;
        QTest::newRow("text") << "\"true\"" << false;
        QTest::newRow("one") << "1" << false;
        QTest::newRow("missing") << "null" << false;
    }
    void yazabilir() {
        QFETCH(QString, deger);
        const Json j = Json::parse((QStringLiteral("{\"yazabilir\":") + deger + u'}').toStdString());
        const PgGiderVerisi v = PgGiderVerisi::json(j);
        QTEST(v.yazabilir, "yazar");
        QVERIFY(v.kategoriSutunlari().isEmpty());
        // No period was sent, so both ends stay empty rather than being filled with a default.
        QVERIFY(v.bas.isEmpty() && v.bit.isEmpty());
    }

    // The typed amount is read as the paste reads it ("12.5" is twelve and a half) and shown
    // under the field; the amount is checked before the date.
    void harcamaTutari_data() {
        QTest::addColumn<QString>("tutar");
        QTest::addColumn<QString>("tarih");
        QTest::addColumn<double>("gonderilen"); // 0: refused
        QTest::addColumn<QString>("hata");
        QTest::newRow("turkish") << "1.250,50"
                                 << "2026-03-05" << 1250.5 << "";
        // The number of digits after the point decides: one digit makes it a decimal mark, while
        // the three in "1.250" below make it a thousands separator.
        QTest::newRow("dotted decimal") << "12.5"
                                        << "2026-03-05" << 12.5 << "";
        QTest::newRow("thousands") << "1.250"
                                   << "2026-03-05" << 1250.0 << "";
        QTest::newRow("zero") << "0"
                              << "2026-03-05" << 0.0 << "0'dan büyük tutar girin.";
        // Both fields are wrong here, but only the amount's message appears, which proves the
        // order of the checks.
        QTest::newRow("empty") << ""
                               << "bad" << 0.0 << "0'dan büyük tutar girin.";
        QTest::newRow("two commas refused")
            << "1,2,3"
            << "2026-03-05" << 0.0 << "“1,2,3” okunamadı: ondalık virgülü bir kez yazılır (ör. 1.250,50).";
        QTest::newRow("the thousands point") << "1.250"
                                             << "2026-03-05" << 1250.0 << "";
        QTest::newRow("garbage")
            << "on iki"
            << "2026-03-05" << 0.0
            << "“on iki” okunamadı: yalnız rakam, binlik için nokta, ondalık için virgül "
               "yazın (ör. 1.250,50).";
        // The month and day need two digits; "2026-3-5" is refused although its meaning is clear.
        QTest::newRow("short date") << "10"
                                    << "2026-3-5" << 0.0 << "Tarih YYYY-AA-GG biçiminde olmalı.";
        // A time after the date is accepted, and the body carries the text unchanged, time
        // included.
        QTest::newRow("with time") << "10"
                                   << "2026-03-05 10:00" << 10.0 << "";
        // The shape is right but February has no 30th day, so the check goes beyond the pattern.
        QTest::newRow("no such day") << "10"
                                     << "2026-02-30" << 0.0 << "Tarih YYYY-AA-GG biçiminde olmalı.";
    }
    void harcamaTutari() {
        QFETCH(QString, tutar);
        QFETCH(QString, tarih);
        QFETCH(double, gonderilen);
        // Built without a function to send with: the test stops at govde(), the step that checks
        // the fields and builds the body.
        PgHarcamaPenceresi p({{QStringLiteral("trendyol"), QStringLiteral("Trendyol")}}, {});
        QCOMPARE(p.tarih(), QStringLiteral("2026-03-15"));
        p.tutarYaz(tutar);
        p.tarihYaz(tarih);
        // Cleared on purpose, so that the body shows what an empty VAT field sends.
        p.kdvYaz(QString());
        const std::optional<Json> g = p.govde();
        QTEST(p.hata(), "hata");
        // A body exists exactly in the rows that expect an amount; 0 in the table stands for a
        // refusal. The checks below need the body, hence the early return.
        QCOMPARE(g.has_value(), gonderilen > 0);
        if (!g)
            return;
        QCOMPARE((*g)["tutar"].get<double>(), gonderilen);
        // The amount as it was understood is shown back, so a user who typed "1.250" sees which
        // reading will be saved.
        QCOMPARE(p.okunanTutar().startsWith(QStringLiteral("Kaydedilecek: ")), true);
        QCOMPARE((*g)["tarih"], Json(tarih.toStdString()));
        QCOMPARE((*g)["pazaryeri"], Json("trendyol"));
        // A cleared VAT goes as typed; no "kdv_dahil" unless ticked.
        QCOMPARE((*g)["kdv_orani"], Json(""));
        QVERIFY(!g->contains("kdv_dahil"));
    }

    // The paste window's map: the rows that import, VAT "20" when left empty, "kdv_dahil" only
    // when ticked; a preview of eight lines with the others counted; a paste with nothing to
    // import refused; a new paste resets the user's columns.
    void yapistirSonucu() {
        // One window is used throughout, so each step builds on the state the previous one left
        // behind: marketplace, VAT rate, tick and columns.
        PgYapistirPenceresi p({{QStringLiteral("trendyol"), QStringLiteral("Trendyol")},
                               {QStringLiteral("n11"), QStringLiteral("n11")}},
                              {});
        QString metin = QStringLiteral("Tarih\tKampanya\tHarcama\n");
        // Both "%1" places take the row number and "%2" the amount. Row 3 gets 0 and so cannot be
        // imported, which leaves 19 of the 20 rows.
        for (int i = 1; i <= 20; ++i)
            metin += QStringLiteral("%1.01.2026\tK%1\t%2\n")
                         .arg(i)
                         .arg(i == 3 ? QStringLiteral("0") : QStringLiteral("1.250,50 ₺"));
        p.metinAyarla(metin);
        // The columns are found from the header line without any choice by the user.
        QCOMPARE(p.tarihSutunu(), 0);
        QCOMPARE(p.kampanyaSutunu(), 1);
        QCOMPARE(p.tutarSutunu(), 2);
        const auto on = p.onizleme();
        QCOMPARE(on.size(), 8);
        QCOMPARE(on[0].first, QStringLiteral("01.01.2026 · K1 · 1.250,50 ₺"));
        // The flag tells whether the row will be imported. Row 3 is still shown in the preview but
        // marked as left out.
        QVERIFY(on[0].second && !on[2].second);
        // The sum covers all importable rows, not just the eight shown: 19 × 1.250,50 = 23.759,50.
        QCOMPARE(p.ozet(),
                 QStringLiteral("19 / 20 satır aktarılacak · toplam 23.759,50 ₺ (ilk 8 satır gösteriliyor)"));
        p.pazaryeriSec(QStringLiteral("n11"));
        p.kdvYaz(QStringLiteral("  "));
        std::optional<Json> j = p.sonuc();
        QVERIFY(j);
        QCOMPARE((*j)["pazaryeri"], Json("n11"));
        QCOMPARE((*j)["kdv_orani"], Json("20"));
        QVERIFY(!j->contains("kdv_dahil"));
        QCOMPARE((*j)["satirlar"].size(), 19u);
        // The rows leave in a fixed form whatever the paste looked like: "1.01.2026" becomes an
        // ISO date and "1.250,50 ₺" a plain number.
        QCOMPARE((*j)["satirlar"][0], Json({{"tarih", "2026-01-01"}, {"tutar", 1250.5}, {"kampanya", "K1"}}));
        p.dahilAyarla(true);
        p.kdvYaz(QStringLiteral(" 10 "));
        j = p.sonuc();
        // The tick travels as the number 1, not as true, and the rate loses the blanks around it.
        QCOMPARE((*j)["kdv_dahil"], Json(1));
        QCOMPARE((*j)["kdv_orani"], Json("10"));
        // The rate goes as it was read, and a rate that does not read stops the paste.
        p.kdvYaz(QStringLiteral("20,5"));
        j = p.sonuc();
        QVERIFY(j);
        QCOMPARE((*j)["kdv_orani"], Json("20.5"));
        p.kdvYaz(QStringLiteral("150"));
        QVERIFY(!p.sonuc());
        // Puts a readable rate back, so the refusal that follows can only come from the columns.
        p.kdvYaz(QStringLiteral("10"));
        // Without a date column no row is valid, although the amounts still read.
        p.sutunSec(-1, 2, -1);
        QVERIFY(!p.sonuc());
        QCOMPARE(p.hata(),
                 QStringLiteral("Aktarılacak geçerli satır yok: tarih ve harcama sütunlarını kontrol edin."));
        // The pasted text is set anew: the date column is found again from the header and the old
        // error is cleared.
        p.metinAyarla(metin + QStringLiteral("21.01.2026\tK21\t5\n"));
        QCOMPARE(p.tarihSutunu(), 0);
        QVERIFY(p.hata().isEmpty());
    }

    // Two loads: the first answered last is dropped, the period is the later one's.
    void eskiYuklemeDusurulur() {
        Ortam o;
        Json eski = oku(kCevap);
        eski["bas"] = "2025-01-01";
        Json yeni = oku(kCevap);
        yeni["bas"] = "2026-02-01";
        // The replies are handed out in the order the requests arrive. The first is held back for
        // 400 ms, so the later request is answered first.
        o.sunucu.yanitla(
            "GET", o.yol(QStringLiteral("/pazar-giderleri")),
            QList<Yanit>{Yanit::zarf(200, true, {}, eski).gecikmeli(400), Yanit::zarf(200, true, {}, yeni)});
        // QCoro tasks start running when they are called, so this request is on its way before the
        // next line asks for another period.
        QCoro::Task<> ilk = o.d.yukle();
        QCoro::Task<> ikinci = o.d.donemAyarla(QStringLiteral("2026-02-01"), QStringLiteral("2026-02-28"));
        // Waiting for the second load first and the first one afterwards makes sure the late
        // answer has really come in before the state is checked. Without the drop, bas() would be
        // "2025-01-01".
        bekle(std::move(ikinci));
        bekle(std::move(ilk));
        QCOMPARE(o.d.bas(), QStringLiteral("2026-02-01"));
        QVERIFY(!o.d.yukleniyor());
        const QList<AlinanIstek> l = o.sunucu.istekler("GET", o.yol(QStringLiteral("/pazar-giderleri")));
        QCOMPARE(l.size(), 2);
        // The first load had no period set and sent none. The second carries the dates given to
        // donemAyarla().
        QVERIFY(!l[0].sorgu.hasQueryItem(QStringLiteral("baslangic")));
        QCOMPARE(l[1].sorguDegeri(QStringLiteral("bitis")), QStringLiteral("2026-02-28"));
    }

    // Each write's path and body, under a request id; a stored one reloads the page.
    void yazmalar_data() {
        // Selects the branch in yazmalar(); a new row needs a matching case there, since any other
        // number ends in the bulk import.
        QTest::addColumn<int>("tur");
        QTest::addColumn<QString>("yol");
        QTest::addColumn<QString>("govde");
        // The account's name is given to the call but is not part of the body.
        QTest::newRow("match") << 0 << "/pazar-giderleri/eslestir"
                               << R"({"cari_id":7,"pazaryeri":"n11"})";
        QTest::newRow("delete one") << 1 << "/pazar-giderleri/harcama-sil"
                                    << R"({"id":4})";
        // The record belongs to an Excel import, so the group is sent in place of the id and the
        // whole import goes.
        QTest::newRow("delete an import") << 2 << "/pazar-giderleri/harcama-sil"
                                          << R"({"grup":"g1"})";
        // The source is Excel too, but the group is empty. Sending an empty group would name no
        // import, so the id is used.
        QTest::newRow("excel without group") << 3 << "/pazar-giderleri/harcama-sil"
                                             << R"({"id":2})";
        QTest::newRow("spend") << 4 << "/pazar-giderleri/harcama"
                               << R"({"pazaryeri":"n11","tutar":5})";
        QTest::newRow("import") << 5 << "/pazar-giderleri/harcama-toplu"
                                << R"({"pazaryeri":"n11","satirlar":[]})";
    }
    void yazmalar() {
        QFETCH(int, tur);
        QFETCH(QString, yol);
        QFETCH(QString, govde);
        Ortam o;
        o.cevapla();
        o.sunucu.zarfYanitla("POST", o.yol(yol), 200, true, {});
        // The page has to be loaded first: the delete cases take their records from the
        // controller's own data.
        bekle(o.d.yukle());
        const PgGiderVerisi &v = *o.d.veri();
        const Json beklenen = Json::parse(govde.toStdString());
        PazarGiderDenetleyici::Sonuc s{};
        switch (tur) {
        case 0:
            s = bekle(
                o.d.eslestir({.cariId = 7, .ad = QStringLiteral("x"), .pazaryeri = QStringLiteral("n11")}));
            break;
        case 1:
            s = bekle(o.d.harcamaSil(v.harcamalar[3]));
            break;
        case 2:
            s = bekle(o.d.harcamaSil(v.harcamalar[0]));
            break;
        case 3:
            s = bekle(o.d.harcamaSil(v.harcamalar[1]));
            break;
        case 4:
            s = bekle(o.d.harcamaEkle(beklenen));
            break;
        default:
            s = bekle(o.d.topluAktar(beklenen));
        }
        QCOMPARE(s, PazarGiderDenetleyici::Sonuc::kaydedildi);
        // No message from the server: the toast's "Kaydedildi".
        QCOMPARE(o.d.sonMesaj(), QStringLiteral("Kaydedildi"));
        // value(0) gives an empty request when none was recorded, where indexing would run past
        // the end of the list.
        const AlinanIstek i = o.sunucu.istekler("POST", o.yol(yol)).value(0);
        QCOMPARE(Json::parse(i.govde.toStdString()), beklenen);
        QVERIFY(!i.baslik("X-Istek-Kimligi").isEmpty());
        // One load at the start and one after the stored write.
        QCOMPARE(o.sunucu.istekSayisi("GET", o.yol(QStringLiteral("/pazar-giderleri"))), 2);
    }

    // A lost answer: open, the page reloaded, nothing sent again by itself; a changed spend waits
    // and sends nothing; the same spend again goes under the first id. A refusal reloads nothing.
    void belirsizYazma() {
        Ortam o;
        o.cevapla();
        const QString yol = QStringLiteral("/pazar-giderleri/harcama");
        // The first attempt gets a 503 and the second succeeds. A 503 does not tell whether the
        // spend was stored, which is why the outcome stays open instead of counting as a refusal.
        o.sunucu.yanitla(
            "POST", o.yol(yol),
            QList<Yanit>{Yanit::zarf(503, false, QStringLiteral("Bakımda")),
                         Yanit::zarf(200, true, QStringLiteral("Reklam harcaması kaydedildi."))});
        bekle(o.d.yukle());
        const Json govde{{"pazaryeri", "n11"}, {"tutar", 12.5}};
        QCOMPARE(bekle(o.d.harcamaEkle(govde)), PazarGiderDenetleyici::Sonuc::belirsiz);
        QCOMPARE(o.d.acikYazmalar(), QStringList{QStringLiteral("pg:harcama")});
        QCOMPARE(o.sunucu.istekSayisi("GET", o.yol(QStringLiteral("/pazar-giderleri"))), 2);
        // Gives an automatic resend time to show up before the requests are counted.
        QTest::qWait(50);
        QCOMPARE(o.yazmaSayisi(yol), 1);
        // Only the amount differs, 13 instead of 12.5. That is enough to make it another spend,
        // which must not go out under the open one's id.
        Json baska = govde;
        baska["tutar"] = 13;
        QCOMPARE(bekle(o.d.harcamaEkle(baska)), PazarGiderDenetleyici::Sonuc::bekliyor);
        QCOMPARE(o.d.sonMesaj(), PazarGiderDenetleyici::kBekliyor);
        QCOMPARE(o.yazmaSayisi(yol), 1);
        QCOMPARE(bekle(o.d.harcamaEkle(govde)), PazarGiderDenetleyici::Sonuc::kaydedildi);
        QCOMPARE(o.d.sonMesaj(), QStringLiteral("Reklam harcaması kaydedildi."));
        const QList<AlinanIstek> l = o.sunucu.istekler("POST", o.yol(yol));
        QCOMPARE(l.size(), 2);
        // The same id lets the server recognise the second request as the first one repeated, so a
        // spend that was stored after all need not be entered twice.
        QCOMPARE(l[1].baslik("X-Istek-Kimligi"), l[0].baslik("X-Istek-Kimligi"));
        QVERIFY(o.d.acikYazmalar().isEmpty());

        // A 422 is a definite answer: nothing was stored, so the write is not left open.
        o.sunucu.zarfYanitla("POST", o.yol(QStringLiteral("/pazar-giderleri/eslestir")), 422, false,
                             QStringLiteral("Geçerli bir pazaryeri seçin."));
        // Taken right before the refused write, because the earlier writes in this test have
        // already reloaded the page.
        const int yukleme = o.sunucu.istekSayisi("GET", o.yol(QStringLiteral("/pazar-giderleri")));
        QCOMPARE(bekle(o.d.eslestir({.cariId = 1})), PazarGiderDenetleyici::Sonuc::reddedildi);
        QCOMPARE(o.d.sonMesaj(), QStringLiteral("Geçerli bir pazaryeri seçin."));
        QCOMPARE(o.sunucu.istekSayisi("GET", o.yol(QStringLiteral("/pazar-giderleri"))), yukleme);
        QVERIFY(o.d.acikYazmalar().isEmpty());
    }

    // Both windows ask before what was typed or pasted goes: Esc shows the leave question and its
    // "Vazgeç" keeps the window; untouched, Esc closes at once with nothing written.
    void pencereKapanisiSorar_data() {
        QTest::addColumn<bool>("yapistir");
        QTest::addColumn<bool>("yaz");
        QTest::newRow("harcama, yazılmış") << false << true;
        QTest::newRow("harcama, boş") << false << false;
        QTest::newRow("yapıştır, yapıştırılmış") << true << true;
        QTest::newRow("yapıştır, boş") << true << false;
    }
    void pencereKapanisiSorar() {
        QFETCH(bool, yapistir);
        QFETCH(bool, yaz);
        QWidget ana;
        ana.resize(1000, 700);
        ana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ana));
        int gonderilen = 0;
        // Only counts its calls. Closing a window must not send, so the count has to be 0 at the
        // end.
        PgGonder gonder = [&gonderilen](Json) -> QCoro::Task<PgGonderimSonucu> {
            ++gonderilen;
            co_return PgGonderimSonucu{};
        };
        // Empty while the window is open, then the window's answer. The test can thus tell "still
        // open" from "closed without saving".
        std::optional<bool> sonuc;
        // Everything comes in as a parameter and nothing is captured: a coroutine keeps its
        // parameters across a suspension, but not the captures of the lambda that started it.
        auto ac = [](QWidget *b, bool y, PgGonder g, std::optional<bool> *s) -> QCoro::Task<> {
            const PgAdlar adlar{{QStringLiteral("trendyol"), QStringLiteral("Trendyol")}};
            if (y) {
                const bool tamam = co_await pgYapistirPenceresi(b, adlar, std::move(g));
                *s = tamam;
            } else {
                const bool tamam = co_await pgHarcamaPenceresi(b, adlar, std::move(g));
                *s = tamam;
            }
        };
        // The returned task is not kept. The coroutine goes on without it and fills "sonuc" once
        // the window closes.
        ac(&ana, yapistir, gonder, &sonuc);
        PgYapistirPenceresi *yp = nullptr;
        PgHarcamaPenceresi *hp = nullptr;
        // The window may appear only after the event loop has run, so the search is repeated. Just
        // one of the two pointers gets set, and the later checks use that to tell the windows
        // apart.
        QTRY_VERIFY(yapistir ? (yp = ana.findChild<PgYapistirPenceresi *>()) != nullptr
                             : (hp = ana.findChild<PgHarcamaPenceresi *>()) != nullptr);
        QWidget *govde = yapistir ? static_cast<QWidget *>(yp) : hp;
        QTRY_VERIFY(govde->isVisible());
        if (yaz) {
            if (yp)
                yp->metinAyarla(QStringLiteral("Tarih\tTutar\n01.12.2026\t150,00"));
            else
                hp->tutarYaz(QStringLiteral("150"));
        }
        // Esc goes to the focused field, as a real key press would, but only if that field is in
        // this window. Otherwise, or with no focus at all, the window's body gets it.
        QWidget *odak = QApplication::focusWidget();
        QTest::keyClick(odak && govde->window() == odak->window() ? odak : govde, Qt::Key_Escape);
        if (yaz) {
            QTRY_VERIFY(gorunenSoru(&ana));
            QVERIFY(soruyaBas(&ana, "vazgec"));
            QTRY_VERIFY(!gorunenSoru(&ana));
            // After "Vazgeç" the window is still there without a result, and the next check shows
            // that the typed content still counts as unsaved.
            QVERIFY(!sonuc && govde->isVisible());
            QVERIFY(yp ? yp->kirli() : hp->kirli());
            // Closes the kept window from code, so that this case also reaches the common ending:
            // a false result and nothing sent.
            dpxDiyalogKapat(govde);
        }
        QTRY_VERIFY(sonuc.has_value());
        QVERIFY(!*sonuc);
        QCOMPARE(gonderilen, 0);
    }

    // While a write runs the window's second press and another write send nothing.
    void ikiBasis() {
        Ortam o;
        o.cevapla();
        const QString yol = QStringLiteral("/pazar-giderleri/harcama");
        // The delay of 300 ms keeps the first write running while the second press and the other
        // write are tried.
        o.sunucu.yanitla("POST", o.yol(yol), Yanit::zarf(200, true, {}).gecikmeli(300));
        bekle(o.d.yukle());
        // The work is done by an inner lambda that gets the controller and the body as parameters.
        // They then live in the coroutine itself and stay valid after the wait, whatever happens
        // to the outer lambda.
        PgGonder gonder = [&o](Json g) -> QCoro::Task<PgGonderimSonucu> {
            return [](PazarGiderDenetleyici *d, Json govde) -> QCoro::Task<PgGonderimSonucu> {
                const PazarGiderDenetleyici::Sonuc s = co_await d->harcamaEkle(std::move(govde));
                co_return PgGonderimSonucu{.sonuc = s, .mesaj = d->sonMesaj()};
            }(&o.d, std::move(g));
        };
        PgHarcamaPenceresi p({{QStringLiteral("n11"), QStringLiteral("n11")}}, gonder);
        p.tutarYaz(QStringLiteral("15"));
        // Runs up to the wait for the server before it returns, so yaziyor() is already true on
        // the next line.
        QCoro::Task<> ilk = p.kaydet();
        QVERIFY(o.d.yaziyor());
        // The second press finishes without a request of its own; the single POST counted below
        // shows it.
        bekle(p.kaydet());
        // The lock covers the whole controller and not just one kind of write: an import is turned
        // away as busy while a spend is being saved.
        QCOMPARE(bekle(o.d.topluAktar(Json::object())), PazarGiderDenetleyici::Sonuc::mesgul);
        // The first write must be allowed to finish before the lock and the counts are checked,
        // and before the objects it uses go out of scope.
        bekle(std::move(ilk));
        QVERIFY(!o.d.yaziyor());
        QCOMPARE(o.yazmaSayisi(yol), 1);
        QCOMPARE(o.yazmaSayisi(QStringLiteral("/pazar-giderleri/harcama-toplu")), 0);
    }
};

} // namespace tst_pazar_gider

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_pazar_gider::TstPazarGider)
#include "tst_pazar_gider.moc"
