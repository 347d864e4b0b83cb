// The bulk price screen's logic: the confirmation and the report of a send as tables, and the
// controller against the stand-in: drafts kept across pages and reloads, the search's wait, the
// filter, a send whose answer was lost (its drafts kept, the same set under the same id, a
// changed one waiting), and a failed reload shown above the kept page.
#include "app/ekranlar/eticaret/tf_denetleyici.h"
#include "app/tarvix_shared/features/fiyat_yonetimi/toplu_fiyat_hesap.h"
#include "app/tarvix_shared/features/fiyat_yonetimi/toplu_fiyat_repository.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"

#include <QTimer>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_tf_denetleyici {

using OptD = std::optional<double>;

namespace {

// The id signed in where both the price right and the settings right are needed; taslaklarVeArama
// checks that it has them.
constexpr qint64 kFiyatci = 113;
// The id with neither right, for whom the list arrives with profit hidden (karGizli).
constexpr qint64 kIzleyici = 34;

// The order matters: the confirmation names channels in this order, "Trendyol, n11, Web Sitesi".
// The column marked web joins a send only when the item's own web flag is set, which is why the
// same product goes to 2 channels or to 3.
QList<FiyatSutun> sutunlar() {
    return {FiyatSutun{.kod = "trendyol", .label = "Trendyol"}, FiyatSutun{.kod = "n11", .label = "n11"},
            FiyatSutun{.kod = "website", .label = "Web Sitesi", .web = true}};
}

// A product on Trendyol and n11 (and the web store) at 100 and 110, cost 50, VAT 0, commission 10,
// shipping 5: net at P is 0.9 P − 55, a loss below 61.12 (its loss limit).
FiyatUrun urun(qint64 id, double maliyet = 50, bool farkli = true) {
    // A maliyet of 0 stands for a cost that was never entered, not for a free product; the rows
    // with maliyetsiz set rely on it.
    FiyatUrun u{.id = id, .ad = QStringLiteral("Ürün %1").arg(id), .maliyet = maliyet};
    // Only this cell carries minFiyat, so only Trendyol's part of a loss line ends with the limit
    // in brackets. The limit is 55 / 0.9 = 61.11…, rounded up to the kuruş.
    u.hucreler["trendyol"] = FiyatHucre{.fiyat = 100, .minFiyat = 61.12, .komisyon = 10, .kargo = 5};
    // With farkli set the two marketplaces stand at 100 and 110, and that difference brings the
    // "şu an farklı fiyat var" sentence into the confirmation.
    u.hucreler["n11"] = FiyatHucre{.fiyat = farkli ? 110 : 100, .komisyon = 10, .kargo = 5};
    u.hucreler["website"] = FiyatHucre{.fiyat = 99, .komisyon = 10, .kargo = 5};
    return u;
}

// Runs the event loop until no load, send or web refresh is going on, or gives up after 10 seconds
// and returns false. It is also true at once when nothing was started, so call it after the step
// that starts the work and wrap it in QVERIFY.
bool bos(TopluFiyatDenetleyici &d) {
    return QTest::qWaitFor([&] { return !d.yukleniyor() && !d.gonderiyor() && !d.webTazeleniyor(); }, 10000);
}

} // namespace

// QtTest runs each private slot as a test, and a slot named X_data fills the rows for X. The tests
// that need a session build their own DemoOturumu, so queue entries, drafts and switched-on
// failures do not leak from one test to the next.
class TstTfDenetleyici : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fiyatOkuma_data() {
        QTest::addColumn<QString>("metin"); // "<yok>": no text at all
        QTest::addColumn<OptD>("deger");
        QTest::newRow("yok") << QStringLiteral("<yok>") << OptD();
        QTest::newRow("boş") << QString() << OptD();
        // The kit's one reader: a currency sign or an inner space is refused, not dropped.
        QTest::newRow("yalnız boşluk ve ₺") << QStringLiteral(" ₺ ") << OptD();
        // Dots and commas are told apart by what surrounds them: a comma starts the decimals,
        // while a dot starts them only when it is not followed by a group of exactly three digits.
        // So "12.5" is 12.5 but "2.400" is 2400.
        QTest::newRow("tam") << QStringLiteral("250") << OptD(250);
        QTest::newRow("virgüllü binlik") << QStringLiteral("1.234,50") << OptD(1234.5);
        QTest::newRow("₺ ile") << QStringLiteral("₺1.234,50") << OptD();
        QTest::newRow("iç boşluklar") << QStringLiteral("1 234 ,5 ₺") << OptD();
        QTest::newRow("nokta ondalık") << QStringLiteral("12.5") << OptD(12.5);
        QTest::newRow("iki haneli ondalık") << QStringLiteral("1.23") << OptD(1.23);
        QTest::newRow("binlik nokta") << QStringLiteral("2.400") << OptD(2400);
        QTest::newRow("iki binlik nokta") << QStringLiteral("1.234.567") << OptD(1234567);
        // Refused rather than guessed at: three digits after the dot look like a thousands group,
        // but 1234 in front of it is too long to be the first group.
        QTest::newRow("dört hane sonra nokta") << QStringLiteral("1234.500") << OptD();
        QTest::newRow("dört haneli grup") << QStringLiteral("1.2345") << OptD();
        QTest::newRow("virgül ondalık") << QStringLiteral("12,5") << OptD(12.5);
        QTest::newRow("harf") << QStringLiteral("on iki") << OptD();
        QTest::newRow("iki virgül") << QStringLiteral("1,2,3") << OptD();
        // Text that a plain number parser could take as infinity must not become a price; the same
        // goes for 1e400, which is beyond the range of a double.
        QTest::newRow("sonsuz") << QStringLiteral("inf") << OptD();
        QTest::newRow("çok büyük") << QStringLiteral("1e400") << OptD();
    }

    void fiyatOkuma() {
        QFETCH(QString, metin);
        QFETCH(OptD, deger);
        // A test column holds a plain QString here, so the marker is turned back into an absent
        // text; an empty text stays a separate case, though both read as no price.
        const std::optional<QString> girdi =
            metin == QStringLiteral("<yok>") ? std::nullopt : std::optional<QString>(metin);
        // The optionals are compared whole, so "no price" and a price of 0 would count as
        // different results.
        QCOMPARE(tfFiyatOku(girdi), deger);
    }

    void onay_data() {
        QTest::addColumn<int>("urunler");
        QTest::addColumn<double>("fiyat");
        QTest::addColumn<bool>("web");
        QTest::addColumn<bool>("maliyetsiz");
        QTest::addColumn<bool>("karGizli");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QStringList>("ogeler");
        // Closes the body text in every row, before any loss warning.
        const QString son = QStringLiteral("\nFiyatı zaten aynı olan kanal gönderilmez.");
        // Ends with a colon because the loss lines follow it on their own, in ogeler, and are not
        // part of metin.
        const QString uyari = QStringLiteral("\n\n⚠ Komisyon ve kargo düşülünce ZARARINA satacaksın:");
        // At 200 the net is 0.9 × 200 − 55 = 125, so there is no loss line and the title stays the
        // ordinary one.
        QTest::newRow("tek ürün, zararsız")
            << 1 << 200.0 << false << false << false << QStringLiteral("Tüm kanallara gönder")
            << QStringLiteral("Ürün 1\n200,00 ₺ fiyatı 2 kanala aynı gönderilecek: Trendyol, n11.\nBu üründe "
                              "pazaryerlerinde şu an farklı fiyat var; gönderince hepsi 200,00 ₺ olacak.") +
                   son
            << QStringList{};
        // At 60 the net is 0.9 × 60 − 55 = −1 on each channel. The web flag adds the store as a
        // third channel, and it is checked for loss like the marketplaces.
        QTest::newRow("tek ürün, web ile zararda")
            << 1 << 60.0 << true << false << false << QStringLiteral("Zararına satış uyarısı")
            << QStringLiteral(
                   "Ürün 1\n60,00 ₺ fiyatı 3 kanala aynı gönderilecek: Trendyol, n11, Web Sitesi.\nBu "
                   "üründe pazaryerlerinde şu an farklı fiyat var; gönderince hepsi 60,00 ₺ olacak.") +
                   son + uyari
            << QStringList{QStringLiteral(
                   "Trendyol'da −1,00 ₺ (zarar sınırı 61,12 ₺), n11'de −1,00 ₺, web sitesinde −1,00 ₺")};
        // Without a cost no loss can be worked out, so 60 raises no warning here; the text says
        // that the check was not made.
        QTest::newRow("tek ürün, maliyetsiz")
            << 1 << 60.0 << false << true << false << QStringLiteral("Tüm kanallara gönder")
            << QStringLiteral(
                   "Ürün 1\n60,00 ₺ fiyatı 2 kanala aynı gönderilecek: Trendyol, n11.\nBu üründe "
                   "pazaryerlerinde şu an farklı fiyat var; gönderince hepsi 60,00 ₺ olacak.\nBu ürünün "
                   "maliyeti girilmemiş — kâr/zarar kontrolü yapılamadı.") +
                   son
            << QStringList{};
        // For a user who may not see profit, the sentence about the missing cost is left out as
        // well.
        QTest::newRow("maliyetsiz, kâr gizli")
            << 1 << 60.0 << false << true << true << QStringLiteral("Tüm kanallara gönder")
            << QStringLiteral("Ürün 1\n60,00 ₺ fiyatı 2 kanala aynı gönderilecek: Trendyol, n11.\nBu üründe "
                              "pazaryerlerinde şu an farklı fiyat var; gönderince hepsi 60,00 ₺ olacak.") +
                   son
            << QStringList{};
        // Several products switch the text to totals: 13 products × 3 channels = 39 prices, with
        // the web store counted separately for all 13.
        QTest::newRow("on üç ürün zararda, web ile")
            << 13 << 60.0 << true << false << false << QStringLiteral("Zararına satış uyarısı")
            << QStringLiteral(
                   "13 ürün için toplam 39 kanal fiyatı sıraya alınacak. Her ürünün fiyatı eşleştiği tüm "
                   "pazaryerlerinde aynı olur; 13 üründe web sitesi de güncellenir.\n13 üründe "
                   "pazaryerlerinde şu an farklı fiyat var; hepsi aynı fiyata çekilecek.") +
                   son + uyari
            << [&] {
                   // The list names the first 12 products and sums up the rest in one line, here
                   // 13 − 12 = 1. With several products each line also carries the product's name
                   // and price.
                   QStringList l;
                   for (int i = 1; i <= 12; ++i)
                       l.append(QStringLiteral(
                                    "Ürün %1 (60,00 ₺): Trendyol'da −1,00 ₺ (zarar sınırı 61,12 ₺), n11'de "
                                    "−1,00 ₺, web sitesinde −1,00 ₺")
                                    .arg(i));
                   l.append(QStringLiteral("… ve 1 ürün daha"));
                   return l;
               }();
    }

    void onay() {
        QFETCH(int, urunler);
        QFETCH(double, fiyat);
        QFETCH(bool, web);
        QFETCH(bool, maliyetsiz);
        QFETCH(bool, karGizli);
        QFETCH(QString, baslik);
        QFETCH(QString, metin);
        QFETCH(QStringList, ogeler);
        QList<TfGonderimKalemi> kalemler;
        for (int i = 1; i <= urunler; ++i)
            kalemler.append({urun(i, maliyetsiz ? 0 : 50), fiyat, web});
        const TfOnay o = tfOnay(kalemler, sutunlar(), karGizli);
        QCOMPARE(o.baslik, baslik);
        QCOMPARE(o.metin, metin);
        QCOMPARE(o.ogeler, ogeler);
        // The dangerous look and the "Yine de gönder" label depend on there being at least one
        // loss line, so the rows need no column of their own for them.
        QCOMPARE(o.tehlikeli, !ogeler.isEmpty());
        QCOMPARE(o.onayEtiketi,
                 o.tehlikeli ? QStringLiteral("Yine de gönder") : QStringLiteral("Kuyruğa al"));
    }

    void rapor_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("tur");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QStringList>("satirlar");
        // The ids whose drafts may be dropped after the send: those whose result holds no error.
        QTest::addColumn<QList<qint64>>("temiz");
        // Nothing was queued, yet product 1 counts as done: its channels already have the price,
        // so its draft has no more use.
        QTest::newRow("hepsi aynı") << QByteArray(
                                           R"({"kuyruga_alinan":0,"sonuclar":[{"urun_id":1,"atlanan":2}]})")
                                    << int(TfGonderimSonucu::Tur::bildirim)
                                    << QStringLiteral("Fiyatlar zaten güncel")
                                    << QStringLiteral("2 kanalda fiyat aynı, gönderilmedi.") << QStringList{}
                                    << QList<qint64>{1};
        // Queued and skipped channels can occur together: 3 go into the title, the 1 skipped into
        // the text.
        QTest::newRow("sıraya alındı")
            << QByteArray(R"({"kuyruga_alinan":3,"sonuclar":[{"urun_id":1,"gonderilen":3,"atlanan":1}]})")
            << int(TfGonderimSonucu::Tur::bildirim) << QStringLiteral("3 fiyat sıraya alındı")
            << QStringLiteral("1 kanalda fiyat zaten aynıydı · Cron kısa sürede gönderecek.") << QStringList{}
            << QList<qint64>{1};
        // One failed channel keeps the whole product's draft, so product 1 is not in the clean
        // list although one of its prices was queued; only product 2 is. Product 9 is not among
        // the known ones and is shown by its id, an unknown channel by its code, and an error
        // without a code names no channel.
        QTest::newRow("bir kanal reddetti")
            << QByteArray(
                   R"({"kuyruga_alinan":1,"sonuclar":[{"urun_id":1,"gonderilen":1,"hatalar":[{"kod":"n11",
               "mesaj":"Kapalı"}]},{"urun_id":9,"hatalar":[{"kod":"ozel","mesaj":"Yok"},{"mesaj":"Genel"}]},
               {"urun_id":2,"gonderilen":2}]})")
            << int(TfGonderimSonucu::Tur::uyari)
            << QStringLiteral("1 fiyat sıraya alındı, bazıları gönderilemedi") << QString()
            << QStringList{"Ürün 1 · n11: Kapalı", "#9 · ozel: Yok", "#9: Genel"} << QList<qint64>{2};
    }

    void rapor() {
        QFETCH(QByteArray, json);
        QFETCH(int, tur);
        QFETCH(QString, baslik);
        QFETCH(QString, metin);
        QFETCH(QStringList, satirlar);
        QFETCH(QList<qint64>, temiz);
        // Names come from this table, and 9 is left out on purpose to reach the "#9" form.
        QHash<qint64, FiyatUrun> bilinen{{1, urun(1)}, {2, urun(2)}};
        QList<qint64> temizlenen;
        const TfGonderimSonucu r =
            tfRapor(TopluSonuc::fromJson(Json::parse(json.toStdString())), bilinen, sutunlar(), &temizlenen);
        QCOMPARE(int(r.tur), tur);
        QCOMPARE(r.baslik, baslik);
        QCOMPARE(r.metin, metin);
        QCOMPARE(r.satirlar, satirlar);
        QCOMPARE(temizlenen, temiz);
    }

    void taslaklarVeArama() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kFiyatci));
        // Declared after the session it is built on, so it is destroyed before it; keep this
        // order.
        TopluFiyatDenetleyici d(*o.oturum);
        QVERIFY(d.fiyatHakki() && d.ayarHakki());
        d.listeyiOku();
        QVERIFY(bos(d));
        QVERIFY(d.liste());
        // Taken as plain values, because the list they come from is replaced when page 2 is
        // loaded.
        const qint64 ilk = d.liste()->items.at(0).id, ikinci = d.liste()->items.at(1).id;
        // Three drafts, one of them valid: "2.400" reads as 2400, a price of 0 cannot be sent, and
        // an unknown product does not count.
        d.taslakYaz(ilk, QStringLiteral("2.400"));
        d.taslakYaz(ikinci, QStringLiteral("0"));
        d.taslakYaz(ikinci + 999999, QStringLiteral("10")); // not a known product
        QCOMPARE(d.gecerliTaslaklar(), QList<qint64>{ilk});
        QCOMPARE(d.gecerliFiyat(ilk), std::optional<double>(2400));
        // Blank text removes the draft altogether, unlike "0", which is only kept out of the valid
        // ones.
        d.taslakYaz(ikinci, QStringLiteral("  "));
        QVERIFY(!d.taslaklar().contains(ikinci));

        // Page 2, then a filter: the draft of page 1 still counts and can be sent.
        d.sayfayaGit(2);
        QVERIFY(bos(d));
        QCOMPARE(d.liste()->sayfa, 2);
        QCOMPARE(d.gecerliTaslaklar(), QList<qint64>{ilk});
        // Building the item needs the product's data as well as its draft, so products seen on
        // earlier pages must stay known to the controller.
        QCOMPARE(d.gonderimKalemleri(d.gecerliTaslaklar()).size(), 1);

        // The same filter again loads nothing; another one does, from page 1.
        int nesil = d.yuklemeNesli();
        // The generation number goes up as soon as a load starts, so it can be compared right
        // after the call, before any answer arrives.
        d.filtreSec(QString());
        QCOMPARE(d.yuklemeNesli(), nesil);
        d.filtreSec(QStringLiteral("farkli"));
        QCOMPARE(d.yuklemeNesli(), nesil + 1);
        QVERIFY(bos(d));
        QCOMPARE(d.liste()->sayfa, 1);

        // Quick typing: one load after the wait; the same text again none.
        nesil = d.yuklemeNesli();
        QCOMPARE(d.aramaBeklemesi().count(), 320);
        for (const char *m : {"a", "ab", "abc", " kod "})
            d.aramaYazildi(QString::fromLatin1(m));
        // No event loop runs between the typing and this check, so the wait cannot have ended by
        // itself.
        QCOMPARE(d.yuklemeNesli(), nesil);
        QVERIFY(d.aramaBekliyor());
        // Called directly in place of waiting for the timer, which keeps the test quick and
        // independent of timing.
        d.aramaZamaniDoldu();
        QCOMPARE(d.yuklemeNesli(), nesil + 1);
        // The outer spaces are trimmed, so "kod  " below is the same search and leaves the
        // generation at nesil + 1.
        QCOMPARE(d.uygulananArama(), QStringLiteral("kod"));
        d.aramaYazildi(QStringLiteral("kod  "));
        d.aramaZamaniDoldu();
        QCOMPARE(d.yuklemeNesli(), nesil + 1);
        QVERIFY(bos(d));
        QCOMPARE(d.gecerliTaslaklar(), QList<qint64>{ilk});
    }

    void izleyiciFiltresi() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kIzleyici));
        TopluFiyatDenetleyici d(*o.oturum);
        QVERIFY(!d.fiyatHakki() && !d.ayarHakki());
        // Choosing a filter starts the load itself, so listeyiOku is not called here.
        d.filtreSec(QStringLiteral("zarar"));
        QVERIFY(bos(d));
        QVERIFY(d.liste()->karGizli);
        // The loss filter would reveal what karGizli hides, so for this user it ends up empty
        // instead of staying selected.
        QCOMPARE(d.filtre(), QString());
    }

    // The answer lost: the drafts stay, the page and the queue are read again; the same set again
    // goes under the same id and is queued once; a changed set waits until the open one is settled.
    void kayipYanit() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kFiyatci));
        TopluFiyatDenetleyici d(*o.oturum);
        d.listeyiOku();
        QVERIFY(bos(d));
        // The queue may already hold entries, so the later checks count from this number and not
        // from zero.
        const qint64 once = d.liste()->kuyruk.bekleyen;
        FiyatUrun secilen;
        // Picks a product with at least one matched channel and no price waiting in the queue, so
        // that the send adds exactly one entry per channel. There is no break, so the last such
        // product on the page wins; it is copied because the list is read again later.
        for (const FiyatUrun &u : d.liste()->items)
            if (!eslesenler(u, d.liste()->sutunlar).isEmpty() &&
                std::none_of(u.hucreler.cbegin(), u.hucreler.cend(),
                             [](const FiyatHucre &h) { return h.bekleyen.has_value(); }))
                secilen = u;
        QVERIFY(secilen.id > 0);
        const int kanallar = int(eslesenler(secilen, d.liste()->sutunlar).size());
        d.taslakYaz(secilen.id, QStringLiteral("4.321,5"));

        demo::DemoAnahtari a;
        a.deger = 1;
        a.yolOneki = TopluFiyatRepository::kTopluYolu;
        a.kalan = 1;
        o.sunucu.anahtarlar().yazVeDusur = a;
        TfGonderimSonucu r = bekle(d.gonder({secilen.id}));
        // A lost answer is not reported as an error: the prices may well have been queued, and
        // here they were.
        QCOMPARE(int(r.tur), int(TfGonderimSonucu::Tur::belirsiz));
        QCOMPARE(r.baslik, QStringLiteral("Sonuç belirsiz"));
        QVERIFY(!r.metin.isEmpty());
        QVERIFY(d.taslaklar().contains(secilen.id));
        // The controller starts the reload by itself after the lost answer; the test only waits
        // for it.
        QVERIFY(bos(d));
        // The reload shows what the lost send queued.
        QCOMPARE(d.liste()->kuyruk.bekleyen, once + kanallar);

        // Changed: it waits for the open one.
        d.taslakYaz(secilen.id, QStringLiteral("4.321,6"));
        // 4321.6 is a different set from the open 4321.5. Sending it now could leave both in
        // doubt, so it is refused with an error and the open send stays as it was.
        r = bekle(d.gonder({secilen.id}));
        QCOMPARE(int(r.tur), int(TfGonderimSonucu::Tur::hata));
        QVERIFY2(r.metin.startsWith(QStringLiteral("Önceki işlemin sonucu belirsiz: önce onu sonuçlandırın")),
                 qPrintable(r.metin));
        // The same set again: the server knows its id and queues nothing more.
        d.taslakYaz(secilen.id, QStringLiteral("4321,50"));
        // "4321,50" and "4.321,5" differ as text but both read as 4321.5, so the set is the same
        // by value and goes out under the first id.
        r = bekle(d.gonder({secilen.id}));
        QCOMPARE(int(r.tur), int(TfGonderimSonucu::Tur::bildirim));
        // A settled send drops the draft, which the lost one had kept.
        QVERIFY(!d.taslaklar().contains(secilen.id));
        QVERIFY(bos(d));
        // Still one entry per channel; a repeat under a new id could have queued them a second
        // time.
        QCOMPARE(d.liste()->kuyruk.bekleyen, once + kanallar);
    }

    void ayarDegerleri_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<std::optional<double>>("eski");
        QTest::addColumn<std::optional<double>>("yeni");
        using O = std::optional<double>;
        // No value means nothing to save. Values are compared as amounts, not as text, so "12,50"
        // equals the stored 12.5.
        QTest::newRow("değişmedi") << QStringLiteral("12,50") << O(12.5) << O();
        // The difference is 0.004, under half a kuruş; the next row differs by 0.01 and is saved.
        QTest::newRow("yarım kuruştan az") << QStringLiteral("12,504") << O(12.5) << O();
        QTest::newRow("bir kuruş") << QStringLiteral("12,51") << O(12.5) << O(12.51);
        // An emptied field counts as no change and does not clear the stored value; text that is
        // not a number is treated the same way.
        QTest::newRow("boş") << QString() << O(12.5) << O();
        QTest::newRow("sayı değil") << QStringLiteral("on") << O(12.5) << O();
        // A channel with no stored value differs from one set to 0, so typing 0 there is a real
        // change.
        QTest::newRow("kayıtsız kanal sıfır alır") << QStringLiteral("0") << O() << O(0);
    }

    void ayarDegerleri() {
        QFETCH(QString, metin);
        QFETCH(std::optional<double>, eski);
        QFETCH(std::optional<double>, yeni);
        QCOMPARE(tfYeniDeger(metin, eski), yeni);
        // This form reads back as the same amount, so a field filled by tfAyarMetni and left alone
        // yields no change; kanalAyarlari relies on that.
        QCOMPARE(tfAyarMetni(12.5), QStringLiteral("12,50"));
        QCOMPARE(tfAyarMetni(std::nullopt), QString());
    }

    // Only changed values go, channel after channel; the second failing stops before the third.
    void kanalAyarlari() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kFiyatci));
        TopluFiyatDenetleyici d(*o.oturum);
        d.listeyiOku();
        QVERIFY(bos(d));
        // A copy of the columns as first read: it is the old state that the save compares with,
        // and the measure for the checks after the reload.
        const QList<FiyatSutun> s = d.liste()->sutunlar;
        QHash<QString, TfKanalAlanlari> alanlar;
        for (const FiyatSutun &c : s)
            alanlar.insert(c.kod, {tfAyarMetni(c.komisyon), tfAyarMetni(c.kargo)});
        // The fields are untouched, so nothing is sent: neither a save nor an error is reported.
        auto r = bekle(d.kanalAyarlariKaydet(s, alanlar));
        QVERIFY(!r.kaydedildi && !r.hata);

        // One change on each of the first three channels: the first is accepted, 150 is refused as
        // a commission, and the third must then not be sent. The 9 has to differ from the third
        // channel's stored commission, or the last check would show nothing.
        alanlar[s.at(0).kod].kargo = QStringLiteral("30,00");
        alanlar[s.at(1).kod].komisyon = QStringLiteral("150");
        alanlar[s.at(2).kod].komisyon = QStringLiteral("9");
        r = bekle(d.kanalAyarlariKaydet(s, alanlar));
        // Both are set after a partial save: the first channel's value is stored and not rolled
        // back, so the caller has to look at the two separately.
        QVERIFY(r.kaydedildi);
        QVERIFY(r.hata && !r.hata->isEmpty());
        d.listeyiOku();
        QVERIFY(bos(d));
        QCOMPARE(d.liste()->sutunlar.at(0).kargo, std::optional<double>(30));
        // Only the shipping of the first channel was edited, so its commission must come through
        // the save unchanged.
        QCOMPARE(d.liste()->sutunlar.at(0).komisyon, s.at(0).komisyon);
        QCOMPARE(d.liste()->sutunlar.at(2).komisyon, s.at(2).komisyon);
    }

    void yenidenYuklemeHatasi() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kFiyatci));
        TopluFiyatDenetleyici d(*o.oturum);
        d.listeyiOku();
        QVERIFY(bos(d));
        QVERIFY(!d.yukHatasi());
        // Set only after a good load, so that there is a page to keep. No kalan is given here, and
        // the switch is cleared by hand below.
        demo::DemoAnahtari a;
        a.deger = 503;
        a.yolOneki = TopluFiyatRepository::kListeYolu;
        o.sunucu.anahtarlar().hata = a;
        d.listeyiOku();
        QVERIFY(bos(d));
        QVERIFY(d.liste()); // the page stays
        QVERIFY(d.yukHatasi() && !d.yukHatasi()->isEmpty());
        // A default key switches the failure off again.
        o.sunucu.anahtarlar().hata = demo::DemoAnahtari{};
        d.listeyiOku();
        QVERIFY(bos(d));
        // A successful load clears the old error, so the message does not stay above a fresh page.
        QVERIFY(!d.yukHatasi());
    }
};

} // namespace tst_tf_denetleyici

#include "tests/destek/test_kaydi.h"
// The Q_OBJECT class is defined in this .cpp, so its generated .moc has to be included below,
// after the class; without it the test would not link.
QTEST_MAIN(tst_tf_denetleyici::TstTfDenetleyici)
#include "tst_tf_denetleyici.moc"
