// Menu management's windows and screen: the product form's checks and its body, the recipe read
// in the window on the scripted server, the picture limit, the column choice of the table, and
// the screen over the stand-in with its windows and questions recorded.
#include "app/ekranlar/kafe/kafe_istemci.h"
#include "app/ekranlar/kafe/kafe_menu_ekrani.h"
#include "app/ekranlar/kafe/kafe_menu_pencereleri.h"
#include "app/ekranlar/kafe/kafe_menu_tablosu.h"
#include "app/ekranlar/kafe/kafe_urun_duzenle.h"
#include "app/ekranlar/kafe/kafe_urun_formu.h"
#include "app/ekranlar/kafe/kit/kf_alanlar.h"
#include "app/ekranlar/kafe/kit/kf_dugmeler.h"
#include "app/ekranlar/ortak/form_bekcisi.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_gorsel_alani.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/tiklama.h"

#include <QLineEdit>
#include <QMenu>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kafe_menu_ekrani {

namespace {

// Used only by receteOkuma, both as the base of the client's address and as the start of the
// scripted path. If the two differed, the client's request would not meet its scripted answer.
const QString kApi = QStringLiteral("/api/mobile");

// Two categories on different stations and no products. Id 1 must stay on the bar station, because
// kategoriVeIstasyon expects a new product to move there, and it must stay first for
// satirMetinleri.
KafeMenu menu() {
    KafeMenu m;
    KafeKategori icecek;
    icecek.id = 1;
    icecek.ad = QStringLiteral("Sıcak İçecekler");
    icecek.istasyon = KafeIstasyon::bar;
    KafeKategori tatli;
    tatli.id = 2;
    tatli.ad = QStringLiteral("Tatlılar");
    tatli.istasyon = KafeIstasyon::kasa;
    m.kategoriler = {icecek, tatli};
    return m;
}

// An existing product with one variant and one option. The expected body in govde, the "7" in
// receteOkuma's path and the "1 varyant · 1 opsiyon" texts all repeat these values, so a change
// here has to be made there too.
KafeUrun latte() {
    KafeUrun u;
    u.id = 7;
    u.ad = QStringLiteral("Latte");
    u.kategoriId = 1;
    u.fiyat = 85;
    // Equal to the list price, which means no discount: the body then carries a null
    // "indirimli_fiyat".
    u.satisFiyati = 85;
    u.istasyon = KafeIstasyon::bar;
    KafeVaryant v;
    v.id = 3;
    v.grup = QStringLiteral("Boy");
    v.ad = QStringLiteral("Küçük");
    v.varsayilan = true;
    v.sira = 1;
    u.varyantlar = {v};
    KafeOpsiyon o;
    o.id = 4;
    o.grup = QStringLiteral("Süt");
    o.ad = QStringLiteral("Yulaf sütü");
    o.fiyatFarki = 10;
    o.sira = 1;
    // The option's stock link. The card, the amount and the unit have to come out of the form
    // unchanged, although no test edits them.
    o.stokKartId = 9004;
    o.stokMiktar = 0.2;
    o.stokBirim = QStringLiteral("Lt");
    u.opsiyonlar = {o};
    return u;
}

// The smallest form that passes denetle(): a name and a price of 60. Tests start from it and spoil
// one thing, so the error they get comes from that change. Category 0 means none chosen.
KafeUrunFormu yeniForm(qint64 kategori = 0) {
    KafeUrunFormu f = KafeUrunFormu::ac(menu(), std::nullopt, kategori);
    f.ad = QStringLiteral("Türk Kahvesi");
    f.fiyat = QStringLiteral("60");
    return f;
}

// A row as if just added: id and order stay unset, which is why govde expects neither key for it.
KafeSecenekSatiri satir(const QString &grup, const QString &ad) {
    KafeSecenekSatiri s;
    s.grup = grup;
    s.ad = ad;
    return s;
}

// An empty result stands for a form without errors, which enCok uses as its pass mark.
QString hataMetni(const KafeUrunFormu &f) {
    const std::optional<KafeUrunFormu::Hata> h = f.denetle();
    return h ? h->mesaj : QString();
}

} // namespace

// Qt runs a slot once for each row of the slot with the same name plus "_data", so the two must be
// renamed together. The class has no fields; each test builds its own form, window or session.
class TstKafeMenuEkrani : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fiyatOkuma_data() {
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<double>("fiyat");
        QTest::newRow("binlik ve virgül") << QStringLiteral("1.234,50") << 1234.5;
        QTest::newRow("virgül") << QStringLiteral("12,5") << 12.5;
        // A point before exactly three digits groups thousands, so this is 1250 and not 1.25.
        QTest::newRow("binlik noktası") << QStringLiteral("1.250") << 1250.0;
        // A point before one or two digits is asked, never saved as either reading.
        QTest::newRow("nokta sorulur") << QStringLiteral("12.5") << -1.0;
    }
    void fiyatOkuma() {
        QFETCH(QString, yazilan);
        QFETCH(double, fiyat);
        KafeUrunFormu f = yeniForm();
        f.fiyat = yazilan;
        // A refused text has no price to compare, so this branch ends the test before the draft is
        // made.
        if (fiyat < 0) {
            QVERIFY(f.denetle());
            QVERIFY2(f.denetle()->mesaj.contains(QStringLiteral("iki türlü okunabilir")),
                     qPrintable(f.denetle()->mesaj));
            return;
        }
        QVERIFY(!f.denetle());
        QCOMPARE(f.taslak().fiyat, fiyat);
    }

    // The checks in order, each on its tab.
    void denetim_data() {
        // The number selects the case in denetim's switch. A row without a matching case would
        // leave the form valid and fail at QVERIFY(h).
        QTest::addColumn<int>("durum");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<int>("sekme");
        QTest::newRow("ad") << 0 << QStringLiteral("Ürün adı zorunlu.") << int(KafeUrunSekmesi::genel);
        QTest::newRow("indirim fiyata eşit")
            << 1
            << QStringLiteral("İndirimli fiyat sıfırdan büyük ve fiyattan küçük olmalı (boş = indirim yok).")
            << int(KafeUrunSekmesi::genel);
        QTest::newRow("doğrudan stok kartsız")
            << 2 << QStringLiteral("Doğrudan stok ürünü için Depo'dan ürün seçin.")
            << int(KafeUrunSekmesi::recete);
        QTest::newRow("reçete okunurken")
            << 3 << QStringLiteral("Mevcut reçete okunuyor; birkaç saniye sonra tekrar kaydedin.")
            << int(KafeUrunSekmesi::recete);
        QTest::newRow("yüklü reçete boş") << 4 << QStringLiteral("Reçeteli ürünün en az bir bileşeni olmalı.")
                                          << int(KafeUrunSekmesi::recete);
        QTest::newRow("miktar sıfır") << 5 << QStringLiteral("Reçete bileşen miktarı sıfırdan büyük olmalı.")
                                      << int(KafeUrunSekmesi::recete);
        // The message quotes the text as typed, so this row depends on the "120" written in case
        // 6.
        QTest::newRow("fire 100 üstü")
            << 6 << QStringLiteral("“120” kabul edilmez: %0 ile %100 arasında olmalı.")
            << int(KafeUrunSekmesi::recete);
        QTest::newRow("adsız satır") << 7 << QStringLiteral("Varyant/opsiyon satırlarında ad boş olamaz.")
                                     << int(KafeUrunSekmesi::secenek);
    }
    void denetim() {
        QFETCH(int, durum);
        QFETCH(QString, mesaj);
        QFETCH(int, sekme);
        KafeUrunFormu f = yeniForm();
        switch (durum) {
        case 0:
            // A name of spaces alone counts as missing.
            f.ad = QStringLiteral("  ");
            f.fiyat.clear(); // the name is checked first
            break;
        case 1:
            // The price is also 60, so this is the edge: a discount has to be strictly below the
            // price.
            f.indirimli = QStringLiteral("60");
            break;
        case 2:
            f.stokTipi = KafeStokTipi::direkt;
            break;
        case 3:
            f.stokTipi = KafeStokTipi::recete;
            // This flag alone separates the case from the next one. With the same stock type and
            // no rows, a recipe still being read asks the user to wait, while one not being read
            // is reported as empty.
            f.receteOkunuyor = true;
            break;
        case 4:
            f.stokTipi = KafeStokTipi::recete;
            break;
        case 5:
            // The stock type is not set here, unlike in case 4: component rows are checked even
            // when recipe stock was not chosen in the test.
            f.recete = {KafeReceteFormSatiri{9001, QStringLiteral("Süt"), QStringLiteral("0"),
                                             QStringLiteral("Lt"), QString(), false}};
            break;
        case 6:
            // The amount is a valid 1, so the check gets past it and reaches the waste percentage.
            f.recete = {KafeReceteFormSatiri{9001, QStringLiteral("Süt"), QStringLiteral("1"),
                                             QStringLiteral("Lt"), QStringLiteral("120"), false}};
            break;
        case 7:
            f.varyantlar = {satir(QStringLiteral("Boy"), QString())};
            break;
        }
        const std::optional<KafeUrunFormu::Hata> h = f.denetle();
        // Has to come before the two comparisons, which dereference the optional; QVERIFY leaves
        // the test when there is no error.
        QVERIFY(h);
        QCOMPARE(h->mesaj, mesaj);
        QCOMPARE(int(h->sekme), sekme);
    }

    // 0 and 21 lie just outside the range and 20 is its upper end. A fraction is refused, not
    // rounded, and an empty box is refused, not read as a default.
    void enCok_data() {
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<bool>("gecer");
        QTest::newRow("0") << QStringLiteral("0") << false;
        QTest::newRow("21") << QStringLiteral("21") << false;
        QTest::newRow("2,5") << QStringLiteral("2,5") << false;
        QTest::newRow("boş") << QString() << false;
        QTest::newRow("20") << QStringLiteral("20") << true;
    }
    void enCok() {
        QFETCH(QString, yazilan);
        QFETCH(bool, gecer);
        KafeUrunFormu f = yeniForm();
        KafeSecenekSatiri shot = satir(QStringLiteral("Ekstralar"), QStringLiteral("Shot"));
        shot.enFazla = yazilan;
        f.opsiyonlar = {shot};
        QCOMPARE(hataMetni(f).isEmpty(), gecer);
        // The 20 is written out because just one row passes. Another accepted value would need its
        // own expected number.
        if (gecer)
            QCOMPARE(f.taslak().govde()["opsiyonlar"][0]["azami_secim"], 20);
        else
            QCOMPARE(hataMetni(f), QStringLiteral("Opsiyonda \"en çok\" seçim 1-20 arasında olmalı."));
    }

    // A new product follows its category's station; an existing one keeps its own.
    void kategoriVeIstasyon() {
        KafeUrunFormu yeni = KafeUrunFormu::ac(menu(), std::nullopt, 0);
        QCOMPARE(yeni.taslak().kategoriId, 0);
        // Without a category the station is the kitchen, so the move to the bar below can only
        // come from kategoriSec.
        QCOMPARE(yeni.istasyon, KafeIstasyon::mutfak);
        yeni.kategoriSec(menu(), 1);
        QCOMPARE(yeni.istasyon, KafeIstasyon::bar);
        KafeUrunFormu var = KafeUrunFormu::ac(menu(), latte(), 0);
        // Category 1 belongs to the bar, so a station still at servis shows that choosing it did
        // not overwrite the product's own.
        var.istasyon = KafeIstasyon::servis;
        var.kategoriSec(menu(), 1);
        QCOMPARE(var.istasyon, KafeIstasyon::servis);
    }

    // The body with its keys in order: an edited product whose option link is carried through, a
    // new variant row without id or order, "stok_kart_id" only for direct stock.
    void govde() {
        KafeUrunFormu f = KafeUrunFormu::ac(menu(), latte(), 0);
        // Set while the product is not direct stock, so "stok_kart_id" must be absent from the
        // keys below. The same value appears as 9013 once the type is switched at the end.
        f.stokKart = 9013; // left from an earlier choice
        // The spaces around the group are deliberate: the body must carry "Boy", the same group as
        // the first variant.
        KafeSecenekSatiri buyuk = satir(QStringLiteral(" Boy "), QStringLiteral("Büyük"));
        buyuk.fark = QStringLiteral("15");
        f.varyantlar << buyuk;
        // Index 0 is the variant from latte(), already a default; index 1 is the row just added.
        f.varyantlar[1].varsayilan = true; // two defaults in one group are sent as they are
        Json govde = f.taslak().govde();
        QStringList anahtarlar;
        // Collects the keys in the object's own iteration order. The expected list is not
        // alphabetical, so it holds only while Json keeps insertion order.
        for (auto it = govde.begin(); it != govde.end(); ++it)
            anahtarlar << QString::fromStdString(it.key());
        QCOMPARE(anahtarlar, (QStringList{"ad", "kategori_id", "fiyat", "indirimli_fiyat", "kdv", "istasyon",
                                          "aciklama", "tip", "varyantlar", "opsiyonlar"}));
        const Json beklenen = Json::parse(R"({
            "ad": "Latte", "kategori_id": 1, "fiyat": 85.0, "indirimli_fiyat": null, "kdv": 10.0,
            "istasyon": "bar", "aciklama": "", "tip": "no_stock",
            "varyantlar": [
                {"id": 3, "grup": "Boy", "ad": "Küçük", "fiyat_farki": 0.0, "varsayilan": true, "aktif": true, "sira": 1},
                {"grup": "Boy", "ad": "Büyük", "fiyat_farki": 15.0, "varsayilan": true, "aktif": true}],
            "opsiyonlar": [
                {"id": 4, "grup": "Süt", "ad": "Yulaf sütü", "fiyat_farki": 10.0, "azami_secim": 1, "aktif": true,
                 "sira": 1, "stok_kart_id": 9004, "stok_miktar": 0.2, "stok_birim": "Lt"}]})");
        // The texts are compared, not the values, so key order inside the rows counts as well, and
        // so does number form: 85.0 and 85 are equal as values but differ here.
        QCOMPARE(QString::fromStdString(govde.dump()), QString::fromStdString(beklenen.dump()));
        f.stokTipi = KafeStokTipi::direkt;
        QCOMPARE(f.taslak().govde()["stok_kart_id"], 9013);
        QCOMPARE(f.taslak().govde()["tip"], "direct_stock");
    }

    // The recipe read in the window: a failure shows its message and the retry reads again; the
    // rows read and left alone are not written; one card added twice is two rows.
    void receteOkuma() {
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(kApi)};
        KafeIstemci istemci{*auth.client};
        const QString yol = kApi + QStringLiteral("/kafe/menu/urun/7/recete");
        // The answers are used in turn: the first read gets the 500, the retry gets the component.
        sunucu.yanitla("GET", yol,
                       QList<Yanit>{Yanit::zarf(500, false, QStringLiteral("Sunucu hatası")),
                                    Yanit::zarf(200, true, QString(),
                                                Json{{"bilesenler", Json::array({Json{{"stok_kart_id", 9001},
                                                                                      {"ad", "Süt 1 Lt"},
                                                                                      {"miktar", 0.25},
                                                                                      {"birim", "Lt"}}})}})});
        KafeUrun u = latte();
        // Recipe stock on an existing product is what makes the window start reading as it opens.
        u.stokTipi = KafeStokTipi::recete;
        // Declared after the client so that it is destroyed first, taking its child window along
        // while the client that window points to still exists.
        QWidget kap;
        auto *p = new KafeUrunDuzenlePenceresi({.istemci = &istemci}, menu(), u, 0, &kap);
        // True before the event loop has run: the read is marked in the constructor, so there is
        // no moment when a save could take the unread recipe for an empty one.
        QVERIFY(p->form().receteOkunuyor);
        QVERIFY(QTest::qWaitFor([&] { return !p->form().receteOkunuyor; }, 5000));
        // Only the start and the end are compared; the reason between them comes from the failed
        // request.
        QVERIFY(p->form().receteHatasi->startsWith(QStringLiteral("Mevcut reçete okunamadı: ")));
        QVERIFY(p->form().receteHatasi->endsWith(QStringLiteral(" — kaydederseniz reçete değiştirilmez.")));
        // After a failed read the form has no rows. Sending them would replace the stored recipe
        // with nothing.
        QVERIFY(!p->form().taslak().receteGonder);
        p->receteYukle();
        QVERIFY(QTest::qWaitFor([&] { return p->form().receteYuklendi; }, 5000));
        QCOMPARE(p->form().recete.size(), 1);
        // The amount is held as text to edit, with a decimal comma: 0.25 from the server becomes
        // "0,25".
        QCOMPARE(p->form().recete.first().miktar, QStringLiteral("0,25"));
        QVERIFY(!p->form().taslak().receteGonder);
        p->receteYukle(); // loaded: never read again
        // The failed read and the retry make two; the call on a loaded recipe adds none.
        QCOMPARE(sunucu.istekSayisi("GET", yol), 2);
    }

    // A product written into holds the window: Esc and a route change ask once, staying keeps
    // what was typed, agreeing closes the window (no draft) and goes where the route pointed; an
    // untouched window closes at once.
    void yazilanUrunTutulur() {
        Kapsayici oturum;
        SeciliRota &rota = oturum.al<SeciliRota>();
        rota.git(QStringLiteral("/zelpa-kafem/menu"));
        QWidget kap;
        kap.resize(1300, 860);
        kap.show();
        // Starts the window's task and returns once its layer is up. The task is held by pointer
        // so it stays alive while the test works the window, and can later be moved into bekle for
        // its result.
        const auto ac = [&] {
            auto g = std::make_shared<QCoro::Task<std::optional<KafeUrunTaslagi>>>(
                kafeUrunDuzenleAc(&kap, {.oturum = &oturum}, menu(), latte(), 0));
            (void)QTest::qWaitFor([&] { return DpxDiyalogKatmani::enUstteki(&kap) != nullptr; }, 2000);
            return g;
        };
        // Counts only visible boxes, so a question that is hidden but not yet deleted is not taken
        // for an open one.
        const auto sorular = [&kap] {
            int n = 0;
            for (QWidget *w : kap.findChildren<QWidget *>(QStringLiteral("dpxOnayKutusu")))
                n += w->isVisible();
            return n;
        };
        // Looks for the button in the topmost dialog, so call it only once the question is
        // showing; before that the topmost dialog is the product window.
        const auto cevap = [&kap](const char *dugme) {
            DpxDiyalogKatmani::enUstteki(&kap)
                ->kutu()
                ->findChild<QAbstractButton *>(QString::fromLatin1(dugme))
                ->click();
        };
        auto gorev = ac();
        // Taken now, while the product window is on top. Once a question opens, enUstteki returns
        // the question's layer instead.
        auto *p = qobject_cast<KafeUrunDuzenlePenceresi *>(DpxDiyalogKatmani::enUstteki(&kap)->kutu());
        QVERIFY(p && !p->kirli());
        QLineEdit *ad = p->findChild<KfGirdi *>(QStringLiteral("kafe-urun-ad"))->findChild<QLineEdit *>();
        // Typed through the inner line edit, so the change takes the same way into the form as a
        // user's. The name becomes "Latte buzlu", which is checked after the question is declined.
        QTest::keyClicks(ad, QStringLiteral(" buzlu"));
        QVERIFY(p->kirli());
        QTest::keyClick(DpxDiyalogKatmani::enUstteki(&kap), Qt::Key_Escape);
        QTRY_COMPARE(sorular(), 1);
        rota.git(QStringLiteral("/zelpa-kafem/pos"));
        // A fixed wait, because nothing is expected to happen and so there is no condition to wait
        // for; a second question would get time to show.
        QTest::qWait(50);
        QCOMPARE(sorular(), 1);
        cevap("vazgec");
        // Waits for the guard as well as the box. The next route change must meet a guard with no
        // open question, or it would join the old one as the change above did.
        QTRY_VERIFY(sorular() == 0 && !p->bekci().soruAcik());
        QCOMPARE(rota.deger(), QStringLiteral("/zelpa-kafem/menu"));
        QCOMPARE(p->form().ad, latte().ad + QStringLiteral(" buzlu"));
        // Staying once is not remembered: the same change asks again.
        rota.git(QStringLiteral("/zelpa-kafem/pos"));
        QTRY_COMPARE(sorular(), 1);
        cevap("onay");
        QTRY_COMPARE(rota.deger(), QStringLiteral("/zelpa-kafem/pos"));
        // Leaving gives the caller no draft, so nothing typed can be saved by accident.
        QCOMPARE(bekle(std::move(*gorev)), std::nullopt);

        // Opened again from the same product and not typed into, so Esc ends the task without an
        // answer from the test.
        gorev = ac();
        QTest::keyClick(DpxDiyalogKatmani::enUstteki(&kap), Qt::Key_Escape);
        QCOMPARE(bekle(std::move(*gorev)), std::nullopt);
        QCOMPARE(sorular(), 0);
    }

    // A 6 MB picture is refused with the 5 MB text; the other pickers keep 8 MB.
    void gorselSiniri() {
        QWidget kap;
        auto *p = new KafeUrunDuzenlePenceresi({}, menu(), std::nullopt, 0, &kap);
        p->sekmeSec(KafeUrunSekmesi::gorsel);
        auto *alan = p->findChild<DpxGorselAlani *>(QStringLiteral("kafe-urun-gorsel-alani"));
        QVERIFY(alan);
        QVERIFY(alan->ipucuMetni().contains(QStringLiteral("maks. 5 MB")));
        // 6 MB lies between the two limits, so the general 8 MB limit would let this size through.
        const QByteArray alti(6 * 1024 * 1024, 'x');
        // Adding runs as a task; waiting for its end makes the empty list below a result and not
        // just a state before the adding.
        bekle(alan->dosyalariEkle({{QStringLiteral("/tmp/buyuk.png"), alti.size(), alti}}));
        QVERIFY(p->form().gorseller.isEmpty());
        // A picker with default settings, to show that the product window's limit is its own.
        DpxGorselAlani baska({});
        QVERIFY(baska.ipucuMetni().contains(QStringLiteral("maks. 8 MB")));
    }

    // Columns are added as room grows: none at 600, the station at 920, the category at 1200, all
    // four at 1500. Fields not named keep their defaults, which is why only the single category
    // row writes tumUrunler.
    void sutunlar_data() {
        QTest::addColumn<bool>("tum");
        QTest::addColumn<int>("genislik");
        QTest::addColumn<KafeMenuSutunlari>("beklenen");
        QTest::newRow("920 tümü") << true << 920 << KafeMenuSutunlari{.istasyon = true};
        QTest::newRow("1200 tümü") << true << 1200 << KafeMenuSutunlari{.kategori = true, .istasyon = true};
        // Within one category its name needs no column, so options and stock already fit at 1200,
        // where the full list shows neither.
        QTest::newRow("1200 kategori")
            << false << 1200
            << KafeMenuSutunlari{.secenekler = true, .stok = true, .istasyon = true, .tumUrunler = false};
        QTest::newRow("1500 tümü") << true << 1500
                                   << KafeMenuSutunlari{.kategori = true,
                                                        .secenekler = true,
                                                        .stok = true,
                                                        .istasyon = true};
        QTest::newRow("dar") << true << 600 << KafeMenuSutunlari{};
    }
    void sutunlar() {
        QFETCH(bool, tum);
        QFETCH(int, genislik);
        QFETCH(KafeMenuSutunlari, beklenen);
        QCOMPARE(KafeMenuSutunlari::genislik(tum, genislik), beklenen);
    }

    // The row texts: 49.997 is no discount; a stockless product with components is "Reçeteli".
    void satirMetinleri() {
        KafeUrun u = latte();
        u.fiyat = 50;
        // Only 0.003 below the price, less than a hundredth, so it must not count as a discount.
        u.satisFiyati = 49.997;
        QVERIFY(!u.indirimde());
        u.satisFiyati = 45;
        QVERIFY(u.indirimde());
        // The stock type is left as it was; the text changes because of the component count alone.
        u.receteBilesenSayisi = 2;
        QCOMPARE(kafeStokMetni(u), QStringLiteral("Reçeteli"));
        u.receteBilesenSayisi = 0;
        QCOMPARE(kafeStokMetni(u), QString());
        QCOMPARE(kafeSecenekMetni(u), QStringLiteral("1 varyant · 1 opsiyon"));
        // With no columns shown, category and station move into the line under the name. The stock
        // text is empty here and leaves no separator behind.
        QCOMPARE(kafeMenuAltSatir(u, std::nullopt, KafeMenuSutunlari{}),
                 QStringLiteral("Kategorisiz · KDV %10 · 1 varyant · 1 opsiyon · Bar"));
        // The station now has its own column and the list shows one category, so both drop out of
        // the line; the options have no column and stay.
        QCOMPARE(kafeMenuAltSatir(u, menu().kategoriler.first(),
                                  KafeMenuSutunlari{.istasyon = true, .tumUrunler = false}),
                 QStringLiteral("KDV %10 · 1 varyant · 1 opsiyon"));
    }

    // The screen over the stand-in: without the manage right the card only; with it the menu, a
    // search kept for the next opening, and a bulk price through the window's answer.
    void ekran() {
        {
            // This session lacks the manage right. The inner block ends it, and the screen over
            // it, before the second session starts.
            DemoOturumu o;
            QVERIFY(o.kur(21));
            KafeMenuEkrani e(*o.oturum, KafeMenuEkrani::Kancalar{});
            // Checked without waiting: the right is decided while the screen is built, before any
            // menu arrives.
            QCOMPARE(e.govdeTuru(), QStringLiteral("yetki"));
        }
        DemoOturumu o;
        QVERIFY(o.kur(26));
        QStringList bildirimler;
        QList<QList<KafeUrun>> pencereyeGiden;
        // The hooks stand in for the notice and the price window, so the test records what they
        // are given and no window waits for a user.
        KafeMenuEkrani::Kancalar k;
        k.bildirim = [&](QWidget *, QString baslik, DpxBildirimAyari a) {
            bildirimler << baslik + " | " + a.alt;
        };
        // Answers as a user asking for a 10 percent rise would, with a new price for each product
        // received, keyed by its id.
        k.topluFiyat = [&](QWidget *,
                           QList<KafeUrun> urunler) -> QCoro::Task<std::optional<QHash<qint64, double>>> {
            pencereyeGiden << urunler;
            QHash<qint64, double> fiyatlar;
            for (const KafeUrun &u : urunler)
                fiyatlar.insert(u.id, kafeYeniFiyat(KafeFiyatKurali::yuzdeArtir, u.fiyat, 10, 1));
            return hazirFiyat(fiyatlar);
        };
        // Held by pointer so the screen can be destroyed in the middle of the test while the
        // session lives on.
        auto e = std::make_unique<KafeMenuEkrani>(*o.oturum, k);
        e->resize(1200, 700);
        e->show();
        QVERIFY(QTest::qWaitFor([&] { return e->govdeTuru() == u"menu"; }, 5000));
        // Obtained from the session, not from the screen, which is how the search can outlive the
        // screen.
        KafeMenuYonetim &y = kafeMenuYonetimProvider(*o.oturum);
        // A category's "⋮" menu draws on its own light ground, not the row's transparent one.
        {
            // The button's name ends in the category's id, so the menu must have loaded before
            // this lookup.
            auto *fazla = e->findChild<QAbstractButton *>(
                QStringLiteral("kafe-menu-kategori-menu-%1").arg(y.durum().menu->kategoriler.first().id));
            QVERIFY(tiklandi(fazla));
            QMenu *liste = nullptr;
            // The search is repeated inside the condition, since the menu may not exist or be
            // visible right after the click.
            QTRY_VERIFY((liste = fazla->findChild<QMenu *>()) && liste->isVisible());
            const QColor zemin = liste->grab().toImage().pixelColor(liste->width() / 2, liste->height() - 3);
            // Full alpha rules out a see-through ground, and a lightness above 200 of 255 rules
            // out a dark one.
            QVERIFY2(zemin.alpha() == 255 && zemin.lightness() > 200,
                     qPrintable(zemin.name(QColor::HexArgb)));
            liste->close();
        }
        e->aramaKutusu()->metinAyarla(QStringLiteral("kahve"));
        QCOMPARE(y.durum().gorunenler().size(), 3); // Türk Kahvesi, Filtre Kahve, Soğuk Kahve
        // Selects under the active search: the price window must receive the three products found,
        // not the whole menu.
        y.tumunuSec(true);
        bekle(e->topluFiyat());
        QCOMPARE(pencereyeGiden.size(), 1);
        QCOMPARE(pencereyeGiden.first().size(), 3);
        // Nothing follows the separator because this notice has no second line.
        QCOMPARE(bildirimler.last(), QStringLiteral("3 ürünün fiyatı güncellendi. | "));
        // The menu is loaded again after the update; reading the price earlier could meet the old
        // list.
        QVERIFY(QTest::qWaitFor([&] { return !y.durum().yukleniyor; }, 5000));
        QCOMPARE(y.durum().menu->urunler.first().fiyat, 66.0); // Türk Kahvesi 60 → 66
        // Destroyed before the next screen is built on the same session, so the text found there
        // cannot come from the old search box.
        e.reset();
        KafeMenuEkrani yeniden(*o.oturum, k);
        QCOMPARE(yeniden.aramaKutusu()->metin(), QStringLiteral("kahve"));
    }

private:
    // A coroutine that finishes with a ready answer. The map is taken by value so that it lives in
    // the coroutine's own frame and does not depend on the hook's local variable, which is gone
    // when the hook returns.
    static QCoro::Task<std::optional<QHash<qint64, double>>> hazirFiyat(QHash<qint64, double> f) {
        co_return f;
    }
};

} // namespace tst_kafe_menu_ekrani

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_kafe_menu_ekrani::TstKafeMenuEkrani)
#include "tst_kafe_menu_ekrani.moc"
