// The warehouse dashboard, the warehouse form and a warehouse's detail: the records' lenient
// reading, the panels' rules, the screens against the scripted server and the stand-in.
#include "app/core/tema.h"
#include "app/ekranlar/depo/depo_istemci.h"
#include "app/ekranlar/depo/istasyon/istasyon_durumu.h"
#include "app/ekranlar/depo/istasyon/istasyon_yeri.h"
#include "app/ekranlar/depo/panel/depo_detay_ekrani.h"
#include "app/ekranlar/depo/panel/depo_formu_penceresi.h"
#include "app/ekranlar/depo/panel/depo_paneli_ekrani.h"
#include "app/ekranlar/depo/panel/depo_paneli_panelleri.h"
#include "app/ekranlar/ekran_tablosu.h"
#include "app/ekranlar/modul_kaydi.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kpi.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_tablo.h"
#include "tests/destek/ayrilma_sorusu.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QEnterEvent>
#include <QLineEdit>
#include <QtTest>

namespace tarvix {
// Declared here by hand, so its name and namespace must stay the same as those of the definition,
// or the test no longer links.
ModulKaydi depoKaydi();
}

using namespace tarvix;
using namespace tarvix::test;

namespace tst_depo_paneli {

namespace {

const QString kPanel = QStringLiteral("/api/mobile/depo/panel");
const QString kDetay = QStringLiteral("/api/mobile/depo/detay");
const QString kKaydet = QStringLiteral("/api/mobile/depo/depo-kaydet");

// Capacity and occupancy are taken as Json and not as numbers, so a caller can pass null for a
// warehouse without them. The fixed figures, 340 pieces with 1 negative, come back in the cell
// checks of ilkYuklemeVeIcerik.
Json depoJson(qint64 id, const char *ad, Json kapasite, Json doluluk, bool aktif = true) {
    return {{"id", id},
            {"ad", ad},
            {"kod", "MRK"},
            {"sehir", "İstanbul"},
            {"ilce", "Tuzla"},
            {"adres", ""},
            {"sorumlu_kisi", ""},
            {"telefon", ""},
            {"aktif", aktif},
            {"kapasite_adet", kapasite},
            {"kart_sayisi", 12},
            {"negatif_sayisi", 1},
            {"toplam_miktar", 340},
            {"stok_degeri", 1234.5},
            {"doluluk", doluluk},
            {"doluluk_sinif", "warn"}};
}

// One record with the edge cases mixed in: the second warehouse is inactive and has null capacity
// and occupancy, the critical product has an empty warehouse name, and the movement has an empty
// unit and a date that cannot be read. The flag yazabilir alone separates the writing user from
// the read-only one.
Json panelJson(bool yazabilir) {
    return {{"kpi",
             {{"toplam_kart", 3000},
              {"kritik", 12},
              {"stokta_yok", 0},
              {"toplam_deger", 1250000.4},
              {"bugun_hareket", 5},
              {"acik_transfer", 2},
              {"aktif_zimmet", 1}}},
            {"depolar", Json::array({depoJson(1, "Merkez Depo", 500, 68.0),
                                     depoJson(2, "Ankara Şube", nullptr, nullptr, false)})},
            {"depo_toplam",
             {{"kart_sayisi", 24}, {"toplam_miktar", 680}, {"stok_degeri", 2469}, {"doluluk", 68.0}}},
            {"dagilim",
             {{"toplam", 2469},
              {"dilimler", Json::array({{{"ad", "Merkez Depo"}, {"deger", 1234.5}, {"pay", 50}}})}}},
            {"kritik", Json::array({{{"id", 101},
                                     {"ad", "Çay"},
                                     {"kod", "CAY-1"},
                                     {"birim", "Paket"},
                                     {"depo_ad", ""},
                                     {"mevcut_miktar", 2},
                                     {"min_stok", 30},
                                     {"eksik", 28}}})},
            {"bakiye_sapmasi", {{"adet", 3}, {"kart", 99}, {"fark", -1234.5}}},
            {"son_hareketler", Json::array({{{"hareket_tipi", "giris"},
                                             {"kart_ad", "Çay"},
                                             {"miktar", 5},
                                             {"birim", ""},
                                             {"created_at", "x"}}})},
            {"yazabilir", yazabilir}};
}

// The member order matters: auth is built from the address of sunucu, so the server has to exist
// first, and destruction runs the other way round. Tests declare the PanelOrtami before the
// screen, so the container outlives the widgets that use it.
struct PanelOrtami {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};

    // Goes through the module's own route table, so a test also covers the route and the reading
    // of its query. A route that resolves to nothing gives a null pointer. The screen has no
    // parent, which leaves the unique_ptr as its sole owner.
    std::unique_ptr<QWidget> ekran(const QString &rota) {
        EkranTablosu t;
        depoKaydi().rotalar(t);
        const EkranKurucu kurucu = t.coz(RotaParcalari::ayristir(rota));
        return std::unique_ptr<QWidget>(kurucu ? kurucu.kur(auth.kapsayici, nullptr) : nullptr);
    }
};

// The form's alerts and toasts, kept.
struct FormKaydi {
    QStringList hatalar;
    QStringList bildirimler;
    int kaydedildi = 0;

    // The callbacks capture this, so the FormKaydi must outlive the form. The alert callback is a
    // plain lambda that returns a task: the title is recorded at the call itself, and hataBitti
    // supplies a task with nothing left to wait for, as if the alert had been closed at once.
    DepoFormuGovdesi::Sorular sorular() {
        return {.hata = [this](QString baslik, QString) -> QCoro::Task<> {
                    hatalar << baslik;
                    return hataBitti();
                },
                .bildirim = [this](const QString &m, const QString &alt) { bildirimler << m + u'|' + alt; },
                .kaydedildi =
                    [this] {
                        ++kaydedildi;
                    }};
    }
    static QCoro::Task<> hataBitti() { co_return; }
};

// simplified turns line breaks and runs of spaces into one space, so a cell of several lines
// compares as one string, such as "340 adet 1 negatif". A check through this helper therefore
// cannot see differences in spacing or line layout.
QString metin(const DpxHucre &h) {
    return h.metinHali().simplified();
}

// Needs a cell whose first line begins with a text part: an empty cell has no first element, and
// std::get throws when the part is of another kind. An invalid colour means that the text sets
// none of its own.
QColor ilkRenk(const DpxHucre &h) {
    const auto satirlar = h.satirlar();
    return std::get<DpxParca::Metin>(satirlar.first().first().icerik).stil.renk;
}

} // namespace

// Qt Test runs the private slots in order of declaration and feeds a slot from the one of the same
// name ending in _data. The class has no data members, so a slot builds what it needs and leaves
// nothing behind in the object for the next.
class TstDepoPaneli : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // What reads as none, what as 0, and what is no warning at all.
    void kayitlar_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("sapma");
        // -1 serves as the mark for a missing value because the check reads the optionals with
        // value_or(-1); 0 has to stay free, as it is a real result in some rows.
        QTest::addColumn<qint64>("kapasite"); // -1: none
        QTest::addColumn<double>("doluluk");  // -1: none
        QTest::addColumn<bool>("aktif");
        QTest::addColumn<int>("dilimler");
        QTest::newRow("sapma null") << QByteArray(R"({"bakiye_sapmasi":null,"depolar":[{}]})") << false
                                    << qint64(-1) << -1.0 << false << 0;
        // A list is not an object, so it gives no warning. A capacity of 0 is kept as 0 and does
        // not turn into a missing one.
        QTest::newRow("sapma liste") << QByteArray(
                                            R"({"bakiye_sapmasi":[1],"depolar":[{"kapasite_adet":0}]})")
                                     << false << qint64(0) << -1.0 << false << 0;
        // A value that is there but cannot be read as a number becomes 0, both for "abc" and for
        // the empty string; a missing or null one stays none.
        QTest::newRow("sapma sayı, kapasite metin")
            << QByteArray(R"({"bakiye_sapmasi":4,"depolar":[{"kapasite_adet":"abc","doluluk":""}]})") << false
            << qint64(0) << 0.0 << false << 0;
        // An empty object still counts as a warning, with its fields at zero. The number 1 does
        // not make a warehouse active here, in contrast to the JSON true of the next row.
        QTest::newRow("boş sapma, aktif 1")
            << QByteArray(R"({"bakiye_sapmasi":{},"depolar":[{"aktif":1,"doluluk":40.5}]})") << true
            << qint64(-1) << 40.5 << false << 0;
        // The element 3 is not an object and is dropped, while the empty object is kept, so two
        // elements give one slice.
        QTest::newRow("aktif true, dağılım")
            << QByteArray(R"({"depolar":[{"aktif":true}],"dagilim":{"toplam":5,"dilimler":[{},3]}})") << false
            << qint64(-1) << -1.0 << true << 1;
    }
    void kayitlar() {
        QFETCH(QByteArray, json);
        const DepoPanelVerisi v = DepoPanelVerisi::fromJson(Json::parse(json.toStdString()));
        QTEST(v.bakiyeSapmasi.has_value(), "sapma");
        // The one row that has a warning gives it as an empty object, so the difference must have
        // fallen back to 0.
        if (v.bakiyeSapmasi)
            QCOMPARE(v.bakiyeSapmasi->fark, 0.0);
        QCOMPARE(v.depolar.size(), 1);
        QTEST(v.depolar.first().kapasiteAdet.value_or(-1), "kapasite");
        QTEST(v.depolar.first().doluluk.value_or(-1), "doluluk");
        QTEST(v.depolar.first().aktif, "aktif");
        QTEST(int(v.dilimler.size()), "dilimler");
        if (!json.contains("dagilim"))
            QCOMPARE(v.dagilimToplam, 0.0);
    }

    void izgara_data() {
        QTest::addColumn<int>("genislik");
        QTest::addColumn<int>("enAz");
        QTest::addColumn<int>("sutun");
        QTest::addColumn<int>("kutu");
        // The expected numbers fit a gap of 10 px between boxes: five boxes have four gaps, and
        // (800 - 40) / 5 = 152. A sixth column would leave 125 px a box, below the minimum of 150.
        QTest::newRow("800 px, yedi kutu") << 800 << 150 << 5 << 152;
        // Eight columns of 150 px would still fit in 1400, so it is the upper limit that gives
        // seven. The division is cut to whole pixels: (1400 - 60) / 7 = 191.4 becomes 191.
        QTest::newRow("geniş: en çok yedi") << 1400 << 150 << 7 << 191;
        // The width is below the minimum, yet one column remains and its box takes the full 120 px
        // instead of the 150 asked for.
        QTest::newRow("dar: en az bir") << 120 << 150 << 1 << 120;
        QTest::newRow("hızlı işlemler") << 840 << 158 << 5 << 160;
    }
    void izgara() {
        QFETCH(int, genislik);
        QFETCH(int, enAz);
        // The upper limit has no column of its own and is derived from the minimum width: 158
        // means the five quick actions, anything else the seven tiles. A new row with another
        // minimum is therefore tested with a limit of 7.
        const int sutun = panelIzgaraSutunu(genislik, enAz == 158 ? 5 : 7, enAz);
        QTEST(sutun, "sutun");
        QTEST(panelIzgaraKutusu(genislik, sutun), "kutu");
    }

    // A quick action runs on a left click released inside it, and on nothing else.
    void hizliDugmeTiklanir_data() {
        QTest::addColumn<int>("tus");
        QTest::addColumn<QPoint>("yer");
        QTest::addColumn<int>("beklenen");
        QTest::newRow("sol, içinde") << int(Qt::LeftButton) << QPoint(20, 20) << 1;
        QTest::newRow("sağ, içinde") << int(Qt::RightButton) << QPoint(20, 20) << 0;
        QTest::newRow("sol, dışında") << int(Qt::LeftButton) << QPoint(-4, 20) << 0;
    }
    void hizliDugmeTiklanir() {
        QFETCH(int, tus);
        QFETCH(QPoint, yer);
        // Declared before the button, whose callback holds a reference to it, so it is still alive
        // for as long as the button can call back.
        int tiklama = 0;
        HizliDugme dugme(Ikon{0xf067}, Tema::Palet::mavi600, QStringLiteral("Yeni Depo"),
                         QStringLiteral("Ekle"), [&tiklama] { ++tiklama; });
        // The widget is never shown, so no layout gives it a size; the points called inside and
        // outside in the rows only have a meaning after this.
        dugme.resize(dugme.sizeHint());
        // Just the release is sent, without a press before it, so the rows test the button and the
        // position at the moment of release.
        QTest::mouseRelease(&dugme, Qt::MouseButton(tus), {}, yer);
        QTEST(tiklama, "beklenen");
    }

    // The mouse over a quick action is known while it stays, and gone once it leaves.
    void hizliDugmeUzerinde() {
        HizliDugme dugme(Ikon{0xf067}, Tema::Palet::mavi600, QStringLiteral("Yeni Depo"), QString(), {});
        dugme.resize(dugme.sizeHint());
        // The enter event is built by hand, with its local, window and global positions, so the
        // result does not depend on where the real pointer stands. sendEvent delivers at once,
        // which is why the state can be read without waiting.
        QEnterEvent giris(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
        QApplication::sendEvent(&dugme, &giris);
        QVERIFY(dugme.uzerinde());
        QEvent cikis(QEvent::Leave);
        QApplication::sendEvent(&dugme, &cikis);
        QVERIFY(!dugme.uzerinde());
    }

    // The ring closes whatever the shares add up to, and its colours go round after seven.
    void halka() {
        const auto dilim = [](double pay) {
            return DagilimDilimi{.ad = QStringLiteral("D"), .deger = 1, .pay = pay};
        };
        // Shares of 20, 30 and 40 add up to 90. The first arc takes 72 degrees and the second 108,
        // so the third starts at 180. By its share it would take 144, but as the last one it takes
        // the 180 that remain.
        QList<HalkaDilimi> yaylar = panelHalkaDilimleri({dilim(20), dilim(30), dilim(40)});
        QCOMPARE(yaylar.size(), 3);
        QCOMPARE(yaylar.at(1).bas, 72.0);
        QCOMPARE(yaylar.last().bas + yaylar.last().aci, 360.0);
        QCOMPARE(yaylar.last().aci, 180.0);
        // A share above 100 is held to the full circle: 130 percent would be 468 degrees.
        yaylar = panelHalkaDilimleri({dilim(130)});
        QCOMPARE(yaylar.first().aci, 360.0);
        QCOMPARE(yaylar.first().renk, panelDilimRengi(0));
        // Eight equal shares fill the ring exactly, so the eighth slice, at index 7, tests the
        // colours alone: it gets the colour of index 0 again.
        QList<DagilimDilimi> sekiz(8, dilim(12.5));
        QCOMPARE(panelHalkaDilimleri(sekiz).at(7).renk, panelDilimRengi(0));
        QVERIFY(panelDilimRengi(6) != panelDilimRengi(0));
    }

    void sapmaVeDoluluk() {
        // The heading gives the size of the difference without its sign: -1234.5 is written as
        // 1.234,50.
        QCOMPARE(sapmaBasligi({.adet = 3, .kart = 10, .fark = -1234.5}),
                 QStringLiteral("Depo defteri ile ürün kartları 1.234,50 ₺ ayrışıyor"));
        QVERIFY(sapmaMetni({.adet = 3, .kart = 5000.25, .fark = 0}).contains(QStringLiteral("5.000,25 ₺.")));
        QCOMPARE(metin(dolulukHucresi(std::nullopt, {}, std::nullopt)),
                 QStringLiteral("Kapasite girilmemiş"));
        // Three cases are told apart here. Without a capacity text the cell says that none was
        // entered; with a capacity but no occupancy it shows a dash; with both it shows the
        // capacity text.
        QCOMPARE(metin(dolulukHucresi(std::nullopt, {}, QStringLiteral("500 adet kapasite"))),
                 QStringLiteral("—"));
        QCOMPARE(metin(dolulukHucresi(72.5, QStringLiteral("warn"), QStringLiteral("500 adet kapasite"))),
                 QStringLiteral("500 adet kapasite"));
        // A half is rounded up, so 72.5 gives 73 and not 72.
        QCOMPARE(dolulukYuzdesi(72.5), QStringLiteral("73%"));
        QCOMPARE(depoKonumMetni(QString(), QStringLiteral("Ankara")), QStringLiteral("Ankara"));
        // A part made of spaces counts as empty, so the fallback text appears and not a blank.
        QCOMPARE(depoKonumMetni(QStringLiteral(" "), QString()), QStringLiteral("Konum girilmemiş"));
        QCOMPARE(metin(DpxHucre::satirlar({sayiBirim(QStringLiteral("5"), QString())})), QStringLiteral("5"));
    }

    // Before the first answer a spinner and nothing to do; then the tiles, the warehouses, the
    // warning, the actions of a user who may write, and the panels' cells.
    void ilkYuklemeVeIcerik() {
        PanelOrtami o;
        // The delay of 300 ms keeps the first load open long enough for the checks on the spinner
        // and on the missing actions to run before the answer arrives.
        o.sunucu.yanitla("GET", kPanel, Yanit::zarf(200, true, {}, panelJson(true)).gecikmeli(300));
        auto ekran = o.ekran(QStringLiteral("/depo"));
        auto *e = qobject_cast<DepoPaneliEkrani *>(ekran.get());
        QVERIFY(e);
        e->resize(1300, 800);
        e->show();
        QVERIFY(e->donenSimge());
        QVERIFY(!e->yeniDepoDugmesi() && !e->istasyon());
        QTRY_VERIFY(e->icerik());
        QVERIFY(!e->donenSimge());
        QVERIFY(e->yeniDepoDugmesi() && e->stokHareketiDugmesi() && e->istasyon());
        // The content widget is fetched after the first answer, as there is none before it. The
        // numbered columns below are those of its tables: in the warehouse table 2 is the
        // quantity, 4 the capacity and 6 the actions.
        DepoPanelIcerik *ic = e->icerik();
        QCOMPARE(ic->kpiler()->kutular().size(), 7);
        // The stock value as money: its kuruş and the ₺ in the value itself, not a small unit.
        auto *deger = qobject_cast<DpxKpi *>(ic->kpiler()->kutular().at(3));
        QVERIFY(deger);
        QCOMPARE(deger->ayar().deger, QStringLiteral("1.250.000,40 ₺"));
        QVERIFY(deger->ayar().birim.isEmpty());
        QVERIFY(ic->hizliIslemler() && ic->sapmaSeridi());
        QCOMPARE(ic->hizliIslemler()->kutular().size(), 5);
        QCOMPARE(ic->depoTablosu()->tabloModeli()->veriSatiriSayisi(), 2);
        // Row 1 is the inactive warehouse, which is drawn faded.
        QCOMPARE(ic->depoTablosu()->tabloModeli()->opaklik(1), 0.6);
        QCOMPARE(metin(ic->depoTablosu()->tabloModeli()->hucre(0, 4)), QStringLiteral("500 adet kapasite"));
        QCOMPARE(metin(ic->depoTablosu()->tabloModeli()->hucre(1, 4)), QStringLiteral("Kapasite girilmemiş"));
        QCOMPARE(metin(ic->depoTablosu()->tabloModeli()->hucre(0, 2)), QStringLiteral("340 adet 1 negatif"));
        QVERIFY(ic->depoTablosu()->tabloModeli()->hucre(0, 6).etkilesimliVar());
        // The record's warehouse name is empty, which the table shows as not distributed and not
        // as a blank cell.
        QCOMPARE(metin(ic->kritikTablosu()->tabloModeli()->hucre(0, 1)), QStringLiteral("Dağıtılmamış"));
        // An unreadable date gives "—", an empty unit the number alone.
        QCOMPARE(metin(ic->hareketTablosu()->tabloModeli()->hucre(0, 2)), QStringLiteral("5"));
        QCOMPARE(metin(ic->hareketTablosu()->tabloModeli()->hucre(0, 4)), QStringLiteral("—"));
        QVERIFY(ic->halka());
        // Critical stock beside the distribution from 960 px of content, one under the other below.
        DepoPanelIcerik tek(o.auth.kapsayici, {});
        // The second content widget is filled from the record that the screen already holds, so no
        // further request is needed. On its own it can be given an exact width, whereas inside the
        // screen the station takes part of the 1300 px.
        tek.ayarla(*e->sonVeri());
        tek.show();
        tek.resize(960, 900);
        QVERIFY(tek.yanYana());
        tek.resize(959, 900);
        QVERIFY(!tek.yanYana());
    }

    // A read-only user: no header actions, no station, no quick actions, no edit buttons; the
    // rest stays.
    void saltOkur() {
        PanelOrtami o;
        o.sunucu.zarfYanitla("GET", kPanel, 200, true, {}, panelJson(false));
        auto ekran = o.ekran(QStringLiteral("/depo"));
        auto *e = qobject_cast<DepoPaneliEkrani *>(ekran.get());
        e->resize(1300, 800);
        e->show();
        QTRY_VERIFY(e->icerik());
        QVERIFY(!e->yeniDepoDugmesi() && !e->stokHareketiDugmesi() && !e->istasyon());
        QVERIFY(!e->icerik()->hizliIslemler());
        // The edit action is left out of the cell for this user, not just disabled, so its first
        // line has a single part. The same column is read in ilkYuklemeVeIcerik for a user who may
        // write.
        const DpxHucre eylem = e->icerik()->depoTablosu()->tabloModeli()->hucre(0, 6);
        QCOMPARE(eylem.satirlar().first().size(), 1); // "Depoyu aç" alone
        QCOMPARE(eylem.satirlar().first().first().ipucu(), QStringLiteral("Depoyu aç"));
    }

    // The error block shows a Turkish text, the transport's too, and "Tekrar Dene" loads again.
    void hataBlogu_data() {
        QTest::addColumn<bool>("kopuk");
        QTest::addColumn<QString>("mesaj");
        // The server's own message reaches the block unchanged. In the other row there is no
        // answer to take a message from, so the expected text is the application's.
        QTest::newRow("sunucu reddi") << false << QStringLiteral("Depo verisi şu an hazırlanamıyor.");
        QTest::newRow("bağlantı koptu")
            << true << QStringLiteral("Sunucuya bağlanılamadı. İnternet bağlantınızı kontrol edin.");
    }
    void hataBlogu() {
        QFETCH(bool, kopuk);
        QFETCH(QString, mesaj);
        PanelOrtami o;
        if (kopuk)
            o.sunucu.yanitla("GET", kPanel, Yanit::dusur());
        else
            o.sunucu.zarfYanitla("GET", kPanel, 500, false, mesaj);
        auto ekran = o.ekran(QStringLiteral("/depo"));
        auto *e = qobject_cast<DepoPaneliEkrani *>(ekran.get());
        e->show();
        // The block is shown by its layout at the next turn of the event loop; a click before
        // that lands on nothing.
        QTRY_VERIFY(e->hata() && e->hata()->tekrarDugmesi()->isVisible());
        QCOMPARE(e->hata()->metin(), mesaj);
        // The good answer has to be scripted before the click, because the click sends the next
        // request and would otherwise meet the failure again.
        o.sunucu.zarfYanitla("GET", kPanel, 200, true, {}, panelJson(true));
        QTest::mouseClick(e->hata()->tekrarDugmesi(), Qt::LeftButton);
        QTRY_VERIFY(e->icerik());
        QVERIFY(!e->hata());
    }

    // Every minute whatever happens; the last record stays on screen while the next one loads.
    void dakikadaBirYenilenir() {
        PanelOrtami o;
        o.sunucu.zarfYanitla("GET", kPanel, 200, true, {}, panelJson(true));
        auto ekran = o.ekran(QStringLiteral("/depo"));
        auto *e = qobject_cast<DepoPaneliEkrani *>(ekran.get());
        // The real interval is checked as a value, since waiting for it would take a minute; the
        // refreshing itself is then observed with a short interval.
        QCOMPARE(e->yenilemeAraligi(), std::chrono::milliseconds(60000));
        QTRY_VERIFY(e->sonVeri());
        // The answers now take 150 ms, so there is a time in which a refresh is under way and the
        // screen has to live on the previous record.
        o.sunucu.yanitla("GET", kPanel, Yanit::zarf(200, true, {}, panelJson(true)).gecikmeli(150));
        e->yenilemeAraligiAyarla(std::chrono::milliseconds(200));
        // Four requests are the first load and three refreshes, which shows that the timer goes on
        // after its first turn. The fourth is counted when it arrives, so the checks below can run
        // while its answer is still pending.
        QTRY_COMPARE_WITH_TIMEOUT(o.sunucu.istekSayisi("GET", kPanel), 4, 5000);
        QVERIFY(e->icerik() && e->sonVeri());
        QVERIFY(!e->hata());
    }

    // The record lives only while a screen watches it: coming back to "/depo" loads it again.
    void yenidenGirinceYuklenir() {
        PanelOrtami o;
        o.sunucu.zarfYanitla("GET", kPanel, 200, true, {}, panelJson(true));
        auto ekran = o.ekran(QStringLiteral("/depo"));
        QTRY_VERIFY(qobject_cast<DepoPaneliEkrani *>(ekran.get())->sonVeri());
        // The first screen has to be destroyed before the second is made; the assignment below
        // alone would build the new one first, and the two would watch the record together.
        ekran.reset();
        // The event loop runs for a moment between the two screens, so that clean-up queued by the
        // destruction can take place before the record is watched again.
        QTest::qWait(20);
        ekran = o.ekran(QStringLiteral("/depo"));
        QTRY_COMPARE(o.sunucu.istekSayisi("GET", kPanel), 2);
    }

    // From 900 px the station stands beside the dashboard, as wide as its state; narrower on top.
    void istasyonYeri() {
        PanelOrtami o;
        o.sunucu.zarfYanitla("GET", kPanel, 200, true, {}, panelJson(true));
        auto ekran = o.ekran(QStringLiteral("/depo"));
        auto *e = qobject_cast<DepoPaneliEkrani *>(ekran.get());
        e->resize(899, 700);
        e->show();
        QTRY_VERIFY(e->istasyon());
        QVERIFY(!e->istasyonYeri()->genis() && e->istasyon()->ustte());
        // The pointer is kept to prove that crossing 900 px moves the same station widget and does
        // not build a new one, which would lose what it holds.
        BarkodIstasyonu *istasyon = e->istasyon();
        e->resize(900, 700);
        QTRY_VERIFY(e->istasyonYeri()->genis());
        QCOMPARE(e->istasyon(), istasyon);
        QVERIFY(!istasyon->ustte());
        // The state is set through the container and not on the widget, so this also tests that
        // the screen follows the provider. The width is read without a retry: 46 + 18 = 64 px must
        // apply by the time ayarla returns.
        istasyonDurumuProvider(o.auth.kapsayici).ayarla(IstasyonDurumu::dar);
        QCOMPARE(e->istasyonYeri()->sutun()->width(), 46 + 18);
        istasyonDurumuProvider(o.auth.kapsayici).ayarla(IstasyonDurumu::kapali);
        QVERIFY(!e->istasyonYeri()->sutun()->isVisible());
    }

    // A refusal naming the body's fields stands under those fields in the window, which stays
    // with the input and shows no alert; what no field takes is on the window's line.
    void formRetAlanlarda() {
        PanelOrtami o;
        // The two errors differ in form and in target: "kod" comes as a list and belongs to a
        // field of the form, "bolge" comes as plain text and matches none. Both forms have to be
        // understood.
        o.sunucu.yanitla("POST", QStringLiteral("/api/mobile/depo/depo-kaydet"),
                         Yanit::zarf(422, false, QStringLiteral("Sunucu alanları reddetti."),
                                     Json{{"errors",
                                           {{"kod", Json::array({"Bu kod başka bir depoda kullanılıyor."})},
                                            {"bolge", "Bölge tanınmıyor."}}}}));
        QWidget ana;
        ana.resize(1000, 700);
        ana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ana));
        std::optional<bool> sonuc;
        // The coroutine gets what it needs as parameters, which are kept in its own frame, while
        // captures would live in the lambda object. It writes the result after the window has
        // closed, so an empty sonuc means that the window is still open.
        auto ac = [](QWidget *b, Kapsayici &k, std::optional<bool> *s) -> QCoro::Task<> {
            *s = co_await depoFormuPenceresi(b, k, std::nullopt);
        };
        ac(&ana, o.auth.kapsayici, &sonuc);
        DepoFormuGovdesi *form = nullptr;
        // The assignment stands inside the retried condition because the form is created and shown
        // in later turns of the event loop; each try looks for it again.
        QTRY_VERIFY((form = ana.findChild<DepoFormuGovdesi *>()) && form->isVisible());
        QTest::keyClicks(form->ad()->alan(), QStringLiteral("Konya"));
        QTest::keyClicks(form->kod()->alan(), QStringLiteral("MRK"));
        // Ctrl+S is a shortcut, and Qt passes shortcuts to the active window, so the host has to
        // be active and the field focused before the key is sent.
        ana.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&ana));
        form->ad()->alan()->setFocus();
        QTest::keyClick(form->ad()->alan(), Qt::Key_S, Qt::ControlModifier);
        DpxFormPenceresi *pencere = ana.findChild<DpxFormPenceresi *>();
        QVERIFY(pencere);
        QTRY_COMPARE(pencere->alanHatasi(QStringLiteral("kod")),
                     std::optional(QStringLiteral("Bu kod başka bir depoda kullanılıyor.")));
        // The field's error can appear while the save is still finishing, so the remaining checks
        // wait until the form is no longer busy.
        QTRY_VERIFY(!form->mesgul());
        QCOMPARE(pencere->sonuc(), std::optional(QStringLiteral("Bölge tanınmıyor.")));
        QVERIFY(!pencere->alanHatasi(QStringLiteral("ad")));
        QVERIFY(!ana.findChild<QWidget *>(QStringLiteral("dpxUyariKutusu")));
        QVERIFY(!sonuc && form->isVisible());
        QCOMPARE(form->kod()->metin(), QStringLiteral("MRK"));
        // The refused save must not be repeated by itself: one key press, one request.
        QCOMPARE(o.sunucu.istekSayisi("POST", QStringLiteral("/api/mobile/depo/depo-kaydet")), 1);
    }

    // The warehouse window asks before typed values go: Esc on a changed form shows the leave
    // question and its "Vazgeç" keeps the window with the text; an untouched form closes on Esc
    // with nothing saved.
    void formPenceresiSorar_data() {
        QTest::addColumn<bool>("yaz");
        QTest::newRow("yazılmış") << true;
        QTest::newRow("dokunulmamış") << false;
    }
    void formPenceresiSorar() {
        QFETCH(bool, yaz);
        PanelOrtami o;
        QWidget ana;
        ana.resize(1000, 700);
        ana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ana));
        std::optional<bool> sonuc;
        auto ac = [](QWidget *b, Kapsayici &k, std::optional<bool> *s) -> QCoro::Task<> {
            *s = co_await depoFormuPenceresi(b, k, std::nullopt);
        };
        ac(&ana, o.auth.kapsayici, &sonuc);
        DepoFormuGovdesi *form = nullptr;
        QTRY_VERIFY((form = ana.findChild<DepoFormuGovdesi *>()) && form->isVisible());
        if (yaz)
            QTest::keyClicks(form->ad()->alan(), QStringLiteral("Konya"));
        // The key goes to the field, where a user would be typing, and has to get from there to
        // the window.
        QTest::keyClick(form->ad()->alan(), Qt::Key_Escape);
        if (yaz) {
            QTRY_VERIFY(gorunenSoru(&ana));
            // "vazgec" gives up leaving, not the input: the question goes away and the typed name
            // must still be there.
            QVERIFY(soruyaBas(&ana, "vazgec"));
            QTRY_VERIFY(!gorunenSoru(&ana));
            QVERIFY(!sonuc && form->isVisible());
            QCOMPARE(form->ad()->metin(), QStringLiteral("Konya"));
            // Setting the name back to its empty starting value makes the form count as unchanged,
            // so the second Esc closes it without a question. A form that merely remembered having
            // been edited would ask again and the wait below would time out.
            form->ad()->setMetin(QString());
            QTest::keyClick(form->ad()->alan(), Qt::Key_Escape);
        }
        // Both rows meet here: the window is closed, and its result is false because nothing was
        // saved.
        QTRY_VERIFY(sonuc.has_value());
        QVERIFY(!*sonuc);
        QCOMPARE(o.sunucu.istekSayisi("POST", kKaydet), 0);
    }

    // A new warehouse with only a name: "id" 0, every text sent empty, the capacity's digits only.
    void formGovdesi() {
        PanelOrtami o;
        o.sunucu.zarfYanitla("POST", kKaydet, 200, true, QStringLiteral("Depo kaydedildi."), Json{{"id", 9}});
        FormKaydi k;
        DepoFormuGovdesi form(o.auth.kapsayici, std::nullopt);
        form.sorularAyarla(k.sorular());
        // Locations belong to a warehouse that already has an id, so the form for a new one has no
        // section for them.
        QVERIFY(!form.lokasyonlar());
        form.show();
        // A name of spaces is trimmed before it is checked, so it is refused in the form itself
        // and no request goes out.
        form.ad()->setMetin(QStringLiteral("   "));
        QVERIFY(bekle(form.kaydet()));
        QCOMPARE(k.hatalar, QStringList{QStringLiteral("Depo adı zorunlu")});
        QCOMPARE(o.sunucu.istekSayisi("POST", kKaydet), 0);
        form.ad()->setMetin(QStringLiteral(" Konya Depo "));
        // The keys are sent one by one, so the letter is filtered out between digits: "12a3"
        // leaves "123". The cursor has to stand at the end, at 3, or further digits would land in
        // the wrong place.
        QTest::keyClicks(form.kapasite()->alan(), QStringLiteral("12a3"));
        QCOMPARE(form.kapasite()->metin(), QStringLiteral("123"));
        QCOMPARE(form.kapasite()->alan()->cursorPosition(), 3);
        form.kapasite()->setMetin(QString());
        QVERIFY(bekle(form.kaydet()));
        QCOMPARE(k.kaydedildi, 1);
        QCOMPARE(k.bildirimler, QStringList{QStringLiteral("Depo kaydedildi|Konya Depo")});
        // The body shows the rules of sending: the name is trimmed, an empty capacity goes as
        // empty text and not as 0, and the active flag goes as the number 1, although
        // DepoPanelVerisi accepts only true for it when reading.
        QCOMPARE(o.sunucu.istekler("POST", kKaydet).first().json(),
                 Json::parse(
                     R"({"id":0,"ad":"Konya Depo","kod":"","sehir":"","ilce":"","adres":"","sorumlu_kisi":"",
                                "telefon":"","kapasite_adet":"","aktif":1})"));
    }

    // A save whose answer was lost goes again under the same operation id while nothing changed;
    // an edit is another warehouse, with an id of its own.
    void kayipYanit() {
        PanelOrtami o;
        // The answers are used in order, one for each save below: two dropped connections, then a
        // success.
        o.sunucu.yanitla(
            "POST", kKaydet,
            QList<Yanit>{Yanit::dusur(), Yanit::dusur(), Yanit::zarf(200, true, {}, Json{{"id", 9}})});
        FormKaydi k;
        DepoSatiri satir;
        satir.id = 0; // a row without an id edits nothing: the note, no locations
        satir.ad = QStringLiteral("Merkez");
        // The capacity fills the field without a thousands separator, as "25000", and is later
        // sent as that same text and not as a number.
        satir.kapasiteAdet = 25000;
        DepoFormuGovdesi form(o.auth.kapsayici, satir);
        form.sorularAyarla(k.sorular());
        QVERIFY(!form.lokasyonlar());
        QCOMPARE(form.kapasite()->metin(), QStringLiteral("25000"));
        // First save: the connection drops, so the form cannot know whether the server stored
        // anything. It reports that no answer came and must be free again for another try.
        QVERIFY(bekle(form.kaydet()));
        QCOMPARE(k.hatalar, QStringList{QString::fromUtf8(DepoFormuGovdesi::kYanitsiz)});
        QVERIFY(!form.mesgul());
        // The edit falls between the first and the second save, so these two must carry different
        // ids. Nothing changes between the second and the third, which must share one so that the
        // repeat can be recognised as the same operation.
        QTest::keyClicks(form.kod()->alan(), QStringLiteral("M"));
        QVERIFY(bekle(form.kaydet()));
        QVERIFY(bekle(form.kaydet()));
        QCOMPARE(k.kaydedildi, 1);
        const QList<AlinanIstek> istekler = o.sunucu.istekler("POST", kKaydet);
        QCOMPARE(istekler.size(), 3);
        QVERIFY(istekler.at(0).baslik("X-Istek-Kimligi") != istekler.at(1).baslik("X-Istek-Kimligi"));
        QCOMPARE(istekler.at(1).baslik("X-Istek-Kimligi"), istekler.at(2).baslik("X-Istek-Kimligi"));
        QCOMPARE(istekler.at(0).json()["kapasite_adet"], Json("25000"));
        QCOMPARE(istekler.at(2).json()["kod"], Json("M"));
    }

    // Against the stand-in: the view-only user is refused; the owner makes a warehouse that the
    // dashboard then shows with its capacity, and edits it with its locations.
    void formSunucuda() {
        DemoOturumu salt;
        // Opens the session as user 6, who may look but not write. The refusal checked below comes
        // back through the form's alert callback.
        QVERIFY(salt.kur(6));
        FormKaydi red;
        DepoFormuGovdesi reddedilen(*salt.oturum, std::nullopt);
        reddedilen.sorularAyarla(red.sorular());
        reddedilen.ad()->setMetin(QStringLiteral("Gizli Depo"));
        QVERIFY(bekle(reddedilen.kaydet()));
        QCOMPARE(red.hatalar, QStringList{QStringLiteral("Depo kayıtlarını değiştirme yetkiniz yok.")});

        DemoOturumu o;
        QVERIFY(o.kur());
        FormKaydi k;
        // Held by pointer because the form takes its record when it is built: editing needs a
        // second form, which replaces this one further down.
        auto form = std::make_unique<DepoFormuGovdesi>(*o.oturum, std::nullopt);
        form->sorularAyarla(k.sorular());
        form->ad()->setMetin(QStringLiteral("Konya Depo"));
        form->kapasite()->setMetin(QStringLiteral("5000"));
        QVERIFY(bekle(form->kaydet()));
        QCOMPARE(k.kaydedildi, 1);
        DepoPaneliIstemci &istemci = depoPaneliIstemciProvider(*o.oturum);
        DepoPanelVerisi v = bekle(istemci.panel());
        // Six with the new warehouse included; the count must still be six after the edit, which
        // shows that the second save changed the record and did not add another.
        QCOMPARE(v.depolar.size(), 6);
        const DepoSatiri yeni = v.depolar.last();
        QCOMPARE(yeni.ad, QStringLiteral("Konya Depo"));
        QCOMPARE(yeni.kapasiteAdet, std::optional<qint64>(5000));
        QVERIFY(yeni.aktif);
        QVERIFY(yeni.doluluk.has_value());

        // The record read back from the server carries its id, so this form edits that warehouse
        // and has the location section which the form for a new one lacks.
        form = std::make_unique<DepoFormuGovdesi>(*o.oturum, yeni);
        form->sorularAyarla(k.sorular());
        QVERIFY(form->lokasyonlar());
        form->ad()->setMetin(QStringLiteral("Konya Bölge Depo"));
        // Clearing the field removes the capacity. The occupancy goes with it, as there is nothing
        // left to measure the stock against, and both must read as none and not as 0.
        form->kapasite()->setMetin(QString());
        QVERIFY(bekle(form->kaydet()));
        v = bekle(istemci.panel());
        QCOMPARE(v.depolar.size(), 6);
        QCOMPARE(v.depolar.last().ad, QStringLiteral("Konya Bölge Depo"));
        QVERIFY(!v.depolar.last().kapasiteAdet && !v.depolar.last().doluluk);
        // The stand-in's own figures: capacity for the first warehouses, the drift, critical stock.
        QVERIFY(v.depolar.first().doluluk && v.bakiyeSapmasi && !v.kritik.isEmpty());
        QVERIFY(v.bakiyeSapmasi->adet > 0 && v.bakiyeSapmasi->fark < 0);
    }

    void detayHucreleri() {
        const DpxHucre eksi = detayMiktarHucresi(-2, QString());
        QCOMPARE(metin(eksi), QStringLiteral("-2"));
        QCOMPARE(ilkRenk(eksi), QColor::fromRgba(Tema::Palet::kirmizi600));
        QCOMPARE(metin(detayMiktarHucresi(-2, QStringLiteral("adet"))), QStringLiteral("-2 adet"));
        // Without a minus the cell sets no colour of its own, which shows as an invalid one; red
        // is reserved for quantities below zero.
        QVERIFY(!ilkRenk(detayMiktarHucresi(3, QStringLiteral("adet"))).isValid());
        // A minimum of 0 stands for no minimum and is shown as a dash.
        QCOMPARE(detayMinMetni(0), QStringLiteral("—"));
        QCOMPARE(detayMinMetni(30), QStringLiteral("30"));
        QCOMPARE(detayNegatifRengi(0), Tema::Palet::yesil700);
        QCOMPARE(detayNegatifRengi(1), Tema::Palet::kirmizi600);
        DepoDetayVerisi v;
        // The record starts empty, which gives the fallback text. With a city and an address the
        // two are joined by a middle dot, and the missing district leaves no stray separator.
        QCOMPARE(detayKonumMetni(v), QStringLiteral("Konum girilmemiş"));
        v.adres = QStringLiteral("Atatürk Cd. 5");
        v.sehir = QStringLiteral("Bursa");
        QCOMPARE(detayKonumMetni(v), QStringLiteral("Bursa · Atatürk Cd. 5"));
        QCOMPARE(detayHareketRotasi(12), QStringLiteral("/depo/hareketler?depo_id=12"));
    }

    // The route's id, the search applied by Enter (an empty one sends no "q"), the empty states
    // by search, the read-only header and a refusal shown in the error block.
    void detayEkrani() {
        PanelOrtami o;
        // The answer is worked out from the request and not fixed in advance: id 0 is not found, a
        // request with "q" gets an empty stock list, and one without it gets a single product. One
        // handler thus serves the plain load, the search and the bad route.
        o.sunucu.isle("GET", kDetay, [](const AlinanIstek &istek) {
            if (istek.sorguDegeri(QStringLiteral("id")) == u"0")
                return Yanit::zarf(404, false, QStringLiteral("Depo bulunamadı."));
            Json stoklar = Json::array();
            if (istek.sorgu.hasQueryItem(QStringLiteral("q")) == false)
                stoklar.push_back({{"id", 5},
                                   {"ad", "Çay"},
                                   {"kod", "C1"},
                                   {"barkod", ""},
                                   {"birim", "Paket"},
                                   {"min_stok", 0},
                                   {"genel_toplam", 40},
                                   {"miktar", -2}});
            return Yanit::zarf(
                200, true, {},
                Json{{"depo",
                      {{"id", 3},
                       {"ad", "İzmir Depo"},
                       {"ilce", "Kemalpaşa"},
                       {"sehir", "İzmir"},
                       {"aktif", true}}},
                     {"ozet", {{"kart_sayisi", 1}, {"toplam_miktar", -2}, {"negatif_sayisi", 1}}},
                     {"stoklar", stoklar},
                     {"hareketler", Json::array({{{"hareket_tipi", "cikis"},
                                                  {"kart_ad", ""},
                                                  {"kime_verildi", "Ali Veli"},
                                                  {"miktar", 3},
                                                  {"birim", "Paket"},
                                                  {"created_at", "2026-03-05 14:07:00"}}})},
                     {"yazabilir", false}});
        });
        auto ekran = o.ekran(QStringLiteral("/depo/detay?id=3"));
        auto *e = qobject_cast<DepoDetayEkrani *>(ekran.get());
        QVERIFY(e);
        e->resize(1300, 800);
        e->show();
        QTRY_VERIFY(e->sonVeri());
        // The first load sends the id alone, with no empty "q" beside it.
        QCOMPARE(o.sunucu.sonIstek().sorgu.toString(), QStringLiteral("id=3"));
        QCOMPARE(e->sonVeri()->konum(), QStringLiteral("Kemalpaşa, İzmir"));
        QVERIFY(e->paneleDonDugmesi() && !e->stokHareketiDugmesi());
        QVERIFY(e->yanYana());
        QCOMPARE(metin(e->stokTablosu()->tabloModeli()->hucre(0, 3)), QStringLiteral("—"));
        // The movements card: "—" for a nameless product, the receiver under it, the quantity
        // without its unit and the short date.
        QCOMPARE(metin(e->hareketTablosu()->tabloModeli()->hucre(0, 0)), QStringLiteral("— Ali Veli"));
        QCOMPARE(metin(e->hareketTablosu()->tabloModeli()->hucre(0, 2)), QStringLiteral("3"));
        QCOMPARE(metin(e->hareketTablosu()->tabloModeli()->hucre(0, 3)), QStringLiteral("05.03 14:07"));
        // Setting the text and then typing a space cover two ways of changing the field, and
        // neither may send a request. The pause of 50 ms gives a wrongly sent one time to arrive
        // before the count is checked.
        e->aramaAlani()->setMetin(QStringLiteral(" çay "));
        QTest::keyClicks(e->aramaAlani()->alan(), QStringLiteral(" "));
        QTest::qWait(50);
        QCOMPARE(o.sunucu.istekSayisi("GET", kDetay), 1); // typing alone does not search
        QTest::keyClick(e->aramaAlani()->alan(), Qt::Key_Return);
        QTRY_COMPARE(o.sunucu.istekSayisi("GET", kDetay), 2);
        // The search term is trimmed for the request, while the field keeps what was typed, with
        // its leading space and the two at the end.
        QCOMPARE(o.sunucu.sonIstek().sorguDegeri(QStringLiteral("q")), QStringLiteral("çay"));
        // An empty result replaces the stock table, so its absence is the sign that the answer to
        // the search has been shown.
        QTRY_VERIFY(!e->stokTablosu());
        QCOMPARE(e->aramaAlani()->metin(), QStringLiteral(" çay  "));
        e->aramaAlani()->setMetin(QString());
        QTest::keyClick(e->aramaAlani()->alan(), Qt::Key_Return);
        QTRY_VERIFY(e->stokTablosu());
        // Checked after the table has come back, so the last request is surely the one sent by the
        // second Enter.
        QVERIFY(!o.sunucu.sonIstek().sorgu.hasQueryItem(QStringLiteral("q")));
        e->resize(1000, 800);
        QTRY_VERIFY(!e->yanYana());

        // An id that is not a number becomes 0 and is still sent to the server; the text in the
        // error block is the message of the handler's 404 for id 0.
        auto yok = o.ekran(QStringLiteral("/depo/detay?id=x"));
        auto *y = qobject_cast<DepoDetayEkrani *>(yok.get());
        QCOMPARE(y->depoId(), 0);
        QTRY_COMPARE(y->hataMetni(), QStringLiteral("Depo bulunamadı."));
    }
};

} // namespace tst_depo_paneli

#include "tests/destek/test_kaydi.h"
// The class with Q_OBJECT is defined in this .cpp file, so the .moc include that follows has to
// stay: it brings in the generated meta-object code, without which the test does not link.
QTEST_MAIN(tst_depo_paneli::TstDepoPaneli)
#include "tst_depo_paneli.moc"
