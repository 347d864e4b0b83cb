// Menu management's state on the scripted server and against the stand-in: the filter, the
// selection and order, the bulk runs with their progress and a change of user mid-run, the
// product save with its recipe and picture warnings, the new-price rule, and new products saved
// under dropped replies that still appear once.
#include "app/ekranlar/kafe/kafe_istemci.h"
#include "app/ekranlar/kafe/kafe_menu_pencereleri.h"
#include "app/ekranlar/kafe/kafe_menu_yonetim.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/demo_oturumu.h"

#include <QBuffer>
#include <QImage>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kafe_menu_yonetim {

namespace {

// Drives the menu management state through whole round trips and checks both the state it ends in
// and the requests it sent. A case usually scripts the answer for a path, awaits the coroutine
// with bekle, then reads durum() and the requests the server recorded, so an answer has to be in
// place before the call that needs it. Kurulum ties the scripted server, the signed-in client and
// the object under test together and performs the first load. Two cases replace it with a
// DemoOturumu, whose server stores what is saved, because they read the data back. The filter,
// price rule and preview cases call plain functions and need no server.
const QString kApi = QStringLiteral("/api/mobile");

// Handed over as the bekleme callback. It finishes at once and ignores the duration, so a wait
// taken through it costs no test time.
QCoro::Task<> hemen(std::chrono::milliseconds) {
    co_return;
}

// sira repeats the id, so the products start in id order and a changed order shows up as a changed
// id list. The price is 50 for all of them.
Json urunJson(qint64 id, const char *ad, qint64 kategori, bool aktif = true, bool qr = true) {
    return Json{{"id", id},        {"ad", ad},   {"kategori_id", kategori}, {"fiyat", 50}, {"aktif", aktif},
                {"qr_goster", qr}, {"sira", id}, {"istasyon", "bar"}};
}

// Both categories are sent whatever the products are, so a category can be empty and still exist.
// secimVeKategori depends on that when product 1 moves from category 1 to 2.
Json menuJson(Json urunler) {
    return Json{{"kategoriler", Json::array({Json{{"id", 1}, {"ad", "İÇECEK"}, {"sira", 1}},
                                             Json{{"id", 2}, {"ad", "Tatlılar"}, {"sira", 2}}})},
                {"urunler", std::move(urunler)}};
}

// Products 1, 2 and 5 are in category 1, 3 and 4 in category 2. Latte (2) is off sale and Sütlaç
// (4) is on sale but hidden from the QR menu, so the filter "on sale and on QR" leaves 1, 3 and 5.
Json standartMenu() {
    return menuJson(
        Json::array({urunJson(1, "Çay", 1), urunJson(2, "Latte", 1, false), urunJson(3, "Künefe", 2),
                     urunJson(4, "Sütlaç", 2, true, false), urunJson(5, "Sahlep", 1)}));
}

// The member order is the construction order and has to stay: auth takes the server's url, istemci
// holds auth's client and d works through istemci. Destruction runs the other way, so d goes
// before what it uses.
struct Kurulum {
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    KafeIstemci istemci{*auth.client};
    // With ilkYukleme off the first GET is the constructor's own, made after its answer is
    // scripted. Request counts in the cases therefore start at 1 for menu/yonetim.
    KafeMenuYonetim d{KafeMenuYonetim::Ortam{.istemci = istemci, .bekleme = hemen, .ilkYukleme = false}};

    // The menu scripted here also answers later reloads until a case scripts another one for the
    // same path; siraHatasiYeniden gets the old order back that way.
    explicit Kurulum(const Json &menu = standartMenu()) {
        zarf("GET", "menu/yonetim", menu);
        bekle(d.yukle());
    }
    QString yol(const QString &alt) const { return kApi + QStringLiteral("/kafe/") + alt; }
    // The status decides the envelope: below 400 it is a success without a message, from 400 on a
    // failure with the text "Olmadı", which the cases then look for in error lists and warnings. A
    // 422 on Çay ends up as "Çay: Olmadı".
    void zarf(const char *yontem, const QString &alt, const Json &veri, int durum = 200) {
        sunucu.zarfYanitla(yontem, yol(alt), durum, durum < 400,
                           durum < 400 ? QString() : QStringLiteral("Olmadı"), veri);
    }
    int sayi(const char *yontem, const QString &alt) const { return sunucu.istekSayisi(yontem, yol(alt)); }
    // Reads the list after filter and category, in display order, so one helper serves both the
    // visibility and the ordering checks.
    QList<qint64> gorunenIdler() const {
        QList<qint64> l;
        for (const KafeUrun &u : d.durum().gorunenler())
            l << u.id;
        return l;
    }
};

// The id is always 1 and fields not passed in keep their defaults. A case that puts several
// products into one list has to give the others their own ids.
KafeUrun urun(const char *ad, const char *aciklama = "", KafeStokTipi tip = KafeStokTipi::stoksuz,
              qint64 bilesen = 0) {
    KafeUrun u;
    u.id = 1;
    u.ad = QString::fromUtf8(ad);
    u.aciklama = QString::fromUtf8(aciklama);
    u.stokTipi = tip;
    u.receteBilesenSayisi = bilesen;
    return u;
}

} // namespace

class TstKafeMenuYonetim : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void suzgec_data() {
        QTest::addColumn<KafeUrun>("urun");
        QTest::addColumn<QString>("kategori");
        QTest::addColumn<KafeMenuSuzgec>("suzgec");
        QTest::addColumn<bool>("uyar");
        // The search folds Turkish letters to plain ones on both sides, so a user without a
        // Turkish keyboard still finds "Çay" by typing "cay".
        QTest::newRow("cay Çay'ı bulur")
            << urun("Çay") << QString() << KafeMenuSuzgec{.arama = "cay"} << true;
        // The product name has no "icecek" in it; the match can come only from the category name
        // passed beside the product. The dotted capital İ has to fold to a plain i.
        QTest::newRow("icecek İÇECEK kategorisini bulur")
            << urun("Latte") << QStringLiteral("İÇECEK") << KafeMenuSuzgec{.arama = "icecek"} << true;
        // The query is in capitals and the text in lower case, and the word stands only in the
        // description, so this covers case folding and the third searched field.
        QTest::newRow("açıklama") << urun("Türk Kahvesi", "Közde pişmiş") << QString()
                                  << KafeMenuSuzgec{.arama = "KÖZDE"} << true;
        QTest::newRow("eşleşmeyen") << urun("Çay") << QStringLiteral("İÇECEK")
                                    << KafeMenuSuzgec{.arama = "tost"} << false;
        // A search of blanks counts as no search. Matched literally, three spaces would hide Çay.
        QTest::newRow("yalnız boşluk aramaz")
            << urun("Çay") << QString() << KafeMenuSuzgec{.arama = "   "} << true;
        // Having recipe components is what counts, not the stock type: both recipe rows are
        // stoksuz, and 2 components pass while 0 do not.
        QTest::newRow("reçeteli: bileşenli stoksuz") << urun("Menemen", "", KafeStokTipi::stoksuz, 2)
                                                     << QString() << KafeMenuSuzgec{.receteli = true} << true;
        QTest::newRow("reçeteli: bileşensiz stoksuz")
            << urun("Menemen") << QString() << KafeMenuSuzgec{.receteli = true} << false;
        QTest::newRow("pasif süzgeci satıştakini geçirmez")
            << urun("Çay") << QString() << KafeMenuSuzgec{.durum = KafeMenuDurumSuzgeci::pasif} << false;
        // urun() sets no station, and a product without one must not slip through when a station
        // is asked for.
        QTest::newRow("istasyon") << urun("Çay") << QString() << KafeMenuSuzgec{.istasyon = KafeIstasyon::bar}
                                  << false;
    }
    void suzgec() {
        QFETCH(KafeUrun, urun);
        QFETCH(QString, kategori);
        QFETCH(KafeMenuSuzgec, suzgec);
        QFETCH(bool, uyar);
        QCOMPARE(suzgec.uyar(urun, kategori), uyar);
        // Tabs are blanks as well, so a filter holding nothing but white space reports itself
        // empty.
        QVERIFY(KafeMenuSuzgec{.arama = " \t "}.bos());
    }

    // Select-all under a filter, gone ids on a load, the chosen category deleted elsewhere or here.
    void secimVeKategori() {
        Kurulum k;
        // Künefe has no "a" in its name and stays visible under the search below through its
        // category, Tatlılar.
        k.d.secimDegistir(3, true);
        k.d.suzgecle(
            KafeMenuSuzgec{.arama = "a"}); // Çay, Latte, Sütlaç, Sahlep, Künefe's category "Tatlılar"
        k.d.secimDegistir(3, true);
        // Künefe is on sale and on the QR menu, so it passes this filter too. The selection is
        // still expected to be empty: a new filter drops the choice instead of keeping the part
        // that remains visible.
        k.d.suzgecle(KafeMenuSuzgec{.durum = KafeMenuDurumSuzgeci::aktif, .qr = KafeMenuQrSuzgeci::qrda});
        QCOMPARE(k.d.durum().secili, QSet<qint64>{});
        k.d.kategoriSec(1);
        k.d.secimDegistir(3, true); // another category's product stays chosen though unseen
        // Select-all replaces the selection with what is visible. Product 3 was chosen but belongs
        // to category 2, and 2 is off sale, so {1, 5} is left.
        k.d.tumunuSec(true);
        QCOMPARE(k.d.durum().secili, (QSet<qint64>{1, 5}));
        QCOMPARE(k.gorunenIdler(), (QList<qint64>{1, 5}));

        // The selection is now {1, 3, 5}. The next menu lacks 5 and moves 1 to category 2: the
        // load has to drop the vanished id and keep 1, although the chosen category 1 no longer
        // shows it.
        k.d.secimDegistir(3, true);
        k.zarf("GET", "menu/yonetim",
               menuJson(Json::array({urunJson(1, "Çay", 2), urunJson(3, "Künefe", 2)})));
        bekle(k.d.yukle());
        QCOMPARE(k.d.durum().secili, (QSet<qint64>{1, 3}));
        QCOMPARE(k.d.durum().kategoriId, 1); // the category is still there
        // seciliUrunler looks in the whole menu, not in the visible list; with category 1 chosen
        // both products are out of sight.
        QCOMPARE(k.d.durum().seciliUrunler().size(), 2);

        // Category 1 is missing from this answer, so the chosen category falls back to 0, and
        // product 1 leaves the selection with it.
        k.zarf("GET", "menu/yonetim",
               Json{{"kategoriler", Json::array({Json{{"id", 2}, {"ad", "Tatlılar"}}})},
                    {"urunler", Json::array({urunJson(3, "Künefe", 2)})}});
        bekle(k.d.yukle());
        QCOMPARE(k.d.durum().kategoriId, 0);
        QCOMPARE(k.d.durum().secili, QSet<qint64>{3});

        k.d.kategoriSec(2);
        // The scripted menu still lists category 2 and Künefe, so a reload could not bring
        // kategoriId to 0; the deletion itself has to do it.
        k.zarf("POST", "menu/kategori/2/sil", Json::object());
        bekle(k.d.kategoriSil(2));
        QCOMPARE(k.d.durum().kategoriId, 0);
        QCOMPARE(k.d.durum().secili, QSet<qint64>{});
    }

    void sirala_data() {
        QTest::addColumn<QList<qint64>>("idler");
        QTest::addColumn<QList<qint64>>("sonuc");
        QTest::newRow("tam liste") << QList<qint64>{5, 4, 3, 2, 1} << QList<qint64>{5, 4, 3, 2, 1};
        // The ids named come first in the order given and the rest follow in their former order:
        // {4, 2} over 1 to 5 gives 4, 2, 1, 3, 5.
        QTest::newRow("eksik idler sona") << QList<qint64>{4, 2} << QList<qint64>{4, 2, 1, 3, 5};
        QTest::newRow("bilinmeyen id yok sayılır") << QList<qint64>{99, 3} << QList<qint64>{3, 1, 2, 4, 5};
    }
    void sirala() {
        QFETCH(QList<qint64>, idler);
        QFETCH(QList<qint64>, sonuc);
        Kurulum k;
        k.zarf("POST", "menu/sirala", Json::object());
        bekle(k.d.sirala(QStringLiteral("urun"), idler));
        QCOMPARE(k.gorunenIdler(), sonuc);
        // One GET means that the accepted order was applied locally, without loading the menu
        // again.
        QCOMPARE(k.sayi("GET", "menu/yonetim"), 1);
        // The body names the kind of list being ordered, as the same path takes a tur.
        QCOMPARE(k.sunucu.istekler("POST", k.yol("menu/sirala")).first().json()["tur"], "urun");
    }

    // A refused order brings back the server's order before the failure reaches the screen.
    void siraHatasiYeniden() {
        Kurulum k;
        k.zarf("POST", "menu/sirala", Json::object(), 422);
        bool atildi = false;
        try {
            bekle(k.d.sirala(QStringLiteral("urun"), {5, 4, 3, 2, 1}));
        } catch (const KafeHata &) {
            atildi = true;
        }
        QVERIFY(atildi);
        // The constructor's load and the reload after the refusal. The reload has finished by the
        // time the exception arrives, so the checks can read the state straight away.
        QCOMPARE(k.sayi("GET", "menu/yonetim"), 2);
        QCOMPARE(k.gorunenIdler(), (QList<qint64>{1, 2, 3, 4, 5}));
        // The busy flag has to be cleared on the failing path too, or the screen would stay locked
        // after a refused order.
        QVERIFY(!k.d.durum().islemde);
    }

    // Three of five already off sale: two writes; failures in the middle go on to the last product.
    void topluDurum() {
        // Products 2, 4 and 5 are off sale already, which leaves 1 and 3 to be written.
        Kurulum k(menuJson(
            Json::array({urunJson(1, "Çay", 1), urunJson(2, "Latte", 1, false), urunJson(3, "Künefe", 2),
                         urunJson(4, "Sütlaç", 2, false), urunJson(5, "Sahlep", 1, false)})));
        // The first write is the one refused, so a run that stopped at an error would never reach
        // product 3.
        k.zarf("POST", "menu/urun/1/durum", Json::object(), 422);
        k.zarf("POST", "menu/urun/3/durum", Json::object());
        // Done before the signal is connected, so the progress list below starts with the run and
        // not with the selection change.
        k.d.tumunuSec(true);
        QStringList ilerleme;
        connect(&k.d, &KafeMenuYonetim::degisti, this, [&] {
            // Other state changes raise the same signal, so a text is recorded only when it
            // differs from the last one.
            if (ilerleme.isEmpty() || ilerleme.last() != k.d.durum().ilerleme)
                ilerleme << k.d.durum().ilerleme;
        });
        const KafeTopluSonuc s = bekle(k.d.topluDurum(k.d.durum().seciliUrunler(), false, std::nullopt));
        QCOMPARE(s.tamam, 1);
        QCOMPARE(s.hatalar, QStringList{QStringLiteral("Çay: Olmadı")});
        // The total counts the writes needed, 2 of the 5 chosen. A failed product advances the
        // count as well, and the empty text marks the end of the run.
        QCOMPARE(ilerleme, (QStringList{"0/2", "1/2", "2/2", ""}));
        QCOMPARE(k.sayi("POST", "menu/urun/2/durum"), 0);
        QVERIFY(k.d.durum().menu->urunler.at(0).aktif);  // failed: unchanged
        QVERIFY(!k.d.durum().menu->urunler.at(2).aktif); // written: off sale locally
        // The selection is cleared even though one product failed.
        QVERIFY(k.d.durum().secili.isEmpty());
        // No reload follows: the written product was changed in the local menu.
        QCOMPARE(k.sayi("GET", "menu/yonetim"), 1);
    }

    // Only the price goes, under one id per product; the run reloads at the end.
    void topluFiyat() {
        Kurulum k;
        // One handler serves all products through the wildcard and takes the id from the last part
        // of the path, so it can refuse 3 alone.
        k.sunucu.isle("POST", k.yol("menu/urun/*"), [](const AlinanIstek &i) {
            const qint64 id = i.yol.section(u'/', -1).toLongLong();
            if (id == 3)
                return Yanit::zarf(422, false, QStringLiteral("Fiyat kilitli"));
            return Yanit::zarf(200, true, QString(), Json{{"urun", urunJson(id, "x", 1)}});
        });
        // Id 99 is not in the menu and is skipped without a request. It counts neither as done nor
        // as failed, hence 2 done, 1 error and 3 writes.
        const KafeTopluSonuc s = bekle(k.d.topluFiyat({{1, 55.5}, {3, 60}, {5, 70}, {99, 10}}));
        QCOMPARE(s.tamam, 2);
        QCOMPARE(s.hatalar, QStringList{QStringLiteral("Künefe: Fiyat kilitli")});
        QList<AlinanIstek> yazilan;
        // The server's record also holds the menu loads, so the writes are picked out before they
        // are counted.
        for (const AlinanIstek &i : k.sunucu.istekler())
            if (i.yontem == "POST")
                yazilan << i;
        QCOMPARE(yazilan.size(), 3);
        QCOMPARE(yazilan.at(0).yol, k.yol("menu/urun/1"));
        Json beklenen = Json{{"fiyat", 55.5}};
        Json govde = yazilan.at(0).json();
        // The request id differs from run to run. It is taken out first so that the rest of the
        // body can be compared whole, which proves that nothing but the price is sent.
        const std::string id = govde["istek_id"];
        govde.erase("istek_id");
        QCOMPARE(govde, beklenen);
        // The id in the body and the one in the header have to agree, as both name the same write.
        QCOMPARE(QByteArray::fromStdString(id), yazilan.at(0).baslik("X-Istek-Kimligi"));
        QVERIFY(yazilan.at(1).json()["istek_id"] != yazilan.at(0).json()["istek_id"]);
        QCOMPARE(k.sayi("GET", "menu/yonetim"), 2);
        QVERIFY(k.d.durum().ilerleme.isEmpty());
    }

    // A sign-in change during a bulk run: nothing more goes out under the next user's token.
    void oturumDegisinceDurur() {
        Kurulum k;
        int gelen = 0;
        k.sunucu.isle("POST", k.yol("menu/urun/*"), [&](const AlinanIstek &i) {
            // The user changes while the second write is still waiting for its reply, so the run
            // learns of it only when it resumes. Three of the five products are left at that
            // point.
            if (++gelen == 2)
                k.d.yenidenKur();
            const qint64 id = i.yol.section(u'/', -1).toLongLong();
            return Yanit::zarf(200, true, QString(), Json{{"urun", urunJson(id, "x", 1)}});
        });
        bekle(k.d.topluFiyat({{1, 51}, {2, 52}, {3, 53}, {4, 54}, {5, 55}}));
        QCOMPARE(gelen, 2);
        QVERIFY(!k.d.durum().menu); // the new user's state, untouched by the old run
        QVERIFY(k.d.durum().ilerleme.isEmpty());
    }

    // The recipe and picture fail as warnings; a short recipe says how short.
    void urunKaydetUyarilar() {
        Kurulum k;
        k.zarf("POST", "menu/urun", Json{{"urun", urunJson(40, "Latte", 1)}});
        // The paths carry 40, the id returned by the product write, so the recipe and the picture
        // can only follow it. The server confirms 2 components for the 3 sent, which becomes
        // "2/3".
        k.zarf(
            "POST", "menu/urun/40/recete",
            Json{{"bilesenler", Json::array({Json{{"stok_kart_id", 9001}}, Json{{"stok_kart_id", 9002}}})}});
        k.zarf("POST", "menu/urun/40/gorsel", Json::object(), 413);
        KafeUrunTaslagi t;
        t.ad = QStringLiteral("Latte");
        t.fiyat = 85;
        t.stokTipi = KafeStokTipi::recete;
        t.receteGonder = true;
        KafeReceteSatiri sut;
        sut.stokKartId = 9001;
        sut.miktar = 0.25;
        KafeReceteSatiri kahve;
        kahve.stokKartId = 9002;
        // The same line goes twice and must not be merged: all three are expected in the request.
        t.recete = {sut, kahve, kahve};
        t.gorsel = YuklenecekGorsel{QStringLiteral("latte.png"), QByteArray("\x89PNG")};
        // No id means a new product, posted to menu/urun. The result is the warning text, empty
        // when all parts were stored.
        const std::optional<QString> uyari = bekle(k.d.urunKaydet(std::nullopt, t));
        QCOMPARE(uyari.value_or(QString()),
                 QStringLiteral("Reçete eksik kaydedildi: 2/3 bileşen.\nGörsel yüklenemedi: Olmadı"));
        const Json recete = k.sunucu.istekler("POST", k.yol("menu/urun/40/recete")).first().json();
        QCOMPARE(recete["bilesenler"].size(), 3u);
        QCOMPARE(recete["bilesenler"][0]["miktar"].get<double>(), 0.25);
        // The product itself was stored, so the menu is loaded again despite the warnings.
        QCOMPARE(k.sayi("GET", "menu/yonetim"), 2);

        // Without the recipe flag no recipe is written; a failed product write writes nothing else.
        t.receteGonder = false;
        t.gorsel.reset();
        k.zarf("POST", "menu/urun/40", Json::object(), 422);
        // The product write comes first and its failure is thrown, not returned as a warning. The
        // counts below stay where the first save left them: one recipe, two loads.
        QVERIFY_THROWS_EXCEPTION(KafeHata, bekle(k.d.urunKaydet(40, t)));
        QCOMPARE(k.sayi("POST", "menu/urun/40/recete"), 1);
        QCOMPARE(k.sayi("GET", "menu/yonetim"), 2);
    }

    void yeniFiyat_data() {
        QTest::addColumn<int>("kural");
        QTest::addColumn<double>("fiyat");
        QTest::addColumn<double>("deger");
        QTest::addColumn<double>("adim");
        QTest::addColumn<double>("sonuc");
        // For this rule deger is the new price itself and fiyat plays no part; for the others it
        // is a percentage or an amount. adim is the rounding step in lira, and 0 rounds to the
        // kuruş.
        const int sabit = int(KafeFiyatKurali::sabit);
        // 12.26 / 0.5 is 24.52, which rounds to 25 steps or 12.50; 12.24 gives 24.48, so 24 steps
        // or 12.00.
        QTest::newRow("sabit 12.26, 50 kr") << sabit << 30.0 << 12.26 << 0.5 << 12.5;
        QTest::newRow("sabit 12.24, 50 kr") << sabit << 30.0 << 12.24 << 0.5 << 12.0;
        QTest::newRow("sabit 45, 5 ₺") << sabit << 30.0 << 45.0 << 5.0 << 45.0;
        // A zero price is a legal result here. Turning it down is the preview's job, see onizleme.
        QTest::newRow("%100 azalt") << int(KafeFiyatKurali::yuzdeAzalt) << 30.0 << 100.0 << 1.0 << 0.0;
        QTest::newRow("47,30 +%10 yok") << int(KafeFiyatKurali::yuzdeArtir) << 47.30 << 10.0 << 0.0 << 52.03;
        QTest::newRow("47,30 +%10, 1 ₺") << int(KafeFiyatKurali::yuzdeArtir) << 47.30 << 10.0 << 1.0 << 52.0;
        // The percentage is applied before the step: 52.03 / 5 is 10.406, so 10 steps or 50, even
        // though the "increase" ends at barely more than the old 47.30.
        QTest::newRow("47,30 +%10, 5 ₺") << int(KafeFiyatKurali::yuzdeArtir) << 47.30 << 10.0 << 5.0 << 50.0;
        // 1.005 is 1.00499… in binary: a bare rounding of the double would give 1.00.
        QTest::newRow("yarım kuruş yukarı") << int(KafeFiyatKurali::tutarEkle) << 1.0 << 0.005 << 0.0 << 1.01;
        QTest::newRow("50 - 9") << int(KafeFiyatKurali::tutarCikar) << 50.0 << 9.0 << 0.0 << 41.0;
    }
    void yeniFiyat() {
        QFETCH(int, kural);
        QFETCH(double, fiyat);
        QFETCH(double, deger);
        QFETCH(double, adim);
        QFETCH(double, sonuc);
        // QCOMPARE allows doubles a tiny relative difference, so 52.03 need not match to the last
        // bit, but the expected 0.0 has to be hit exactly.
        QCOMPARE(kafeYeniFiyat(KafeFiyatKurali(kural), fiyat, deger, adim), sonuc);
    }

    // The skip reasons in order, each reason once in the summary.
    void onizleme() {
        KafeUrun a = urun("A");
        a.fiyat = 50;
        a.indirimliFiyat = 40;
        KafeUrun b = urun("B");
        b.id = 2;
        b.fiyat = 45;
        KafeUrun c = urun("C");
        c.id = 3;
        c.fiyat = 44;
        c.indirimliFiyat = 40;
        // 50 - 10 gives 40, equal to the discounted price. Equal is already too much, as the
        // discount has to lie strictly below; taking off 9 leaves 41 and passes.
        QList<KafeFiyatOnizleme> o = kafeFiyatOnizle({a}, KafeFiyatKurali::tutarCikar, 10, 0);
        QCOMPARE(o.at(0).yeniFiyat, 40.0);
        QCOMPARE(o.at(0).neden.value_or(QString()),
                 QStringLiteral("İndirimli fiyatı (40,00 ₺) yeni fiyatın altında kalmıyor"));
        QVERIFY(!kafeFiyatOnizle({a}, KafeFiyatKurali::tutarCikar, 9, 0).at(0).neden);
        // A fixed 45 leaves b where it was, so it is skipped, while c rises from 44 to 45 and
        // keeps its discount of 40 below that.
        o = kafeFiyatOnizle({a, b, c}, KafeFiyatKurali::sabit, 45, 5);
        QCOMPARE(o.at(1).neden.value_or(QString()), QStringLiteral("Fiyat değişmiyor"));
        QVERIFY(!o.at(2).neden);
        // All three fall to 0. For a and c the discount rule would be broken as well, so a single
        // reason in the summary shows that the zero price is tested first.
        o = kafeFiyatOnizle({a, b, c}, KafeFiyatKurali::yuzdeAzalt, 100, 1);
        QCOMPARE(kafeAtlananOzeti(o), QStringLiteral("3 ürün atlanacak (Yeni fiyat sıfır ya da eksi)."));
        // At 40 the discounts of a and c are no longer below the price; b drops from 45 to 40 and
        // stays in. Two products share one reason, which is written once.
        o = kafeFiyatOnizle({a, b, c}, KafeFiyatKurali::sabit, 40, 0);
        QCOMPARE(
            kafeAtlananOzeti(o),
            QStringLiteral("2 ürün atlanacak (İndirimli fiyatı (40,00 ₺) yeni fiyatın altında kalmıyor)."));
    }

    // Against the stand-in: a recipe over the warehouse's cafe cards and a picture served back;
    // the bulk price body changes the price only.
    void standinReceteVeGorsel() {
        DemoOturumu o;
        QVERIFY(o.kur(26));
        KafeIstemci istemci(o.k());
        KafeMenuYonetim d{KafeMenuYonetim::Ortam{.istemci = istemci, .bekleme = hemen, .ilkYukleme = false}};
        bekle(d.yukle());
        KafeUrunTaslagi t;
        t.ad = QStringLiteral("Latte Özel");
        t.kategoriId = 1;
        t.fiyat = 95;
        t.stokTipi = KafeStokTipi::recete;
        t.receteGonder = true;
        KafeReceteSatiri sut;
        sut.stokKartId = 9001;
        sut.miktar = 0.2;
        sut.birim = QStringLiteral("Lt");
        t.recete = {sut};
        QImage resim(4, 4, QImage::Format_RGB32);
        resim.fill(Qt::darkYellow);
        // The image is encoded through the buffer into png, so the draft may take the bytes only
        // after the save.
        QByteArray png;
        QBuffer b(&png);
        resim.save(&b, "PNG");
        t.gorsel = YuklenecekGorsel{QStringLiteral("latte.png"), png};
        // No warning text means that the recipe and the picture were both stored.
        QVERIFY(!bekle(d.urunKaydet(std::nullopt, t)));
        const KafeUrun yeni = d.durum().menu->urunler.last();
        QCOMPARE(yeni.ad, QStringLiteral("Latte Özel"));
        QCOMPARE(yeni.receteBilesenSayisi, 1);
        QVERIFY(yeni.gorsel.startsWith(QStringLiteral("http")));
        const QList<Json> recete = bekle(istemci.recete(yeni.id));
        QCOMPARE(recete.size(), 1);
        // The draft line carried no name, so this one comes from the warehouse card 9001.
        QCOMPARE(KafeReceteSatiri::json(recete.first()).ad, QStringLiteral("Süt 1 Lt"));

        const KafeTopluSonuc s = bekle(d.topluFiyat({{yeni.id, 99.5}}));
        QCOMPARE(s.tamam, 1);
        const KafeUrun sonra = d.durum().menu->urunler.last();
        QCOMPARE(sonra.fiyat, 99.5);
        QCOMPARE(sonra.ad, yeni.ad);
        QCOMPARE(sonra.gorsel, yeni.gorsel);
    }

    // New products saved under a dropped reply, a 5xx after the write and a second save: the same
    // body goes again under the same id, and each product is stored once.
    void belirsizYeniUrunTekKez_data() {
        QTest::addColumn<QString>("anahtar");
        QTest::newRow("yaz ve düşür") << QStringLiteral("yaz_ve_dusur");
        QTest::newRow("yazdıktan sonra 5xx") << QStringLiteral("yaz_ve_hata");
    }
    void belirsizYeniUrunTekKez() {
        QFETCH(QString, anahtar);
        DemoOturumu o;
        QVERIFY(o.kur(26));
        KafeIstemci istemci(o.k());
        KafeMenuYonetim d{KafeMenuYonetim::Ortam{.istemci = istemci, .bekleme = hemen, .ilkYukleme = false}};
        bekle(d.yukle());
        const qsizetype once = d.durum().menu->urunler.size();
        // Three different products, so an id kept from one round cannot pass for the write of the
        // next.
        for (int tur = 0; tur < 3; ++tur) {
            KafeUrunTaslagi t;
            t.ad = QStringLiteral("Deneme %1").arg(tur);
            t.fiyat = 40 + tur;
            Json ayar = Json::object();
            // One switch takes the status to answer with, the other a plain true.
            ayar[anahtar.toStdString()] = anahtar == u"yaz_ve_hata" ? Json(503) : Json(true);
            ayar["yol_oneki"] = "/kafe/menu/urun";
            ayar["kalan"] = 2; // both sends of the first save
            QVERIFY(o.sunucu.anahtarlar().guncelle(ayar, nullptr));
            // Starts as false, so a first save that does not throw, or throws a definite failure,
            // fails the check below.
            bool belirsiz = false;
            try {
                bekle(d.urunKaydet(std::nullopt, t));
            } catch (const KafeHata &h) {
                belirsiz = h.belirsiz();
            }
            QVERIFY(belirsiz);
            // The user saves the same product again: the kept id makes it the same write.
            bekle(d.urunKaydet(std::nullopt, t));
        }
        // Each round sends its product at least three times, twice in the first save and once more
        // in the second, and adds one row to the menu.
        QCOMPARE(d.durum().menu->urunler.size(), once + 3);
        o.sunucu.anahtarlar().sifirla();
    }
};

} // namespace tst_kafe_menu_yonetim

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_kafe_menu_yonetim::TstKafeMenuYonetim)
#include "tst_kafe_menu_yonetim.moc"
