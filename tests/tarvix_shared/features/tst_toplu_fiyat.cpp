// Bulk prices: the records from loose data, the profit calculations, the reading of typed prices,
// and the server access against a scripted server.
#include "app/tarvix_shared/core/api/api_hatasi.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/json.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/fiyat_yonetimi/toplu_fiyat_hesap.h"
#include "app/tarvix_shared/features/fiyat_yonetimi/toplu_fiyat_repository.h"
#include "platform/bellek_korumali_depo.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/meta_tipleri.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

using OptD = std::optional<double>;
// The macro specialises a template that lives in the global namespace, so it has to stand outside
// the namespaces below. The type must be registered before addColumn and QFETCH can carry it
// through the fiyatDagilimi table.
Q_DECLARE_METATYPE(tarvix::MevcutFiyatOzeti)

namespace tst_toplu_fiyat {

namespace {

// Malformed text throws out of parse, so a typing slip in a test's literal shows up as an
// unexpected exception and not as a failed comparison.
Json js(const char *metin) {
    return Json::parse(metin);
}

// The smallest setup the repository needs: an in-memory store and an HTTP client aimed at the
// given base address. No repository is put in by hand; repo() asks the container, which has to
// build it from what was registered. The returned reference belongs to the container, so it is
// valid only while the Ortam lives.
struct Ortam {
    Kapsayici kapsayici;
    explicit Ortam(const QUrl &taban) {
        kapsayici.koy<KorumaliDepo>(std::make_unique<BellekKorumaliDepo>());
        kapsayici.koy(std::make_unique<HttpClient>(kapsayici, taban));
    }
    TopluFiyatRepository &repo() { return kapsayici.al<TopluFiyatRepository>(); }
};

// Turns an awaited call into a plain value. The wrappers below fill deger on success or hata on an
// ApiException, not both, so a test can look at a failure after the coroutine has ended. Any other
// exception type passes through them.
template <typename T> struct Sonuc {
    std::optional<T> deger;
    std::optional<ApiException> hata;
};

// The texts are taken by value because a coroutine keeps its parameters in its own frame across
// co_await; a reference to a caller's temporary could dangle by then. The repository is a bare
// pointer, so the caller keeps it alive until the task is done.
QCoro::Task<Sonuc<FiyatListe>> listeAl(TopluFiyatRepository *repo, QString filtre, QString arama, int sayfa) {
    Sonuc<FiyatListe> s;
    try {
        s.deger = co_await repo->liste(filtre, arama, sayfa);
    } catch (const ApiException &h) {
        s.hata = h;
    }
    co_return s;
}

// A FiyatKalemi is written price first, then product id, as topluGonderim shows. The set web names
// the product ids whose price also goes to the web store, and kimlik ends up in the
// X-Istek-Kimligi header.
QCoro::Task<Sonuc<TopluSonuc>> gonder(TopluFiyatRepository *repo, QList<FiyatKalemi> kalemler,
                                      QSet<qint64> web, QString kimlik) {
    Sonuc<TopluSonuc> s;
    try {
        s.deger = co_await repo->gonder(kalemler, web, kimlik);
    } catch (const ApiException &h) {
        s.hata = h;
    }
    co_return s;
}

// An empty komisyon or kargo means that this setting is not part of the request. The request id is
// fixed to k-1 so that ayarGovdesi can look for it in the header.
QCoro::Task<Sonuc<bool>> ayar(TopluFiyatRepository *repo, QString kod, OptD komisyon, OptD kargo) {
    Sonuc<bool> s;
    try {
        co_await repo->ayarKaydet(kod, komisyon, kargo, QStringLiteral("k-1"));
        // The save gives nothing back, so true merely marks that it finished without throwing.
        s.deger = true;
    } catch (const ApiException &h) {
        s.hata = h;
    }
    co_return s;
}

// With zorla set the request carries zorla=1; without it the query stays empty.
QCoro::Task<Sonuc<FiyatTazelemeSonucu>> tazele(TopluFiyatRepository *repo, bool zorla) {
    Sonuc<FiyatTazelemeSonucu> s;
    try {
        s.deger = co_await repo->webTazele(zorla);
    } catch (const ApiException &h) {
        s.hata = h;
    }
    co_return s;
}

// Trendyol, Hepsiburada, n11 and the web store, in that order.
QList<FiyatSutun> sutunlar() {
    // The order matters to the tests: fiyatDagilimi fills columns 0 to 2 by index, and mid(0, 3)
    // is used to cut off the web column.
    return {FiyatSutun{.kod = "trendyol", .label = "Trendyol"},
            FiyatSutun{.kod = "hepsiburada", .label = "Hepsiburada"},
            FiyatSutun{.kod = "n11", .label = "n11"},
            FiyatSutun{.kod = "website", .label = "Web", .web = true}};
}

// With the defaults neither commission nor shipping takes part in the profit. An empty fiyat still
// gives a cell that exists but has no price, which is different from a product with no cell for
// that channel.
FiyatHucre hucre(OptD fiyat, double komisyon = 0, double kargo = 0, OptD minFiyat = std::nullopt) {
    return FiyatHucre{.fiyat = fiyat, .minFiyat = minFiyat, .komisyon = komisyon, .kargo = kargo};
}

} // namespace

// Qt Test runs the private slots as tests: a slot named X_data fills a table first, then X runs
// once for each row and reads it with QFETCH. The record and calculation tests work on values in
// memory; the server access tests build a scripted server and an Ortam per run, so no request or
// stored value passes from one row to the next.
class TstTopluFiyat : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // ---- records ----

    void liste_varsayilanlari() {
        // One deliberately untidy answer shows what survives loose data: wrong types and missing
        // fields fall back to defaults instead of throwing, since one bad field must not cost the
        // user the whole list.
        const FiyatListe l =
            FiyatListe::fromJson(js(R"({"items":[{"id":"7"}, 3, "x"],"sutunlar":[{"kod":"n11"},
            {"kod":"website"},{"label":"Özel","kod":"ozel","web":true},{}],"ozet":5,"kuyruk":{"bekleyen":2,
            "islemde":"1","hatali":1.9},"kar_gizli":"true","web":[]})"));
        QCOMPARE(l.sayfa, 1);
        QCOMPARE(l.sayfaBoyutu, 20);
        // The entries 3 and "x" are no objects and are dropped, while the id given as text, "7",
        // is read as a number.
        QCOMPARE(l.items.size(), 1);
        QCOMPARE(l.items.at(0).id, 7);
        QCOMPARE(l.sutunlar.size(), 4);
        // A column without a label shows its code. The empty object at index 3 has neither, so its
        // label stays empty, yet the column itself is kept.
        QCOMPARE(l.sutunlar.at(0).label, QStringLiteral("n11"));
        QVERIFY(!l.sutunlar.at(0).web);
        // The code website makes a column a web column even without the flag; the next column gets
        // there through its flag alone, under another code.
        QVERIFY(l.sutunlar.at(1).web);
        QVERIFY(l.sutunlar.at(2).web);
        QCOMPARE(l.sutunlar.at(3).label, QString());
        QCOMPARE(l.ozet, FiyatOzet{});
        // The counters go through the lenient integer reading: the text "1" becomes 1 and 1.9 is
        // cut to 1.
        QCOMPARE(l.kuyruk, (FiyatKuyruk{.bekleyen = 2, .islemde = 1, .hatali = 1}));
        // The text "true" is not the boolean true, so it does not hide the profit.
        QVERIFY(!l.karGizli);
        QVERIFY(!l.web);
        // The state object web is missing here, because an array is not accepted for it, but
        // webVar still holds: the web columns suffice. The next list has only n11 and no state, so
        // there it is false.
        QVERIFY(l.webVar());
        QVERIFY(!FiyatListe::fromJson(js(R"({"sutunlar":[{"kod":"n11"}]})")).webVar());
    }

    void ondalikOkuyucu_data() {
        QTest::addColumn<QByteArray>("deger");
        // belki is the reading for a field that may be missing, kesin the one for a plain number.
        // They differ where nothing can be read: the first stays empty, so an unknown price is not
        // taken for a price of 0, and the second becomes 0.
        QTest::addColumn<OptD>("belki");
        QTest::addColumn<double>("kesin");
        QTest::newRow("sayı") << QByteArray("12.5") << OptD(12.5) << 12.5;
        QTest::newRow("tam sayı") << QByteArray("3") << OptD(3) << 3.0;
        QTest::newRow("virgüllü metin") << QByteArray("\"1234,5\"") << OptD(1234.5) << 1234.5;
        QTest::newRow("noktalı metin") << QByteArray("\"7.25\"") << OptD(7.25) << 7.25;
        QTest::newRow("sayı olmayan metin") << QByteArray("\"yok\"") << OptD() << 0.0;
        // Number parsers commonly accept "nan" as a double. Let through, it would spread into
        // every sum and compare unequal even to itself, so it counts as unreadable.
        QTest::newRow("nan metni") << QByteArray("\"nan\"") << OptD() << 0.0;
        QTest::newRow("null") << QByteArray("null") << OptD() << 0.0;
        QTest::newRow("doğru/yanlış") << QByteArray("true") << OptD() << 0.0;
        QTest::newRow("liste") << QByteArray("[1]") << OptD() << 0.0;
    }

    void ondalikOkuyucu() {
        QFETCH(QByteArray, deger);
        QFETCH(OptD, belki);
        QFETCH(double, kesin);
        // The same raw value is put into an optional field and a plain one, so each row covers
        // both readings at once.
        const Json j =
            Json{{"fiyat", Json::parse(deger.toStdString())}, {"komisyon", Json::parse(deger.toStdString())}};
        const FiyatHucre h = FiyatHucre::fromJson(j);
        QCOMPARE(h.fiyat, belki);
        QCOMPARE(h.komisyon, kesin);
    }

    void tamOkuyucu_data() {
        QTest::addColumn<QByteArray>("deger");
        QTest::addColumn<qint64>("sonuc");
        QTest::newRow("tam") << QByteArray("42") << qint64(42);
        // Cutting goes towards zero: -3.9 gives -3, where rounding down would give -4.
        QTest::newRow("kesirli kesilir") << QByteArray("-3.9") << qint64(-3);
        QTest::newRow("metin") << QByteArray("\" 17 \"") << qint64(17);
        // Text has to be a whole number to be read. "12.5" gives 0, although a fractional JSON
        // number is merely cut.
        QTest::newRow("kesirli metin") << QByteArray("\"12.5\"") << qint64(0);
        // 1e30 does not fit into 64 bits, and converting such a double directly is undefined
        // behaviour in C++, so the expected result is the largest qint64.
        QTest::newRow("çok büyük") << QByteArray("1e30") << std::numeric_limits<qint64>::max();
        QTest::newRow("nesne") << QByteArray("{}") << qint64(0);
    }

    void tamOkuyucu() {
        QFETCH(QByteArray, deger);
        QFETCH(qint64, sonuc);
        QCOMPARE(fiyat_oku::tam(Json::parse(deger.toStdString())), sonuc);
    }

    void urunVeHucre() {
        // Covers a product with one full cell, one that is not an object and one with a broken
        // pending entry. Prices arrive as text with a decimal comma, and an empty picture address
        // counts as none.
        const FiyatUrun u =
            FiyatUrun::fromJson(js(R"({"id":5,"ad":"Çay","gorsel_url":"","maliyet":"10,5","kdv":20,
            "hucreler":{"trendyol":{"fiyat":"100,00","bekleyen":{"new_price":"90","status":"error"},
            "site_durum":"pasif","ornek":"4"},"n11":"yok","website":{"bekleyen":"x"}}})"));
        QCOMPARE(u.id, 5);
        QVERIFY(!u.gorselUrl);
        QCOMPARE(u.maliyet, 10.5);
        // The n11 value is a text and gives no cell. The website cell stays although its bekleyen
        // is unusable; only that part is left empty.
        QCOMPARE(u.hucreler.size(), 2);
        const FiyatHucre *t = u.hucre("trendyol");
        QVERIFY(t);
        QCOMPARE(t->fiyat, OptD(100));
        QVERIFY(t->bekleyen);
        QCOMPARE(t->bekleyen->newPrice, 90.0);
        QVERIFY(t->bekleyen->hatali());
        QCOMPARE(t->ornek, 4);
        QVERIFY(!u.hucre("website")->bekleyen);
        QVERIFY(!FiyatBekleyen::fromJson(js(R"({"status":"pending"})")).hatali());
    }

    void webDurumu_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QDateTime>("zaman"); // invalid: never read
        // A QDateTime built without a time zone is in local time, so the first two rows say that a
        // server time without a zone is read as the local clock. The row ending in Z is compared
        // with a UTC time instead.
        const QDateTime yerel(QDate(2026, 3, 3), QTime(14, 5, 9));
        QTest::newRow("boşluklu") << QByteArray(R"({"tazeleme":"2026-03-03 14:05:09"})") << yerel;
        QTest::newRow("T ile") << QByteArray(R"({"tazeleme":"2026-03-03T14:05:09"})") << yerel;
        QTest::newRow("bölgeli") << QByteArray(R"({"tazeleme":"2026-03-03T11:05:09Z"})")
                                 << QDateTime(QDate(2026, 3, 3), QTime(11, 5, 9), Qt::UTC);
        QTest::newRow("boş") << QByteArray(R"({"tazeleme":""})") << QDateTime();
        QTest::newRow("yok") << QByteArray(R"({"aktif":true})") << QDateTime();
        QTest::newRow("bozuk") << QByteArray(R"({"tazeleme":"dün"})") << QDateTime();
    }

    void webDurumu() {
        QFETCH(QByteArray, json);
        QFETCH(QDateTime, zaman);
        const FiyatWebDurum w = FiyatWebDurum::fromJson(Json::parse(json.toStdString()));
        // An empty, missing or unreadable time has to give no value at all, not an invalid
        // QDateTime inside the optional.
        QCOMPARE(w.tazeleme.has_value(), zaman.isValid());
        if (zaman.isValid())
            QCOMPARE(*w.tazeleme, zaman);
    }

    void topluSonucu() {
        // There is no total atlanan in this answer, so it is added up from the products: 1 plus
        // the text "2" gives 3. In the error list the bare "x" is dropped, and an error without a
        // code keeps an empty one.
        const TopluSonuc s = TopluSonuc::fromJson(js(R"({"kuyruga_alinan":3,"sonuclar":[{"urun_id":1,
            "gonderilen":2,"atlanan":1,"hatalar":[{"kod":"n11","mesaj":"Reddedildi"},"x",{"mesaj":"Genel"}]},
            {"urun_id":2,"atlanan":"2"}]})"));
        QCOMPARE(s.kuyrugaAlinan, 3);
        QCOMPARE(s.atlanan, 3);
        QCOMPARE(s.sonuclar.size(), 2);
        QCOMPARE(s.sonuclar.at(0).hatalar,
                 (QList<std::pair<QString, QString>>{{"n11", "Reddedildi"}, {"", "Genel"}}));
        // A total that is present wins even when it is 0, though the products add up to 4. A null
        // total counts as missing, and then the sum of 4 is used.
        QCOMPARE(TopluSonuc::fromJson(js(R"({"atlanan":0,"sonuclar":[{"atlanan":4}]})")).atlanan, 0);
        QCOMPARE(TopluSonuc::fromJson(js(R"({"atlanan":null,"sonuclar":[{"atlanan":4}]})")).atlanan, 4);

        // The second argument is the message of the envelope around the data. It fills in only
        // when the data has no mesaj of its own.
        QCOMPARE(FiyatTazelemeSonucu::fromJson(js(R"({"ok":true})"), "Zarftan").mesaj,
                 QStringLiteral("Zarftan"));
        QCOMPARE(FiyatTazelemeSonucu::fromJson(js(R"({"mesaj":"Kendi"})"), "Zarftan").mesaj,
                 QStringLiteral("Kendi"));
    }

    // ---- calculations ----

    void karHesabi_data() {
        QTest::addColumn<double>("fiyat");
        QTest::addColumn<double>("kargo");
        QTest::addColumn<double>("kdv");
        QTest::addColumn<double>("komisyon");
        QTest::addColumn<double>("maliyet");
        QTest::addColumn<double>("kar");
        QTest::addColumn<double>("marj");
        QTest::addColumn<bool>("dusuk");
        // The figures work out as (100 − 50) / 1.2 − 10 − 5 = 26.67: VAT falls on the difference
        // between price and cost, while commission and shipping come off in full. The margin is
        // that profit as a share of the price, to one decimal.
        QTest::newRow("örnek") << 100.0 << 5.0 << 20.0 << 10.0 << 50.0 << 26.67 << 26.7 << false;
        // With a price of 0 the margin has nothing to be divided by; it is expected to be 0 and
        // not NaN. A profit of exactly 0 counts as low.
        QTest::newRow("sıfır fiyat") << 0.0 << 0.0 << 20.0 << 10.0 << 0.0 << 0.0 << 0.0 << true;
        // A loss is not a low profit: at −10 dusuk is false, so the two states do not overlap.
        QTest::newRow("zarar") << 100.0 << 20.0 << 0.0 << 10.0 << 80.0 << -10.0 << -10.0 << false;
        // 100 − 0.001 − 100 is slightly below zero and rounds to 0. It then counts as a low
        // profit, not as a loss.
        QTest::newRow("eksi sıfır") << 100.0 << 0.001 << 0.0 << 0.0 << 100.0 << 0.0 << 0.0 << true;
        QTest::newRow("düşük kâr") << 100.0 << 0.0 << 0.0 << 0.0 << 96.0 << 4.0 << 4.0 << true;
        // 0.125 and its margin 0.125 % are exact in binary: halves go away from zero.
        QTest::newRow("yarım yukarı") << 100.0 << 0.0 << 0.0 << 0.0 << 99.875 << 0.13 << 0.1 << true;
        QTest::newRow("yarım aşağı") << 100.0 << 0.0 << 0.0 << 0.0 << 100.125 << -0.13 << -0.1 << false;
    }

    void karHesabi() {
        QFETCH(double, fiyat);
        QFETCH(double, kargo);
        QFETCH(double, kdv);
        QFETCH(double, komisyon);
        QFETCH(double, maliyet);
        QFETCH(double, kar);
        QFETCH(double, marj);
        QFETCH(bool, dusuk);
        const KarSonuc s = karHesapla(fiyat, kargo, kdv, komisyon, maliyet);
        QCOMPARE(s.kar, kar);
        QCOMPARE(s.marj, marj);
        // Negative zero equals zero in QCOMPARE, so the comparisons above would not notice it. The
        // sign bit is tested separately, since a printed "-0,00" would look like a loss.
        QVERIFY(!std::signbit(s.kar) || s.kar != 0);
        QVERIFY(!std::signbit(s.marj) || s.marj != 0);
        QCOMPARE(s.dusuk(), dusuk);
    }

    void onizlemeler() {
        // Hepsiburada gets no cell, so the previews also show that a column without a cell is
        // skipped.
        FiyatUrun u{.id = 1, .maliyet = 50, .kdv = 20};
        u.hucreler["trendyol"] = hucre(120, 10, 5);
        u.hucreler["trendyol"].musteriFiyat = 90; // campaign: 3/4 of the price
        u.hucreler["n11"] = hucre(100, 10, 5);
        u.hucreler["n11"].musteriFiyat = 100; // equal: no campaign
        u.hucreler["n11"].kar = 12.5;
        u.hucreler["website"] = hucre(99);

        // Without a new price the server's figures stand; the web column only with the flag.
        QList<PazaryeriOnizleme> o = onizle(u, sutunlar(), false, std::nullopt);
        QCOMPARE(o.size(), 2);
        QCOMPARE(o.at(0).sutun.kod, QStringLiteral("trendyol"));
        QCOMPARE(o.at(0).fiyat, OptD(120));
        QVERIFY(!o.at(0).kar);
        QCOMPARE(o.at(0).musteriOder(), OptD(90));
        // The server sent a profit of 12.5 and no margin, so the margin stays 0 and is not worked
        // out from the price.
        QCOMPARE(o.at(1).kar, (KarSonuc{.kar = 12.5, .marj = 0}));
        QVERIFY(!o.at(1).musteriOder());
        QCOMPARE(onizle(u, sutunlar(), false, 0.0).at(0).fiyat, OptD(120)); // 0 is no new price

        // A new price: the profit of what the customer pays during the campaign.
        o = onizle(u, sutunlar(), true, 100.0);
        QCOMPARE(o.size(), 3);
        // The campaign ratio is carried over to the new price: 100 × 90 / 120 = 75, and the profit
        // is taken from 75. n11 has no campaign and is reckoned with the full 100.
        QCOMPARE(o.at(0).kar, karHesapla(75, 5, 20, 10, 50));
        QCOMPARE(o.at(1).kar, karHesapla(100, 5, 20, 10, 50));
        QCOMPARE(o.at(2).sutun.kod, QStringLiteral("website"));

        // Without cost nothing can be told: no loss, no low profit.
        u.maliyet = 0;
        // A price of 1 would not even cover the shipping of 5 on the two marketplaces, so if any
        // figure were worked out, it would be a loss and this loop would see it.
        for (const PazaryeriOnizleme &p : onizle(u, sutunlar(), true, 1.0))
            QVERIFY(!p.kar && !p.zarar());
    }

    void enAzFiyat_data() {
        QTest::addColumn<double>("maliyet");
        QTest::addColumn<OptD>("minTrendyol");
        QTest::addColumn<OptD>("minWeb");
        QTest::addColumn<bool>("web");
        QTest::addColumn<OptD>("sonuc");
        // Net at P with no VAT, no commission, shipping 5 and cost 50: P − 55.
        QTest::newRow("sınır yok") << 50.0 << OptD() << OptD(10) << false << OptD();
        QTest::newRow("sınır zararsız") << 50.0 << OptD(60) << OptD() << false << OptD(60);
        // Rounding goes up to the next kuruş, since rounding 55.001 down to 55.00 would fall below
        // the limit.
        QTest::newRow("yukarı yuvarlanır") << 50.0 << OptD(55.001) << OptD() << false << OptD(55.01);
        // 55.1 has no exact binary form; a bare ceiling of its hundredfold can land one kuruş too
        // high, at 55.11.
        QTest::newRow("ikili kesir yuvarlanmaz") << 50.0 << OptD(55.1) << OptD() << false << OptD(55.1);
        // At 54.9 the net is −0.1, so the price is raised until the loss is gone, at 55 where the
        // net is exactly 0.
        QTest::newRow("zarardan çıkılır") << 50.0 << OptD(54.9) << OptD() << false << OptD(55);
        // The search gives up after fifty steps of 0.01: 50 + 0.50 = 50.5 is the result, although
        // the net there is still −4.5. Callers cannot take the returned price as free of loss.
        QTest::newRow("elli denemede biter") << 50.0 << OptD(50) << OptD() << false << OptD(50.5);
        // The highest of the limits in play wins, because the one price has to satisfy them all:
        // 70 over 60.
        QTest::newRow("web bayrağıyla web sınırı") << 50.0 << OptD(60) << OptD(70) << true << OptD(70);
        QTest::newRow("web bayrağı yokken web sınırı yok")
            << 50.0 << OptD(60) << OptD(70) << false << OptD(60);
        QTest::newRow("maliyetsiz") << 0.0 << OptD(12.341) << OptD() << false << OptD(12.35);
    }

    void enAzFiyat() {
        QFETCH(double, maliyet);
        QFETCH(OptD, minTrendyol);
        QFETCH(OptD, minWeb);
        QFETCH(bool, web);
        QFETCH(OptD, sonuc);
        FiyatUrun u{.maliyet = maliyet};
        u.hucreler["trendyol"] = hucre(100, 0, 5, minTrendyol);
        u.hucreler["website"] = hucre(100, 0, 5, minWeb);
        const OptD bulunan = ortakEnAzFiyat(u, sutunlar(), web);
        QCOMPARE(bulunan.has_value(), sonuc.has_value());
        // Prices reached by adding 0.01 repeatedly may differ from the literal in the last binary
        // digits, so both sides are compared as text with four decimals.
        if (sonuc)
            QCOMPARE(QString::number(*bulunan, 'f', 4), QString::number(*sonuc, 'f', 4));
    }

    void fiyatDagilimi_data() {
        QTest::addColumn<QList<OptD>>("fiyatlar"); // trendyol, hepsiburada, n11; web 1 always
        QTest::addColumn<MevcutFiyatOzeti>("ozet");
        QTest::addColumn<QString>("cumle"); // empty: none
        QTest::newRow("hiç fiyat yok")
            << QList<OptD>{OptD(), OptD(), OptD()} << MevcutFiyatOzeti{.fiyatsiz = 3} << QString();
        QTest::newRow("tek fiyat, diğerleri yok")
            << QList<OptD>{OptD(10), OptD(), OptD()}
            << MevcutFiyatOzeti{.enAz = 10, .enCok = 10, .farkli = 1, .fiyatli = 1, .fiyatsiz = 2}
            << QString();
        // Prices count as different by what is printed: 99.999 and 100.001 both read 100,00, so
        // farkli is 1 and no sentence is made. The lowest and highest keep their unrounded values.
        QTest::newRow("aynı basılan fiyatlar")
            << QList<OptD>{OptD(99.999), OptD(100.001), OptD()}
            << MevcutFiyatOzeti{.enAz = 99.999, .enCok = 100.001, .farkli = 1, .fiyatli = 2, .fiyatsiz = 1}
            << QString();
        // Channels with the same price share one part of the sentence, even when another column
        // lies between them, as Trendyol and n11 do here.
        QTest::newRow("iki fiyat")
            << QList<OptD>{OptD(100), OptD(1250.5), OptD(100)}
            << MevcutFiyatOzeti{.enAz = 100, .enCok = 1250.5, .farkli = 2, .fiyatli = 3}
            << QStringLiteral("Bak, Trendyol ve n11'de 100,00 ₺; Hepsiburada'da 1.250,50 ₺ girmişsin.");
        // The groups follow the order of the columns, not of the prices: 90 comes before 80.
        // Channels without a price are named at the end.
        QTest::newRow("fiyatsız kanal da söylenir")
            << QList<OptD>{OptD(), OptD(90), OptD(80)}
            << MevcutFiyatOzeti{.enAz = 80, .enCok = 90, .farkli = 2, .fiyatli = 2, .fiyatsiz = 1}
            << QStringLiteral(
                   "Bak, Hepsiburada'da 90,00 ₺; n11'de 80,00 ₺ girmişsin. Trendyol'da fiyat yok.");
    }

    void fiyatDagilimi() {
        QFETCH(QList<OptD>, fiyatlar);
        QFETCH(MevcutFiyatOzeti, ozet);
        QFETCH(QString, cumle);
        FiyatUrun u;
        const QList<FiyatSutun> s = sutunlar();
        for (int i = 0; i < 3; ++i)
            u.hucreler[s.at(i).kod] = hucre(fiyatlar.at(i));
        // This web price is lower than all the others and would change enAz and the counts if the
        // web store took part. The expected summaries leave it out.
        u.hucreler["website"] = hucre(1);
        QCOMPARE(mevcutOzet(u, s), ozet);
        QCOMPARE(farkliFiyatCumlesi(u, s).value_or(QString()), cumle);
    }

    void adlar_data() {
        QTest::addColumn<QStringList>("kodlar");
        QTest::addColumn<QString>("metin");
        QTest::newRow("boş") << QStringList{} << QString();
        QTest::newRow("tek") << QStringList{"n11"} << QStringLiteral("n11'de");
        // Only the last name takes the suffix, and which one it takes goes by the column's code.
        QTest::newRow("iki") << QStringList{"trendyol", "pttavm"} << QStringLiteral("Trendyol ve PTT AVM'de");
        // The web store is worded "web sitesinde" inside a sentence, and its label "Web Sitesi" is
        // not used.
        QTest::newRow("üç") << QStringList{"hepsiburada", "pazarama", "website"}
                            << QStringLiteral("Hepsiburada, Pazarama ve web sitesinde");
        // A code without a suffix of its own gets the label followed by 'da.
        QTest::newRow("bilinmeyen") << QStringList{"trendruum", "ciceksepeti"}
                                    << QStringLiteral("Trendruum ve Ciceksepeti'da");
    }

    void adlar() {
        QFETCH(QStringList, kodlar);
        QFETCH(QString, metin);
        static const QMap<QString, QString> adlar{{"n11", "n11"},
                                                  {"trendyol", "Trendyol"},
                                                  {"pttavm", "PTT AVM"},
                                                  {"hepsiburada", "Hepsiburada"},
                                                  {"pazarama", "Pazarama"},
                                                  {"website", "Web Sitesi"},
                                                  {"trendruum", "Trendruum"},
                                                  {"ciceksepeti", "Ciceksepeti"}};
        QList<FiyatSutun> s;
        for (const QString &k : kodlar)
            s.append(FiyatSutun{.kod = k, .label = adlar.value(k)});
        QCOMPARE(adlarDa(s), metin);
    }

    void webHucresiIlkWebSutunu() {
        QList<FiyatSutun> s = sutunlar();
        s.append(FiyatSutun{.kod = "site2", .label = "İkinci site", .web = true});
        FiyatUrun u;
        u.hucreler["site2"] = hucre(5);
        // The first web column decides. website comes before site2 and has no cell yet, so the
        // answer is none, although site2 has a price; the search does not move on to it.
        QVERIFY(!webHucresi(u, s));
        u.hucreler["website"] = hucre(7);
        QCOMPARE(webHucresi(u, s)->fiyat, OptD(7));
        QVERIFY(!webHucresi(u, s.mid(0, 3)));
    }

    void tlYazimi() {
        QCOMPARE(tl(1234.5), QStringLiteral("1.234,50 ₺"));
        // The sign stands before the digits, and zero below is written out with both decimals
        // rather than left blank.
        QCOMPARE(tl(-5), QStringLiteral("-5,00 ₺"));
        QCOMPARE(tl(0), QStringLiteral("0,00 ₺"));
    }

    // ---- server access ----

    void listeSorgusu_data() {
        QTest::addColumn<QString>("filtre");
        QTest::addColumn<QString>("arama");
        QTest::addColumn<int>("sayfa");
        QTest::addColumn<QStringList>("sorgu"); // name=value in order, values decoded
        QTest::newRow("yalın") << QString() << QString() << 1 << QStringList{"sayfa=1", "adet=20", "web=1"};
        // A search of spaces alone is empty once trimmed, and then q is left out instead of being
        // sent blank.
        QTest::newRow("boşluk araması")
            << QString() << QStringLiteral("   ") << 2 << QStringList{"sayfa=2", "adet=20", "web=1"};
        // The ampersand would split the query in two if it were sent bare, so this row also proves
        // that the search text is encoded. q comes first and filtre appears only when one is set.
        QTest::newRow("hepsi") << QStringLiteral("zarar") << QStringLiteral("  çay & kahve ") << 3
                               << QStringList{"q=çay & kahve", "sayfa=3", "adet=20", "filtre=zarar", "web=1"};
    }

    void listeSorgusu() {
        QFETCH(QString, filtre);
        QFETCH(QString, arama);
        QFETCH(int, sayfa);
        QFETCH(QStringList, sorgu);
        BetikliSunucu sunucu;
        sunucu.zarfYanitla("GET", "/api/mobile/fiyat-yonetimi/liste", 200, true, "",
                           {{"items", {{{"id", 9}}}}, {"toplam", 41}, {"sayfa", sayfa}});
        // The server has to exist first, as its address goes into the client. Being declared
        // later, the Ortam is also destroyed first, so the client is gone before the server.
        Ortam o(sunucu.url(QStringLiteral("/api/mobile")));
        const auto s = bekle(listeAl(&o.repo(), filtre, arama, sayfa));
        // The message argument may be evaluated even when the condition holds, and then hata is
        // empty; hence the test before it is dereferenced.
        QVERIFY2(!s.hata, s.hata ? qPrintable(s.hata->message()) : "");
        QCOMPARE(s.deger->toplam, 41);
        QCOMPARE(s.deger->items.at(0).id, 9);
        QStringList gelen;
        for (const auto &[ad, deger] : sunucu.sonIstek().sorgu.queryItems(QUrl::FullyDecoded))
            gelen.append(ad + QLatin1Char('=') + deger);
        QCOMPARE(gelen, sorgu);
    }

    void hatalar_data() {
        QTest::addColumn<QByteArray>("yontem");
        QTest::addColumn<QString>("yol");
        QTest::addColumn<QString>("islem");
        QTest::addColumn<Yanit>("yanit");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<int>("kind");
        // Puts one row together: which request is scripted, which wrapper is called (islem), what
        // the server does, and the message and kind expected. The kind travels as an int and is
        // turned back when compared.
        const auto ekle = [](const char *ad, QByteArray yontem, QString yol, QString islem, Yanit y,
                             QString mesaj, ApiErrorKind kind) {
            QTest::newRow(ad) << yontem << yol << islem << y << mesaj << int(kind);
        };
        const Yanit kopuk = Yanit::dusur();
        ekle("liste: veri nesne değil", "GET", "liste", "liste", Yanit::zarf(200, true, "", Json::array()),
             TopluFiyatRepository::kListeCozulemedi, ApiErrorKind::invalidResponse);
        ekle("liste: sunucu reddi", "GET", "liste", "liste", Yanit::zarf(403, false, "Yetkiniz yok."),
             QStringLiteral("Yetkiniz yok."), ApiErrorKind::forbidden);
        // A success without the list of results tells nothing about what was queued, so it is
        // reported as an unexpected answer, even though the server said yes.
        ekle("toplu: sonuçsuz başarı", "POST", "toplu", "gonder",
             Yanit::zarf(200, true, "Tamam", Json::object()), TopluFiyatRepository::kBeklenmeyen,
             ApiErrorKind::invalidResponse);
        // Here sonuclar is a text, so there are no results to return, and the refusal keeps the
        // server's own message. topluGonderim shows the other side: the same status with real
        // results does not throw.
        ekle("toplu: 422 sonuçsuz", "POST", "toplu", "gonder",
             Yanit::zarf(422, false, "Fiyat geçersiz.", Json{{"sonuclar", "yok"}}),
             QStringLiteral("Fiyat geçersiz."), ApiErrorKind::validation);
        ekle("web: veri yok", "GET", "web-tazele", "web", Yanit::zarf(200, true, "Tamam"),
             TopluFiyatRepository::kBeklenmeyen, ApiErrorKind::invalidResponse);
        ekle("ayar: reddedildi", "POST", "ayar", "ayar", Yanit::zarf(403, false, "Ayar yetkiniz yok."),
             QStringLiteral("Ayar yetkiniz yok."), ApiErrorKind::forbidden);
        // The connection drops after the request has arrived, so the prices may have been saved.
        // The text therefore asks the user to look first and does not invite a second send.
        ekle("toplu: yanıt koptu", "POST", "toplu", "gonder", kopuk,
             QStringLiteral("Sunucudan yanıt alınamadı; işlemin kaydedilip kaydedilmediğini kontrol edin."),
             ApiErrorKind::network);
    }

    void hatalar() {
        QFETCH(QByteArray, yontem);
        QFETCH(QString, yol);
        QFETCH(QString, islem);
        QFETCH(Yanit, yanit);
        QFETCH(QString, mesaj);
        QFETCH(int, kind);
        BetikliSunucu sunucu;
        sunucu.yanitla(yontem, QStringLiteral("/api/mobile/fiyat-yonetimi/") + yol, yanit);
        Ortam o(sunucu.url(QStringLiteral("/api/mobile")));
        std::optional<ApiException> hata;
        if (islem == QLatin1String("liste"))
            hata = bekle(listeAl(&o.repo(), {}, {}, 1)).hata;
        else if (islem == QLatin1String("gonder"))
            hata = bekle(gonder(&o.repo(), {{10, 1}}, {}, QStringLiteral("k"))).hata;
        else if (islem == QLatin1String("ayar"))
            hata = bekle(ayar(&o.repo(), QStringLiteral("n11"), 5.0, std::nullopt)).hata;
        else
            hata = bekle(tazele(&o.repo(), false)).hata;
        QVERIFY(hata);
        QCOMPARE(hata->message(), mesaj);
        QCOMPARE(hata->kind(), ApiErrorKind(kind));
    }

    void topluGonderim() {
        BetikliSunucu sunucu;
        // In these initialiser lists, braces holding only pairs that start with a text become an
        // object, and other lists become an array. One pair of braces more or less therefore
        // changes the shape of the answer.
        const Json veri = {{"kuyruga_alinan", 1},
                           {"sonuclar",
                            {{{"urun_id", 4}, {"gonderilen", 1}, {"atlanan", 2}},
                             {{"urun_id", 5}, {"hatalar", {{{"kod", "n11"}, {"mesaj", "Kapalı"}}}}}}}};
        // A send refused in part still gives its results, whatever the status says.
        sunucu.yanitla("POST", "/api/mobile/fiyat-yonetimi/toplu",
                       Yanit::zarf(422, false, "Bir kısmı reddedildi.", veri));
        Ortam o(sunucu.url(QStringLiteral("/api/mobile")));
        const auto s = bekle(gonder(&o.repo(), {{1299.9, 4}, {15, 5}}, {5}, QStringLiteral("c0ffee")));
        QVERIFY2(!s.hata, s.hata ? qPrintable(s.hata->message()) : "");
        QCOMPARE(s.deger->kuyrugaAlinan, 1);
        // No total was sent, so the sum of the products counts: 2 from the first and nothing from
        // the second.
        QCOMPARE(s.deger->atlanan, 2);
        QCOMPARE(s.deger->sonuclar.at(1).hatalar.at(0).second, QStringLiteral("Kapalı"));
        const AlinanIstek istek = sunucu.sonIstek();
        QCOMPARE(istek.baslik("X-Istek-Kimligi"), QByteArray("c0ffee"));
        // Comparing the whole text pins down key order and number format as well. Only product 5
        // is in the web set; product 4 carries no web key at all, not a 0.
        QCOMPARE(
            istek.json().dump(),
            std::string(R"({"items":[{"urun_id":4,"fiyat":1299.9},{"urun_id":5,"fiyat":15.0,"web":1}]})"));
    }

    void ayarGovdesi() {
        BetikliSunucu sunucu;
        sunucu.zarfYanitla("POST", "/api/mobile/fiyat-yonetimi/ayar", 200, true, "Kaydedildi");
        Ortam o(sunucu.url(QStringLiteral("/api/mobile")));
        QVERIFY(bekle(ayar(&o.repo(), QStringLiteral("n11"), std::nullopt, 24.5)).deger);
        // An unset commission is left out of the body, so a change of shipping alone says nothing
        // about the commission, neither null nor 0.
        QCOMPARE(sunucu.sonIstek().json().dump(), std::string(R"({"kod":"n11","kargo":24.5})"));
        QCOMPARE(sunucu.sonIstek().baslik("X-Istek-Kimligi"), QByteArray("k-1"));
        QVERIFY(bekle(ayar(&o.repo(), QStringLiteral("n11"), 12.0, 24.5)).deger);
        QCOMPARE(sunucu.sonIstek().json().dump(),
                 std::string(R"({"kod":"n11","komisyon":12.0,"kargo":24.5})"));
    }

    void webTazeleme() {
        BetikliSunucu sunucu;
        // The list is used up in order: the first answer goes to the plain refresh, the second to
        // the forced one.
        sunucu.yanitla(
            "GET", "/api/mobile/fiyat-yonetimi/web-tazele",
            QList<Yanit>{Yanit::zarf(200, true, "Site fiyatları okundu.", Json{{"ok", true}, {"sayi", 3}}),
                         Yanit::zarf(500, false, "Site yanıt vermedi.", Json{{"atlandi", true}})});
        Ortam o(sunucu.url(QStringLiteral("/api/mobile")));
        auto s = bekle(tazele(&o.repo(), false));
        // The data has no mesaj, so the text of the envelope is taken.
        QCOMPARE(*s.deger, (FiyatTazelemeSonucu{.ok = true, .mesaj = "Site fiyatları okundu."}));
        QVERIFY(sunucu.sonIstek().sorgu.isEmpty());
        // Any envelope whose data is an object is a result, the server's refusal included.
        s = bekle(tazele(&o.repo(), true));
        QCOMPARE(*s.deger, (FiyatTazelemeSonucu{.atlandi = true, .mesaj = "Site yanıt vermedi."}));
        QCOMPARE(sunucu.sonIstek().sorgu.toString(), QStringLiteral("zorla=1"));
    }
};

} // namespace tst_toplu_fiyat

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_toplu_fiyat::TstTopluFiyat)
#include "tst_toplu_fiyat.moc"
