// The shipping-management table without a window, on the scripted server: the cell reader, the
// pending edits (a failed save keeps every one, a success clears only what the reply's table
// carries at the typed price), table writes answered out of order, added rows, column actions,
// the trial, the export and the import's refusal while an edit is pending.
#include "app/ekranlar/kargo/kargo_yonetim_denetleyici.h"
#include "app/ekranlar/ortak/az_istemci.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kargo_yonetim_denetleyici {

namespace {

// The same prefix goes into the client's base address and into yol(), so scripted paths match the
// ones requested.
const QString kApi = QStringLiteral("/api/mobile");

Json hucre(double t, int kl = 0) {
    return Json{{"t", t}, {"kl", kl}};
}

// Two carriers, Geliver's and one by hand, and desi 1, 2 and 5.
Json tablo(double a1 = 50.0, double a2 = 60.0) {
    // The "aktif" values differ in type on purpose of the reading test: number 1, text "1" and
    // text "evet". Mind the nesting when editing: the JSON library turns a brace list into an
    // object when each element is a pair starting with a string, and into an array otherwise.
    return Json{
        {"geliver", {{"kurulu", true}}},
        {"sutunlar",
         {{{"sutun_kodu", "aras"}, {"ad", "Aras"}, {"aktif", 1}, {"sitede", 1}, {"kaynak", "geliver"}},
          {{"sutun_kodu", "elle-1"}, {"ad", "Kurye"}, {"aktif", "1"}, {"sitede", 0}, {"kaynak", "elle"}},
          {{"sutun_kodu", "gizli"}, {"ad", "Gizli"}, {"aktif", "evet"}, {"sitede", 0}, {"kaynak", "elle"}}}},
        {"desiler", {1, 2, 5}},
        {"hucreler",
         {{"aras", {{"1", hucre(a1)}, {"2", hucre(a2)}}}, {"elle-1", {{"5", hucre(1234.0, 1)}}}}}};
}

// A write's reply carries the table under "tablo", whereas the load's reply is the table itself
// with "yazabilir" beside it.
Json yazmaYaniti(const Json &t) {
    return Json{{"tablo", t}, {"yazabilir", true}, {"site", {{"ok", true}, {"mesaj", ""}}}};
}

// The member order matters: the client needs the server's address, and the controller needs the
// client. The controller is declared last, so it is destroyed first, while the lists its callbacks
// write to still exist.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    AzIstemci istemci{*auth.client};
    QStringList hatalar, bildirimler;
    // Answers to confirmation questions, used up from the front. It starts with one yes, and an
    // empty list also answers yes, so a test that wants a no must put false in.
    QList<bool> onaylar{true};
    QStringList sorulanlar;
    // Answers to text questions; when none is left the question comes back without a value.
    QStringList cevaplar;
    std::optional<QString> kayitYeri;
    std::unique_ptr<KargoYonetimDenetleyici> d;

    QString yol(const QString &alt) const { return kApi + alt; }

    Ortam() {
        Json t = tablo();
        t["yazabilir"] = true;
        // Both reads of a load are scripted here, but the constructor does not load; a test calls
        // yukle() itself when it needs the table.
        sunucu.zarfYanitla("GET", yol("/kargo-yonetim"), 200, true, {}, t);
        sunucu.zarfYanitla("GET", yol("/kargo-yonetim/site"), 200, true, {}, Json{{"bagli", false}});
        KargoYonetimDenetleyici::Sorular s;
        // Title and text are joined with " / " so that a test compares one string; without a text
        // only the title stands.
        s.hata = [this](const QString &b, const QString &m) {
            hatalar << (m.isEmpty() ? b : b + " / " + m);
        };
        // An error toast is marked with a leading "!", which keeps it apart from an ordinary one
        // in the comparisons.
        s.bildirim = [this](const QString &m, const QString &alt, bool hata) {
            bildirimler << (hata ? QStringLiteral("!") : QString()) + m +
                               (alt.isEmpty() ? QString() : " / " + alt);
        };
        // The lambda is no coroutine itself. It records the question and hands the fixture to a
        // static coroutine as a parameter: parameters are kept in the coroutine's frame, while a
        // lambda's captures live in the lambda object and could be gone when a suspended coroutine
        // resumes.
        s.onay = [this](QString b, QString, QString m, bool) -> QCoro::Task<bool> {
            sorulanlar << b + " / " + m;
            return onayla(this);
        };
        s.sor = [this](QString, QString) -> QCoro::Task<std::optional<QString>> {
            return cevapla(this);
        };
        s.kayitYeri = [this](QWidget *, const QString &) {
            return kayitYeri;
        };
        d = std::make_unique<KargoYonetimDenetleyici>(istemci, s);
    }

    static QCoro::Task<bool> onayla(Ortam *o) {
        co_return o->onaylar.isEmpty() ? true : o->onaylar.takeFirst();
    }
    static QCoro::Task<std::optional<QString>> cevapla(Ortam *o) {
        if (o->cevaplar.isEmpty())
            co_return std::nullopt;
        co_return o->cevaplar.takeFirst();
    }

    // Gives the body of the latest POST to that path, or a null JSON value if none was sent.
    Json sonGovde(const QString &alt) const {
        const QList<AlinanIstek> l = sunucu.istekler("POST", yol(alt));
        return l.isEmpty() ? Json() : l.last().json();
    }
};

} // namespace

// Tests that need the controller build their own fixture, so no edit, answer or recorded request
// passes from one to the next. A task is run to its end with bekle() unless the test wants two at
// once.
class TstKargoYonetimDenetleyici : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fiyatOkuyucu_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<double>("beklenen"); // -1: refused
        QTest::newRow("binlik ve virgül") << "1.250,5" << 1250.5;
        // The point is a thousands mark even when two digits follow it, so this text reads as 1250
        // and not 12.5.
        QTest::newRow("nokta binliktir") << "12.50" << 1250.0;
        QTest::newRow("virgül ondalık") << " 12,50 " << 12.5;
        QTest::newRow("tam") << "80" << 80.0;
        QTest::newRow("boş") << "" << -1.0;
        QTest::newRow("harf") << "12a" << -1.0;
        QTest::newRow("eksi") << "-5" << -1.0;
        QTest::newRow("iki virgül") << "1,2,3" << -1.0;
    }
    // The rows use -1 for a refusal, which cannot clash with an accepted price because negative
    // input is refused.
    void fiyatOkuyucu() {
        QFETCH(QString, metin);
        QFETCH(double, beklenen);
        const std::optional<double> d = kyFiyatOku(metin);
        if (beklenen < 0)
            QVERIFY(!d);
        else
            QCOMPARE(d.value_or(-1), beklenen);
    }

    // A typed price shows what it will be saved as; "12.50" (the point read as thousands) asks
    // first and goes only after a yes; a refused one sends nothing.
    void yazilanFiyat_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("gosterilen");
        QTest::addColumn<bool>("soru");
        QTest::addColumn<bool>("evet");
        QTest::addColumn<double>("kaydedilen"); // -1: nothing sent
        QTest::newRow("noktalı, evet") << "12.50"
                                       << "1.250,00 ₺" << true << true << 1250.0;
        // Same text as the row above, but the question is declined: no request goes out and the
        // edit stays.
        QTest::newRow("noktalı, vazgeç") << "12.50"
                                         << "1.250,00 ₺" << true << false << -1.0;
        QTest::newRow("virgüllü") << "12,50"
                                  << "12,50 ₺" << false << true << 12.5;
        QTest::newRow("binlik ve virgül") << "1.250,5"
                                          << "1.250,50 ₺" << false << true << 1250.5;
        // Text that cannot be read is refused without a question, so the yes in this row is never
        // used.
        QTest::newRow("eksi") << "-5"
                              << "“-5” kabul edilmez: bu alana eksi değer yazılamaz." << false << true
                              << -1.0;
        QTest::newRow("iki virgül") << "1,2,3"
                                    << "“1,2,3” okunamadı: ondalık virgülü bir kez yazılır (ör. 1.250,50)."
                                    << false << true << -1.0;
    }
    void yazilanFiyat() {
        QFETCH(QString, metin);
        QFETCH(QString, gosterilen);
        QFETCH(bool, soru);
        QFETCH(bool, evet);
        QFETCH(double, kaydedilen);
        // The preview text is checked on its own, before a controller exists.
        QCOMPARE(kyKaydedilecek(metin), gosterilen);
        Ortam o;
        QVERIFY(bekle(o.d->yukle()));
        o.d->hucreYazildi("aras", 1, metin);
        // This replaces the fixture's starting answer, so the row decides what the one question
        // gets.
        o.onaylar = {evet};
        // The reply holds the price the row expects to be stored. Rows with -1 send nothing; the
        // maximum only keeps their unused table from holding a negative price.
        o.sunucu.zarfYanitla("POST", o.yol("/kargo-yonetim/hucre"), 200, true, {},
                             yazmaYaniti(tablo(std::max(kaydedilen, 0.0))));
        QVERIFY(bekle(o.d->kaydet()));
        QCOMPARE(o.sorulanlar.size(), soru ? 1 : 0);
        // The literal 12.50 fits because the rows that ask are the ones with that text.
        if (soru)
            QVERIFY2(o.sorulanlar.first().contains(QStringLiteral("1 desi: \"12.50\" → 1.250,00 ₺")),
                     qPrintable(o.sorulanlar.first()));
        const int gonderilen = o.sunucu.istekSayisi("POST", o.yol("/kargo-yonetim/hucre"));
        if (kaydedilen < 0) {
            QCOMPARE(gonderilen, 0);
            // Pending edits are found by column code and desi joined with a bar, and keep the text
            // exactly as typed.
            QCOMPARE(o.d->bekleyen("aras|1"), std::optional<QString>(metin));
        } else {
            QCOMPARE(gonderilen, 1);
            QCOMPARE(o.sonGovde("/kargo-yonetim/hucre")["hucreler"][0]["toplam"].get<double>(), kaydedilen);
        }
        // An error is shown when the text was refused; declining the question is the user's choice
        // and shows none.
        QCOMPARE(o.hatalar.size(), kaydedilen < 0 && !soru ? 1 : 0);
    }

    // Columns shown only for "aktif" 1 (number or text), cells written with two decimals, rows
    // the union of the table's and the added ones.
    void tabloOkunur() {
        const KyTablo t = KyTablo::fromJson(tablo());
        QCOMPARE(t.gorunenler().size(), 2);
        QCOMPARE(t.gizliler().size(), 1);
        QCOMPARE(t.gizliler().first().kod, QStringLiteral("gizli"));
        QCOMPARE(kySunucuDegeri(t.hucre("aras", 1)), QStringLiteral("50,00"));
        // Cell text has no thousands mark: 1234.0 becomes 1234,00.
        QCOMPARE(kySunucuDegeri(t.hucre("elle-1", 5)), QStringLiteral("1234,00"));
        // A cell the table does not hold gives an empty text, not a zero price.
        QCOMPARE(kySunucuDegeri(t.hucre("aras", 5)), QString());
        // The table's 1, 2, 5 and the added 5, 7, 3 give one sorted list, with the shared 5 once.
        QCOMPARE(t.satirlar({5, 7, 3}), (QList<int>{1, 2, 3, 5, 7}));
        // "desiler" as a text instead of an array gives no rows and does not fail.
        QVERIFY(KyTablo::fromJson(Json{{"desiler", "1,2"}}).satirlar({}).isEmpty());
    }

    // Typing the server's value back removes the edit; the count follows.
    void bekleyenSayilir() {
        Ortam o;
        QVERIFY(bekle(o.d->yukle()));
        QVERIFY(o.d->yazabilir());
        o.d->hucreYazildi("aras", 1, "55");
        o.d->hucreYazildi("aras", 2, "61");
        QCOMPARE(o.d->kaydetMetni(), QStringLiteral("Kaydet (2)"));
        // The text matches the server's price as the cell shows it, so this edit is dropped and
        // one is left.
        o.d->hucreYazildi("aras", 1, "50,00");
        QCOMPARE(o.d->bekleyenSayisi(), 1);
        o.d->hucreYazildi("aras", 2, "60,00");
        QCOMPARE(o.d->kaydetMetni(), QStringLiteral("Kaydet"));
    }

    // A letter in the second of three cells: nothing is sent, the dialog names its desi.
    void gecersizFiyatHicbirSeyGondermez() {
        Ortam o;
        QVERIFY(bekle(o.d->yukle()));
        o.d->hucreYazildi("aras", 1, "55");
        o.d->hucreYazildi("aras", 2, "6x");
        // Emptying a cell that holds a price is an edit too, so three are pending, and it is not
        // the one complained about.
        o.d->hucreYazildi("elle-1", 5, "");
        QVERIFY(bekle(o.d->kaydet()));
        // The prices are checked before anything is sent, so one bad cell holds back the good ones
        // as well.
        QCOMPARE(o.hatalar, QStringList{QStringLiteral("Geçersiz fiyat / 2 desi: \"6x\"")});
        QCOMPARE(o.sunucu.istekSayisi("POST", o.yol("/kargo-yonetim/hucre")), 0);
        QCOMPARE(o.d->bekleyenSayisi(), 3);
    }

    // A refused save keeps every edit and reads nothing back; a save whose outcome stayed open
    // reads the table back and clears only what it holds at the typed price; a success clears
    // only the cells the reply's table carries at the typed price.
    void basarisizKayitBekleyenleriTutar() {
        Ortam o;
        QVERIFY(bekle(o.d->yukle()));
        o.d->hucreYazildi("aras", 1, "1.250,5");
        o.d->hucreYazildi("aras", 2, "70");
        o.sunucu.zarfYanitla("POST", o.yol("/kargo-yonetim/hucre"), 422, false, "Tablo kilitli");
        QVERIFY(bekle(o.d->kaydet()));
        QCOMPARE(o.hatalar, QStringList{QStringLiteral("İşlem yapılamadı / Tablo kilitli")});
        QCOMPARE(o.d->bekleyenSayisi(), 2);
        // The single read is the one made by the load at the start.
        QCOMPARE(o.sunucu.istekSayisi("GET", o.yol("/kargo-yonetim")), 1);
        const Json govde = o.sonGovde("/kargo-yonetim/hucre");
        // The body carries the number that was read, 1250.5, and not the typed text.
        QCOMPARE(govde["hucreler"][0]["toplam"].get<double>(), 1250.5);
        QCOMPARE(govde["hucreler"][0]["desi"].get<int>(), 1);
        QVERIFY(o.sunucu.sonIstek().baslikVar("X-Istek-Kimligi"));

        // 503: the read-back shows desi 1 stored, desi 2 not.
        o.sunucu.zarfYanitla("POST", o.yol("/kargo-yonetim/hucre"), 503, false, "Bakımda");
        // Desi 1 now stands at 1250.5, equal to the typed 1.250,5, so that edit is cleared; desi 2
        // stands at 60 against a typed 70 and stays.
        Json geri = tablo(1250.5, 60.0);
        geri["yazabilir"] = true;
        o.sunucu.zarfYanitla("GET", o.yol("/kargo-yonetim"), 200, true, {}, geri);
        QVERIFY(bekle(o.d->kaydet()));
        QCOMPARE(o.hatalar.size(), 2);
        // One read from the load and one after the 503.
        QCOMPARE(o.sunucu.istekSayisi("GET", o.yol("/kargo-yonetim")), 2);
        QCOMPARE(o.d->bekleyenSayisi(), 1);
        QCOMPARE(o.d->bekleyen("aras|2"), std::optional<QString>(QStringLiteral("70")));
        QVERIFY(!o.d->mesgul());

        // The server answers desi 2 with its own price: the typed one stays pending.
        o.sunucu.zarfYanitla("POST", o.yol("/kargo-yonetim/hucre"), 200, true, {},
                             yazmaYaniti(tablo(1250.5, 65.0)));
        QVERIFY(bekle(o.d->kaydet()));
        // Only desi 2 was still pending, so one cell is sent and reported.
        QCOMPARE(o.bildirimler.last(), QStringLiteral("1 hücre kaydedildi"));
        QCOMPARE(o.d->bekleyen("aras|2"), std::optional<QString>(QStringLiteral("70")));
        // The table takes over the server's 65 even though the typed 70 is still waiting over it.
        QCOMPARE(kySunucuDegeri(o.d->tablo()->hucre("aras", 2)), QStringLiteral("65,00"));
        // Now the reply carries the typed 70, which is what lets the last edit go.
        o.sunucu.zarfYanitla("POST", o.yol("/kargo-yonetim/hucre"), 200, true, {},
                             yazmaYaniti(tablo(1250.5, 70.0)));
        QVERIFY(bekle(o.d->kaydet()));
        QCOMPARE(o.d->bekleyenSayisi(), 0);
        QCOMPARE(o.d->kaydetMetni(), QStringLiteral("Kaydet"));
    }

    // A reply without "tablo" keeps the table and every edit, and still shows its toast.
    void tablosuzYanit() {
        Ortam o;
        QVERIFY(bekle(o.d->yukle()));
        o.d->hucreYazildi("aras", 1, "55");
        // The write succeeds here and only the site part fails, so the toast reports the saved
        // cell and still bears the error mark.
        o.sunucu.zarfYanitla("POST", o.yol("/kargo-yonetim/hucre"), 200, true, {},
                             Json{{"site", {{"ok", false}, {"mesaj", "Site kapalı"}}}});
        QVERIFY(bekle(o.d->kaydet()));
        QCOMPARE(o.bildirimler,
                 QStringList{QStringLiteral("!1 hücre kaydedildi / Siteye yansıtılamadı: Site kapalı")});
        // With no table in the reply nothing confirms the price, so the edit stays although the
        // toast says saved.
        QCOMPARE(o.d->bekleyenSayisi(), 1);
        QCOMPARE(kySunucuDegeri(o.d->tablo()->hucre("aras", 1)), QStringLiteral("50,00"));
    }

    // Two writes, the first answered last: the newer table stays.
    void tersSiraliYanitlar() {
        Ortam o;
        QVERIFY(bekle(o.d->yukle()));
        // The 400 ms delay makes the first write's reply arrive after the second one's.
        o.sunucu.yanitla("POST", o.yol("/kargo-yonetim/kilit-ac"),
                         Yanit::zarf(200, true, {}, yazmaYaniti(tablo(11.0))).gecikmeli(400));
        o.sunucu.yanitla("POST", o.yol("/kargo-yonetim/sutun-guncelle"),
                         Yanit::zarf(200, true, {}, yazmaYaniti(tablo(22.0))));
        // Both tasks are started before either is waited for; waiting in between would put the
        // replies back in order.
        auto eski = o.d->sutunIslem("aras", "kilit");
        auto yeni = o.d->sutunIslem("aras", "aktif");
        QVERIFY(bekle(std::move(yeni)));
        // One write is still open, so finishing the other must not clear the busy state.
        QVERIFY(o.d->mesgul());
        QVERIFY(bekle(std::move(eski)));
        QVERIFY(!o.d->mesgul());
        // The late reply carries 11 and is older than the 22 already taken over, so its table is
        // dropped, though its toast is still shown.
        QCOMPARE(kySunucuDegeri(o.d->tablo()->hucre("aras", 1)), QStringLiteral("22,00"));
        // The column was active, so the action sends the opposite value, 0.
        QCOMPARE(o.sonGovde("/kargo-yonetim/sutun-guncelle"), (Json{{"sutun", "aras"}, {"aktif", 0}}));
        QCOMPARE(o.bildirimler,
                 (QStringList{QStringLiteral("Sütun gizlendi"), QStringLiteral("Kilitler açıldı")}));
    }

    void desiEkle_data() {
        QTest::addColumn<QString>("cevap");
        QTest::addColumn<QString>("hata");
        QTest::addColumn<QList<int>>("satirlar");
        const QString aralik = QStringLiteral("Desi 1 ile 1000 arasında olmalı.");
        // Spaces around the number are ignored.
        QTest::newRow("yeni") << " 7 " << QString() << QList<int>{1, 2, 5, 7};
        // A desi already in the table is no error and adds no second row.
        QTest::newRow("var olan") << "2" << QString() << QList<int>{1, 2, 5};
        QTest::newRow("sıfır") << "0" << aralik << QList<int>{1, 2, 5};
        QTest::newRow("1001") << "1001" << aralik << QList<int>{1, 2, 5};
        QTest::newRow("harf") << "3a" << aralik << QList<int>{1, 2, 5};
        // A row's desi is a whole number, so a decimal gets the same message as one out of range.
        QTest::newRow("ondalık") << "2,5" << aralik << QList<int>{1, 2, 5};
    }
    void desiEkle() {
        QFETCH(QString, cevap);
        QFETCH(QString, hata);
        QFETCH(QList<int>, satirlar);
        Ortam o;
        QVERIFY(bekle(o.d->yukle()));
        o.cevaplar << cevap;
        QVERIFY(bekle(o.d->desiEkle()));
        QCOMPARE(o.hatalar, hata.isEmpty() ? QStringList() : QStringList{hata});
        QCOMPARE(o.d->satirlar(), satirlar);
        QCOMPARE(o.sunucu.istekSayisi(), 2); // the load's two reads, nothing sent
    }

    // Deleting: a Geliver column has no delete; a hand-made one asks, then goes.
    void sutunSilme() {
        Ortam o;
        QVERIFY(bekle(o.d->yukle()));
        // The reply is scripted up front, so a delete sent by mistake would go through and be seen
        // in the count.
        o.sunucu.zarfYanitla("POST", o.yol("/kargo-yonetim/sutun-sil"), 200, true, {}, yazmaYaniti(tablo()));
        QVERIFY(bekle(o.d->sutunIslem("aras", "sil")));
        QCOMPARE(o.sunucu.istekSayisi("POST", o.yol("/kargo-yonetim/sutun-sil")), 0);
        // The no is used up by the next question; the call after it finds the list empty, which
        // answers yes.
        o.onaylar = {false};
        QVERIFY(bekle(o.d->sutunIslem("elle-1", "sil")));
        QCOMPARE(o.sunucu.istekSayisi("POST", o.yol("/kargo-yonetim/sutun-sil")), 0);
        QVERIFY(bekle(o.d->sutunIslem("elle-1", "sil")));
        QCOMPARE(o.sonGovde("/kargo-yonetim/sutun-sil"), (Json{{"sutun", "elle-1"}}));
        QCOMPARE(o.bildirimler, QStringList{QStringLiteral("Sütun silindi")});
    }

    // A table write whose outcome stayed open (a column added, a row deleted, a pull) reads the
    // table back, so the screen shows what the server holds; a definite refusal does not.
    void belirsizYazmaTabloyuGeriOkur_data() {
        QTest::addColumn<Yanit>("yanit");
        QTest::addColumn<int>("okuma");
        // The number is the count of table reads in all: one from the load, plus one more if the
        // outcome stayed open.
        QTest::newRow("bağlantı koptu") << Yanit::dusur() << 2;
        QTest::newRow("503") << Yanit::zarf(503, false, QStringLiteral("Bakımda")) << 2;
        // The status says success but the body breaks off, so the client cannot tell what was
        // stored and must read again.
        QTest::newRow("okunamayan 200") << Yanit::ham(200, QByteArrayLiteral("{\"success\":tr")) << 2;
        QTest::newRow("422 ret") << Yanit::zarf(422, false, QStringLiteral("Bu ad kullanılıyor")) << 1;
    }
    void belirsizYazmaTabloyuGeriOkur() {
        QFETCH(Yanit, yanit);
        QFETCH(int, okuma);
        Ortam o;
        QVERIFY(bekle(o.d->yukle()));
        // This edit has nothing to do with the new column; the read-back brings 60 for the cell,
        // so the typed 70 must survive it.
        o.d->hucreYazildi("aras", 2, "70");
        o.sunucu.yanitla("POST", o.yol("/kargo-yonetim/sutun-ekle"), QList<Yanit>{yanit});
        o.cevaplar = {QStringLiteral("Sürat")};
        QVERIFY(bekle(o.d->sutunEkle()));
        QCOMPARE(o.sunucu.istekSayisi("POST", o.yol("/kargo-yonetim/sutun-ekle")), 1);
        QCOMPARE(o.hatalar.size(), 1);
        QCOMPARE(o.sunucu.istekSayisi("GET", o.yol("/kargo-yonetim")), okuma);
        // The typed price waits as before.
        QCOMPARE(o.d->bekleyen("aras|2"), std::optional<QString>(QStringLiteral("70")));
        QVERIFY(!o.d->mesgul());
    }

    void deneme() {
        Ortam o;
        // The trial needs no loaded table, so yukle() is not called here.
        QVERIFY(bekle(o.d->dene("0")));
        QVERIFY(bekle(o.d->dene("abc")));
        // "0" can be read but is no valid desi, so only the title is shown; "abc" cannot be read,
        // so the reason follows.
        QCOMPARE(
            o.hatalar,
            (QStringList{QStringLiteral("Geçerli bir desi girin."),
                         QStringLiteral("Geçerli bir desi girin. / “abc” okunamadı: yalnız rakam, "
                                        "binlik için nokta, ondalık için virgül yazın (ör. 1.250,50).")}));
        o.sunucu.zarfYanitla(
            "POST", o.yol("/kargo-yonetim/dene"), 200, true, {},
            Json{{"sonuclar", {{{"ad", "Aras"}, {"tutar", "80.5"}}}}, {"tasimayan", {"MNG"}}});
        // Spaces are dropped and the comma is the decimal mark. A fraction is accepted here,
        // unlike when a row is added.
        QVERIFY(bekle(o.d->dene(" 2,5 ")));
        QCOMPARE(o.sonGovde("/kargo-yonetim/dene"), (Json{{"desi", 2.5}}));
        QVERIFY(o.d->denemeSonucu().has_value());
        o.sunucu.zarfYanitla("POST", o.yol("/kargo-yonetim/dene"), 422, false, "Desi çok büyük");
        QVERIFY(bekle(o.d->dene("9000")));
        QCOMPARE(o.hatalar.last(), QStringLiteral("Hesaplanamadı / Desi çok büyük"));
    }

    // The export saves the bytes at the chosen place; a failure names its own title.
    void disaAktarma() {
        Ortam o;
        QTemporaryDir klasor;
        o.kayitYeri = klasor.filePath("t.csv");
        // The export is answered as plain CSV bytes and not in the usual JSON envelope.
        o.sunucu.yanitla("GET", o.yol("/kargo-yonetim/disa-aktar"), 200,
                         QByteArray("Desi;Aras\r\n1;50,00\r\n"), {{"Content-Type", "text/csv"}});
        QVERIFY(bekle(o.d->disaAktar()));
        QFile f(*o.kayitYeri);
        // The file is opened without text mode, so the line ends are compared as they were
        // written.
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("Desi;Aras\r\n1;50,00\r\n"));
        QCOMPARE(o.bildirimler, QStringList{QStringLiteral("Tablo kaydedildi / ") + *o.kayitYeri});
        // Here the refusal is a bare JSON object, and its "message" must still reach the dialog.
        o.sunucu.jsonYanitla("GET", o.yol("/kargo-yonetim/disa-aktar"), 403,
                             Json{{"message", "Yetkiniz yok"}});
        QVERIFY(bekle(o.d->disaAktar()));
        QCOMPARE(o.hatalar, QStringList{QStringLiteral("Dışa aktarılamadı / Yetkiniz yok")});
        QVERIFY(!o.d->mesgul());
    }

    void iceAktarmaBekleyenleRed() {
        Ortam o;
        QVERIFY(bekle(o.d->yukle()));
        o.d->hucreYazildi("aras", 1, "55");
        // The refusal comes from the pending price alone; no import reply is scripted.
        QVERIFY(bekle(o.d->iceAktar()));
        QCOMPARE(o.hatalar, QStringList{QStringLiteral(
                                "Kaydedilmemiş değişiklik var / İçe aktarmadan önce hücreleri kaydedin.")});
    }

    // A failed first load shows its text; a later failure keeps the table.
    void yuklemeHatasi() {
        Ortam o;
        // This takes the place of the good reply scripted by the fixture, so the very first load
        // fails.
        o.sunucu.zarfYanitla("GET", o.yol("/kargo-yonetim"), 500, false, "x");
        QVERIFY(bekle(o.d->yukle()));
        QVERIFY(!o.d->tablo());
        QVERIFY(!o.d->yuklemeHatasi().isEmpty());
        QVERIFY(!o.d->yukleniyor());
        Json t = tablo();
        t["yazabilir"] = false;
        // The table now loads but without the write right, so it must be shown and yet not be
        // editable.
        o.sunucu.zarfYanitla("GET", o.yol("/kargo-yonetim"), 200, true, {}, t);
        QVERIFY(bekle(o.d->yukle()));
        QVERIFY(o.d->tablo());
        QVERIFY(!o.d->yazabilir());
        // A load that succeeds clears the error text of the failed one.
        QVERIFY(o.d->yuklemeHatasi().isEmpty());
        // Only the site read fails this time; the table must not depend on it.
        o.sunucu.zarfYanitla("GET", o.yol("/kargo-yonetim/site"), 500, false, "x");
        QVERIFY(bekle(o.d->yukle()));
        QVERIFY(o.d->tablo());
    }
};

} // namespace tst_kargo_yonetim_denetleyici

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_kargo_yonetim_denetleyici::TstKargoYonetimDenetleyici)
#include "tst_kargo_yonetim_denetleyici.moc"
