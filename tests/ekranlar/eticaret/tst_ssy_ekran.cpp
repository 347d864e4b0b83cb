// Stock synchronisation offscreen: the match window's options, filter, badges and choice rules
// over a small state (its save recorded), and the matrix's cells for an editor and a viewer over
// the scripted server (the quick links only on Trendyol and Hepsiburada and never on read-only or
// Shopier mappings; the viewer sees no write action but the web links).
#include "app/ekranlar/eticaret/ssy_alarm_satirlari.h"
#include "app/ekranlar/eticaret/ssy_denetleyici.h"
#include "app/ekranlar/eticaret/ssy_ekrani.h"
#include "app/ekranlar/eticaret/ssy_parcalar.h"
#include "app/ekranlar/eticaret/ssy_pencereleri.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_tablo.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QBuffer>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_ssy_ekran {

namespace {

const QString kApi = QStringLiteral("/api/mobile");

// moc reads a raw string's "//" as a comment: the address is put in afterwards.
Json belge() {
    Json j = Json::parse(R"({
      "marketplaces": [
        {"id": 1, "code": "trendyol", "name": "Trendyol", "sort_order": 1},
        {"id": 3, "code": "n11", "name": "n11", "sort_order": 2},
        {"id": 6, "code": "shopier", "name": "Shopier", "sort_order": 3}
      ],
      "warehouse_products": [
        {"id": 10, "name": "Kupa", "barcode": "869001", "stock_qty": 4},
        {"id": 11, "name": "Tabak", "barcode": "", "stock_qty": 2}
      ],
      "marketplace_products": [
        {"marketplace_id": 1, "external_product_id": "T1", "name": "Kupa TY", "barcode": "869001", "platform_stock": 4},
        {"marketplace_id": 1, "external_product_id": "T2", "name": "Sadece ERP", "erp_barkod": "869777"},
        {"marketplace_id": 1, "external_product_id": "T3", "name": "Büyük İNCE", "sku": "abc-İz"},
        {"marketplace_id": 1, "external_product_id": "T4", "name": "Yabancı", "barcode": "555"},
        {"marketplace_id": 3, "external_product_id": "N1", "name": "Kupa n11", "barcode": "869001"}
      ],
      "mappings": [
        {"id": 1, "marketplace_id": 1, "warehouse_product_id": 10, "external_product_id": "T1", "sync_stock": 1, "send_stock_to_platform": 0, "min_stock": 2},
        {"id": 2, "marketplace_id": 1, "warehouse_product_id": 99, "external_product_id": "T4", "safety_stock": 3},
        {"id": 3, "marketplace_id": 3, "warehouse_product_id": 10, "external_product_id": "N1", "salt_okunur": 1},
        {"id": 4, "marketplace_id": 6, "warehouse_product_id": 10, "external_product_id": "S1", "kaynak": "shopier"}
      ]
    })");
    j["mappings"][3]["shopier_url"] = "https://shopier.example/1";
    return j;
}

struct Kayit {
    int kayit = 0;
    int onay = 0;
    bool onayla = true;
    SsyIstemci::EsleSecenekleri son{};
    SsyKayit cevap{.tamam = true, .mesaj = QStringLiteral("Kaydedildi")};
};

QCoro::Task<SsyKayit> kaydet(Kayit *k, SsyIstemci::EsleSecenekleri sc) {
    ++k->kayit;
    k->son = std::move(sc);
    co_return k->cevap;
}
QCoro::Task<bool> onay(Kayit *k) {
    ++k->onay;
    co_return k->onayla;
}

std::unique_ptr<SsyEslePenceresi> pencere(const SsyDurum &d, qint64 urun, qint64 pazar, Kayit &k) {
    return std::make_unique<SsyEslePenceresi>(
        d, *d.depoUrunu(urun), *d.pazaryeri(pazar),
        [&k](SsyKatalogUrunu, qint64, SsyIstemci::EsleSecenekleri sc) { return kaydet(&k, std::move(sc)); },
        [&k](SsyDiyaloglar::Onay) { return onay(&k); });
}

SsyKatalogUrunu urun(const SsyDurum &d, const char *id) {
    for (const SsyKatalogUrunu &u : d.katalogUrunleri())
        if (u.disUrunId == QLatin1String(id))
            return u;
    Q_UNREACHABLE();
}

// The links of a cell, in order.
QStringList baglantilar(const DpxHucre &h) {
    QStringList l;
    if (const auto *satirlar = h.zenginSatirlar())
        for (const DpxHucreSatiri &satir : *satirlar)
            for (const DpxParca &p : satir)
                if (const auto *b = std::get_if<DpxParca::Baglanti>(&p.icerik))
                    l << b->metin;
    return l;
}

// Every text of a cell, its links' too, in order.
QString metinler(const DpxHucre &h) {
    QStringList l;
    if (const auto *satirlar = h.zenginSatirlar())
        for (const DpxHucreSatiri &satir : *satirlar)
            for (const DpxParca &p : satir) {
                if (const auto *m = std::get_if<DpxParca::Metin>(&p.icerik))
                    l << m->metin;
                else if (const auto *b = std::get_if<DpxParca::Baglanti>(&p.icerik))
                    l << b->metin;
            }
    return l.join(u'|');
}

// The state with n warehouse products, for a matrix of more than one page.
Json cokUrunlu(int n) {
    Json b = belge();
    b["warehouse_products"] = Json::array();
    for (int i = 0; i < n; ++i)
        b["warehouse_products"].push_back({{"id", 100 + i},
                                           {"name", "Ürün " + std::to_string(i)},
                                           {"barcode", "8690" + std::to_string(i)},
                                           {"stock_qty", i}});
    return b;
}

// A viewer signed in on the scripted server, the state served as given.
bool izleyiciyle(BetikliSunucu &sunucu, AuthOrtami &auth, const Json &durum) {
    sunucu.yanitla("POST", kApi + QStringLiteral("/auth/login"),
                   Yanit::zarf(200, true, QString(),
                               Json{{"token", "t"},
                                    {"user",
                                     {{"id", 5},
                                      {"company_id", 1},
                                      {"email", "e@x"},
                                      {"name", "E"},
                                      {"access", {{"version", 2}, {"permissions", {"ecommerce.view"}}}}}}}));
    sunucu.jsonYanitla("GET", kApi + QStringLiteral("/eticaret/ssy"), 200,
                       Json{{"success", true}, {"data", durum}});
    return bekle(auth.notifier().login(QStringLiteral("e@x"), QStringLiteral("123456")));
}

// The screen in a window of that size, its first state shown and laid out.
bool gosterildi(SsyEkrani &ekran, QSize boy) {
    ekran.resize(boy);
    ekran.show();
    SsyDenetleyici *d = ekran.denetleyici();
    auto *govde = ekran.findChild<QScrollArea *>(QStringLiteral("ssyGovde"));
    auto *kart = ekran.findChild<QWidget *>(QStringLiteral("ssyMatrisKarti"));
    return govde && kart && kosulBekle([&] { return d->durum().has_value() && !d->yukleniyor(); }, 5000) &&
           QTest::qWaitFor([&] { return kart->isVisible() && govde->updatesEnabled(); }, 5000);
}

// Where w stands in the screen once the layouts asked for have run.
int yerinde(QWidget *ekran, QWidget *w) {
    QTest::qWait(30);
    return w->mapTo(ekran, QPoint()).y();
}

// Counts the paints of a page and of its matrix card, and those that came once the spinner had
// gone while the card was hidden or the page's layout held: a frame that showed part of the page.
class SayfaBoyamasi : public QObject {
public:
    SayfaBoyamasi(QWidget *sayfa, QWidget *bekleme, QWidget *kart)
        : sayfa_(sayfa), bekleme_(bekleme), kart_(kart) {
        sayfa->installEventFilter(this);
        kart->installEventFilter(this);
    }
    int boyanan = 0;
    int erken = 0;

protected:
    bool eventFilter(QObject *, QEvent *olay) override {
        if (olay->type() == QEvent::Paint) {
            ++boyanan;
            if (!bekleme_->isVisible() && (!kart_->isVisible() || !sayfa_->layout()->isEnabled()))
                ++erken;
        }
        return false;
    }

private:
    QPointer<QWidget> sayfa_;
    QPointer<QWidget> bekleme_;
    QPointer<QWidget> kart_;
};

} // namespace

class TstSsyEkran : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eslePenceresiSecenekleri() {
        const SsyDurum d = SsyDurum::json(belge());
        Kayit k;
        // The cell's mapping: stock synchronised, not pushed.
        auto p = pencere(d, 10, 1, k);
        QCOMPARE(p->baslik(), QStringLiteral("Kupa → Trendyol ürün seçimi"));
        QVERIFY(p->stokSenkron() && !p->stokGonder());
        p->stokGonderKoy(true);
        QVERIFY(p->stokGonder());
        // Off takes the push with it; on again leaves the push off.
        p->stokSenkronKoy(false);
        QVERIFY(!p->stokGonder());
        p->stokGonderKoy(true);
        QVERIFY(!p->stokGonder());
        p->stokSenkronKoy(true);
        QVERIFY(!p->stokGonder());
        // No mapping: both on. No product of the marketplace: "0 ürün".
        auto bos = pencere(d, 11, 6, k);
        QVERIFY(bos->stokSenkron() && bos->stokGonder());
        QCOMPARE(bos->sayiMetni(), QStringLiteral("0 ürün"));
    }

    void eslePenceresiFiltresi_data() {
        QTest::addColumn<QString>("filtre");
        QTest::addColumn<QStringList>("adaylar");
        QTest::newRow("boşluk") << "   " << QStringList{"T1", "T2", "T3", "T4"};
        QTest::newRow("büyük harf sku") << "ABC" << QStringList{"T3"};
        QTest::newRow("türkçe İ") << "ince" << QStringList{"T3"};
        QTest::newRow("türkçe İ sku") << "iz" << QStringList{"T3"};
        QTest::newRow("erp barkodu") << "869777" << QStringList{"T2"};
        QTest::newRow("platform id") << "t4" << QStringList{"T4"};
    }
    void eslePenceresiFiltresi() {
        QFETCH(QString, filtre);
        QFETCH(QStringList, adaylar);
        const SsyDurum d = SsyDurum::json(belge());
        Kayit k;
        auto p = pencere(d, 10, 1, k);
        p->filtreKoy(filtre);
        QStringList l;
        for (const SsyKatalogUrunu *u : p->adaylar())
            l << u->disUrunId;
        QCOMPARE(l, adaylar);
    }

    void eslePenceresiSecimi() {
        const SsyDurum d = SsyDurum::json(belge());
        Kayit k;
        auto p = pencere(d, 10, 1, k);
        QCOMPARE(p->adayDurumu(urun(d, "T1")).dugme, QStringLiteral("Bu Eşleşme Aktif"));
        QCOMPARE(p->adayDurumu(urun(d, "T3")).rozet, QStringLiteral("Eşleşmemiş"));
        // Bound to a product the document lacks.
        QCOMPARE(p->adayDurumu(urun(d, "T4")).rozet, QStringLiteral("Başka stok ürününe bağlı"));
        // Only an ERP barcode: the error line, nothing saved.
        QVERIFY(bekle(p->sec(urun(d, "T2"))));
        QCOMPARE(
            p->hataSatiri(),
            QStringLiteral("Seçilen pazaryeri ürününde Barkod/SKU boş. Önce ürün bilgisini tamamlayın."));
        QCOMPARE(k.kayit, 0);
        // Bound elsewhere: asked; declined, nothing saved.
        k.onayla = false;
        QVERIFY(bekle(p->sec(urun(d, "T4"))));
        QCOMPARE(k.onay, 1);
        QCOMPARE(k.kayit, 0);
        // Confirmed: the move keeps the other link's minimums; a refusal leaves the window open.
        k.onayla = true;
        k.cevap = SsyKayit{.hata = QStringLiteral("Çakışma")};
        QVERIFY(bekle(p->sec(urun(d, "T4"))));
        QCOMPARE(k.kayit, 1);
        QCOMPARE(k.son.mevcut->emniyetStogu, qint64(3));
        QCOMPARE(p->hataSatiri(), QStringLiteral("Kayıt hatası: Çakışma"));
        QVERIFY(!p->kaydediyor());
        // Bound here: saved again without a question, with the options shown.
        k.cevap = SsyKayit{.tamam = true, .mesaj = QStringLiteral("Tamam")};
        QSignalSpy kaydedildi(p.get(), &SsyEslePenceresi::kaydedildi);
        QVERIFY(bekle(p->sec(urun(d, "T1"))));
        QCOMPARE(k.onay, 2);
        QVERIFY(k.son.stokSenkron && !k.son.stokGonder);
        QCOMPARE(k.son.mevcut->minStok, qint64(2));
        QCOMPARE(kaydedildi.size(), 1);
        QCOMPARE(kaydedildi[0][0].toString(), QStringLiteral("Tamam"));
    }

    // The matrix cells: links for an editor and a viewer.
    void matrisBaglantilari_data() {
        QTest::addColumn<bool>("editor");
        QTest::addColumn<int>("sutun");
        QTest::addColumn<QStringList>("baglantilar");
        const QString kaldir(QChar(0x2715));
        QTest::newRow("editör trendyol") << true << 1 << QStringList{"Değiştir", "Stok", "Fiyat", kaldir};
        QTest::newRow("editör salt okunur") << true << 2 << QStringList{"Ürün kartı (web)"};
        QTest::newRow("editör shopier") << true << 3 << QStringList{"Shopier'de aç", "Ürün kartı (web)"};
        QTest::newRow("izleyici trendyol") << false << 1 << QStringList{};
        QTest::newRow("izleyici shopier") << false << 3 << QStringList{"Shopier'de aç", "Ürün kartı (web)"};
    }
    void matrisBaglantilari() {
        QFETCH(bool, editor);
        QFETCH(int, sutun);
        QFETCH(QStringList, baglantilar);
        GeciciVeriKlasoru gecici;
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(kApi)};
        AuthNotifier &giris = auth.notifier();
        Json izinler =
            editor ? Json::array({"ecommerce.view", "ecommerce.edit"}) : Json::array({"ecommerce.view"});
        sunucu.yanitla("POST", kApi + QStringLiteral("/auth/login"),
                       Yanit::zarf(200, true, QString(),
                                   Json{{"token", "t"},
                                        {"user",
                                         {{"id", 5},
                                          {"company_id", 1},
                                          {"email", "e@x"},
                                          {"name", "E"},
                                          {"access", {{"version", 2}, {"permissions", izinler}}}}}}));
        sunucu.jsonYanitla("GET", kApi + QStringLiteral("/eticaret/ssy"), 200,
                           Json{{"success", true}, {"data", belge()}});
        QVERIFY(bekle(giris.login(QStringLiteral("e@x"), QStringLiteral("123456"))));
        SsyEkrani ekran(auth.kapsayici);
        ekran.resize(1400, 860);
        ekran.show();
        QVERIFY(kosulBekle([&] { return ekran.denetleyici()->durum().has_value(); }, 5000));
        QCOMPARE(ekran.denetleyici()->duzenleyebilir(), editor);
        DpxTabloModeli *m = ekran.matris()->tabloModeli();
        QCOMPARE(m->veriSatiriSayisi(), 2);
        QCOMPARE(tst_ssy_ekran::baglantilar(m->hucre(0, sutun)), baglantilar);
        // A cell without a mapping offers the match and the send only to an editor.
        const QStringList bosHucre =
            editor ? QStringList{"Pazaryerinde ürün seç", "Gönder & Eşle"} : QStringList();
        QCOMPARE(tst_ssy_ekran::baglantilar(m->hucre(1, 1)), bosHucre);
        // On Shopier only the web link, whatever the rights.
        QCOMPARE(tst_ssy_ekran::baglantilar(m->hucre(1, 3)), QStringList{"Shopier'e gönder (web)"});
    }
    // The matrix follows what a reload brings, row heads and cells, and shows the same after a
    // reload that brings the same.
    void matrisYenilemede() {
        GeciciVeriKlasoru gecici;
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(kApi)};
        sunucu.yanitla(
            "POST", kApi + QStringLiteral("/auth/login"),
            Yanit::zarf(200, true, QString(),
                        Json{{"token", "t"},
                             {"user",
                              {{"id", 5},
                               {"company_id", 1},
                               {"email", "e@x"},
                               {"name", "E"},
                               {"access", {{"version", 2}, {"permissions", {"ecommerce.view"}}}}}}}));
        Json degisen = belge();
        degisen["warehouse_products"][0]["name"] = "Büyük Kupa";
        degisen["marketplace_products"][0]["platform_stock"] = 1;
        sunucu.yanitla("GET", kApi + QStringLiteral("/eticaret/ssy"),
                       QList<Yanit>{Yanit::zarf(200, true, QString(), belge()),
                                    Yanit::zarf(200, true, QString(), belge()),
                                    Yanit::zarf(200, true, QString(), degisen)});
        QVERIFY(bekle(auth.notifier().login(QStringLiteral("e@x"), QStringLiteral("123456"))));
        SsyEkrani ekran(auth.kapsayici);
        ekran.resize(1400, 860);
        ekran.show();
        SsyDenetleyici *d = ekran.denetleyici();
        QVERIFY(kosulBekle([&] { return d->durum().has_value() && !d->yukleniyor(); }, 5000));
        DpxTabloModeli *m = ekran.matris()->tabloModeli();
        const auto yenile = [&] {
            const void *onceki = &d->durum()->depoUrunleri();
            d->yenile();
            return kosulBekle([&] { return !d->yukleniyor() && &d->durum()->depoUrunleri() != onceki; },
                              5000);
        };
        const QString bas = metinler(m->hucre(0, 0)), hucre = metinler(m->hucre(0, 1));
        QVERIFY(bas.contains(QStringLiteral("Kupa")));
        QVERIFY(hucre.contains(QStringLiteral("Trendyol Stok: 4")));
        QVERIFY(yenile());
        QCOMPARE(m->veriSatiriSayisi(), 2);
        QCOMPARE(metinler(m->hucre(0, 0)), bas);
        QCOMPARE(metinler(m->hucre(0, 1)), hucre);
        QVERIFY(yenile());
        QVERIFY(metinler(m->hucre(0, 0)).contains(QStringLiteral("Büyük Kupa")));
        QVERIFY(metinler(m->hucre(0, 1)).contains(QStringLiteral("Trendyol Stok: 1")));
        QVERIFY(!metinler(m->hucre(0, 1)).contains(QStringLiteral("Trendyol Stok: 4")));
        // The other marketplace's cell of the same row did not change.
        QCOMPARE(m->veriSatiriSayisi(), 2);
    }

    // The row's picture, served late: the matrix is built once and the picture, when it comes,
    // is painted into the page as it stands; a picture that cannot be had shows none, and the
    // page is not built again for either.
    void matrisResimleri() {
        GeciciVeriKlasoru gecici;
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(kApi)};
        sunucu.yanitla(
            "POST", kApi + QStringLiteral("/auth/login"),
            Yanit::zarf(200, true, QString(),
                        Json{{"token", "t"},
                             {"user",
                              {{"id", 5},
                               {"company_id", 1},
                               {"email", "e@x"},
                               {"name", "E"},
                               {"access", {{"version", 2}, {"permissions", {"ecommerce.view"}}}}}}}));
        Json b = belge();
        b["warehouse_products"][0]["image"] =
            sunucu.url(QStringLiteral("/resim/kupa.png")).toString().toStdString();
        b["warehouse_products"][1]["image"] =
            sunucu.url(QStringLiteral("/resim/yok.png")).toString().toStdString();
        sunucu.jsonYanitla("GET", kApi + QStringLiteral("/eticaret/ssy"), 200,
                           Json{{"success", true}, {"data", b}});
        QImage kirmizi(60, 60, QImage::Format_RGB32);
        kirmizi.fill(Qt::red);
        QByteArray png;
        QBuffer tampon(&png);
        tampon.open(QIODevice::WriteOnly);
        QVERIFY(kirmizi.save(&tampon, "PNG"));
        const Basliklar pngBasligi{{QByteArrayLiteral("Content-Type"), QByteArrayLiteral("image/png")}};
        sunucu.yanitla("GET", QStringLiteral("/resim/kupa.png"),
                       Yanit::ham(200, png, pngBasligi).gecikmeli(300));
        sunucu.yanitla("GET", QStringLiteral("/resim/yok.png"), Yanit::ham(404, QByteArray()).gecikmeli(300));
        QVERIFY(bekle(auth.notifier().login(QStringLiteral("e@x"), QStringLiteral("123456"))));
        SsyEkrani ekran(auth.kapsayici);
        ekran.resize(1400, 860);
        ekran.show();
        SsyDenetleyici *d = ekran.denetleyici();
        QVERIFY(kosulBekle([&] { return d->durum().has_value() && !d->yukleniyor(); }, 5000));
        DpxTablo *t = ekran.matris();
        QSignalSpy kuruldu(t->tabloModeli(), &QAbstractItemModel::modelReset);
        // The red pixels in a row's head cell, as the table paints it.
        const auto kirmiziNokta = [&](int satir) {
            const QRect alan = t->visualRect(t->model()->index(satir, 0));
            QImage resim(t->viewport()->size(), QImage::Format_RGB32);
            resim.fill(Qt::white);
            t->viewport()->render(&resim);
            int n = 0;
            for (int y = alan.top(); y <= alan.bottom() && y < resim.height(); ++y)
                for (int x = alan.left(); x <= alan.right() && x < resim.width(); ++x)
                    if (resim.pixel(x, y) == qRgb(255, 0, 0))
                        ++n;
            return n;
        };
        QCOMPARE(kirmiziNokta(0), 0);
        QVERIFY(kosulBekle([&] { return sunucu.istekSayisi("GET", QStringLiteral("/resim/yok.png")) > 0; },
                           5000));
        QTRY_VERIFY_WITH_TIMEOUT(kirmiziNokta(0) > 1000, 5000);
        QCOMPARE(kirmiziNokta(1), 0);
        QCOMPARE(kuruldu.count(), 0);
        QCOMPARE(t->tabloModeli()->veriSatiriSayisi(), 2);
        // Each address was asked once, however often the page was painted.
        QTest::qWait(100);
        QCOMPARE(sunucu.istekSayisi("GET", QStringLiteral("/resim/kupa.png")), 1);
        QCOMPARE(sunucu.istekSayisi("GET", QStringLiteral("/resim/yok.png")), 1);
    }

    // A reload that brings the same alerts keeps their boxes (laying out a hundred wrapped lines
    // again would stall the window); other alerts are shown anew.
    void alarmlarYenilemede() {
        GeciciVeriKlasoru gecici;
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(kApi)};
        sunucu.yanitla(
            "POST", kApi + QStringLiteral("/auth/login"),
            Yanit::zarf(200, true, QString(),
                        Json{{"token", "t"},
                             {"user",
                              {{"id", 5},
                               {"company_id", 1},
                               {"email", "e@x"},
                               {"name", "E"},
                               {"access", {{"version", 2}, {"permissions", {"ecommerce.view"}}}}}}}));
        const auto alarmli = [](const char *urun) {
            Json b = belge();
            b["stock_sync_alerts"] = Json::array({{{"channel_code", "trendyol"},
                                                   {"urun_adi", urun},
                                                   {"warehouse_stock", 4},
                                                   {"channel_stock", 1}}});
            return Yanit::zarf(200, true, QString(), b);
        };
        sunucu.yanitla("GET", kApi + QStringLiteral("/eticaret/ssy"),
                       QList<Yanit>{alarmli("Kupa"), alarmli("Kupa"), alarmli("Tabak")});
        QVERIFY(bekle(auth.notifier().login(QStringLiteral("e@x"), QStringLiteral("123456"))));
        SsyEkrani ekran(auth.kapsayici);
        ekran.resize(1400, 860);
        ekran.show();
        SsyDenetleyici *d = ekran.denetleyici();
        QVERIFY(kosulBekle([&] { return d->durum().has_value() && !d->yukleniyor(); }, 5000));
        const auto kutu = [&] {
            return ekran.findChild<QFrame *>(QStringLiteral("ssyKanalAlarmi"));
        };
        const auto metni = [&] {
            const auto *satirlar = kutu()->findChild<SsyAlarmSatirlari *>();
            return satirlar ? satirlar->metin() : QString();
        };
        QPointer<QFrame> ilk = kutu();
        QVERIFY(ilk);
        QTRY_VERIFY(ilk->isVisible());
        QVERIFY(metni().contains(QStringLiteral("Kupa")));
        const auto yenile = [&] {
            const void *onceki = &d->durum()->alarmlar();
            d->yenile();
            return kosulBekle([&] { return !d->yukleniyor() && &d->durum()->alarmlar() != onceki; }, 5000);
        };
        QVERIFY(yenile());
        QCOMPARE(kutu(), ilk.data());
        QTRY_VERIFY(ilk->isVisible());
        QVERIFY(yenile());
        QTRY_VERIFY(!ilk);
        QVERIFY(kutu());
        QTRY_VERIFY(kutu()->isVisible());
        QVERIFY(metni().contains(QStringLiteral("Tabak")));
        QVERIFY(!metni().contains(QStringLiteral("Kupa")));
        // The new boxes take the old ones' place, above the summary tiles that stayed.
        const auto *ozet = ekran.findChild<SsyOzetKutulari *>();
        QVERIFY(ozet);
        QTRY_VERIFY(kutu()->mapTo(&ekran, QPoint()).y() < ozet->mapTo(&ekran, QPoint()).y());
    }

    // The first state's page, shown in steps behind the spinner: no part of it is painted before
    // the whole page is shown and laid out, and at the end the page paints and lays out again, every
    // alert box is shown with its lines' height at its width, and the matrix holds its rows.
    void ilkSayfaAdimlarla_data() {
        QTest::addColumn<int>("kanalAlarmi");
        QTest::addColumn<int>("korumaAlarmi");
        QTest::newRow("uyarısız") << 0 << 0;
        QTest::newRow("iki kutu") << 30 << 20;
        QTest::newRow("bir kutu") << 0 << 5;
    }
    void ilkSayfaAdimlarla() {
        QFETCH(int, kanalAlarmi);
        QFETCH(int, korumaAlarmi);
        GeciciVeriKlasoru gecici;
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(kApi)};
        sunucu.yanitla(
            "POST", kApi + QStringLiteral("/auth/login"),
            Yanit::zarf(200, true, QString(),
                        Json{{"token", "t"},
                             {"user",
                              {{"id", 5},
                               {"company_id", 1},
                               {"email", "e@x"},
                               {"name", "E"},
                               {"access", {{"version", 2}, {"permissions", {"ecommerce.view"}}}}}}}));
        Json b = belge();
        b["stock_sync_alerts"] = Json::array();
        for (int i = 0; i < kanalAlarmi + korumaAlarmi; ++i)
            b["stock_sync_alerts"].push_back({{"channel_code", i < kanalAlarmi ? "trendyol" : "stok_koruma"},
                                              {"urun_adi", "Uzun adlı ürün " + std::to_string(i)},
                                              {"message", "Kanal düşüşü siparişlerle örtüşmedi."},
                                              {"warehouse_stock", i},
                                              {"channel_stock", i + 1}});
        sunucu.yanitla("GET", kApi + QStringLiteral("/eticaret/ssy"),
                       Yanit::zarf(200, true, QString(), b).gecikmeli(100));
        QVERIFY(bekle(auth.notifier().login(QStringLiteral("e@x"), QStringLiteral("123456"))));
        SsyEkrani ekran(auth.kapsayici);
        ekran.resize(1400, 860);
        ekran.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ekran));
        auto *govde = ekran.findChild<QScrollArea *>(QStringLiteral("ssyGovde"));
        auto *kart = ekran.findChild<QWidget *>(QStringLiteral("ssyMatrisKarti"));
        QVERIFY(govde && kart);
        SayfaBoyamasi boyama(govde->widget(), ekran.findChild<DpxDonenSimge *>(), kart);
        SsyDenetleyici *d = ekran.denetleyici();
        // At the state's hand-over the page is built, still hidden.
        bool elindeGizli = false;
        connect(d, &SsyDenetleyici::degisti, this, [&] {
            if (d->durum())
                elindeGizli = !kart->isVisible();
        });
        QVERIFY(kosulBekle([&] { return d->durum().has_value() && !d->yukleniyor(); }, 5000));
        QVERIFY(elindeGizli);
        const auto *ozet = ekran.findChild<SsyOzetKutulari *>();
        QVERIFY(ozet);
        const QList<SsyAlarmSatirlari *> satirlar = ekran.findChildren<SsyAlarmSatirlari *>();
        QCOMPARE(satirlar.size(), int(kanalAlarmi > 0) + int(korumaAlarmi > 0));
        QTRY_VERIFY(kart->isVisible() && govde->updatesEnabled());
        QTRY_VERIFY(boyama.boyanan > 0);
        QCOMPARE(boyama.erken, 0);
        QVERIFY(govde->widget()->layout()->isEnabled());
        QVERIFY(!ekran.findChild<DpxDonenSimge *>()->isVisible());
        for (SsyAlarmSatirlari *a : satirlar) {
            QVERIFY(a->isVisible());
            QVERIFY(a->parentWidget()->isVisible());
            QCOMPARE(a->height(), a->heightForWidth(a->width()));
            QVERIFY(a->mapTo(&ekran, QPoint()).y() < ozet->mapTo(&ekran, QPoint()).y());
        }
        QVERIFY(ozet->mapTo(&ekran, QPoint()).y() < kart->mapTo(&ekran, QPoint()).y());
        DpxTabloModeli *m = ekran.matris()->tabloModeli();
        QCOMPARE(m->veriSatiriSayisi(), 2);
        QVERIFY(metinler(m->hucre(0, 1)).contains(QStringLiteral("Trendyol Stok: 4")));
        // The page paints as a whole again.
        boyama.boyanan = 0;
        govde->widget()->update();
        QTRY_VERIFY(boyama.boyanan > 0);
        QCOMPARE(boyama.erken, 0);
    }

    // The pager stays where it was clicked: the short last page keeps the table as tall as the
    // full one, and the first page again puts it at the same place.
    void sayfalayiciYerinde_data() {
        QTest::addColumn<QSize>("boy");
        QTest::newRow("1100") << QSize(1100, 700);
        QTest::newRow("1400") << QSize(1400, 860);
    }
    void sayfalayiciYerinde() {
        QFETCH(QSize, boy);
        GeciciVeriKlasoru gecici;
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(kApi)};
        QVERIFY(izleyiciyle(sunucu, auth, cokUrunlu(SsyDenetleyici::kSayfaBoyu + 3)));
        SsyEkrani ekran(auth.kapsayici);
        QVERIFY(gosterildi(ekran, boy));
        SsyDenetleyici *d = ekran.denetleyici();
        auto *sayfalama = ekran.findChild<QWidget *>(QStringLiteral("ssySayfalama"));
        auto *kart = ekran.findChild<QWidget *>(QStringLiteral("ssyMatrisKarti"));
        QVERIFY(sayfalama && sayfalama->isVisible());
        DpxTabloModeli *m = ekran.matris()->tabloModeli();
        QCOMPARE(m->veriSatiriSayisi(), SsyDenetleyici::kSayfaBoyu);
        const int ilk = yerinde(kart, sayfalama);
        d->sayfaKoy(1);
        QTRY_COMPARE(m->veriSatiriSayisi(), 3);
        QCOMPARE(yerinde(kart, sayfalama), ilk);
        d->sayfaKoy(0);
        QTRY_COMPARE(m->veriSatiriSayisi(), SsyDenetleyici::kSayfaBoyu);
        QCOMPARE(yerinde(kart, sayfalama), ilk);
        // Another listing starts afresh: a search of one product leaves no empty space.
        d->aramaKoy(QStringLiteral("Ürün 7"));
        QTRY_VERIFY(m->veriSatiriSayisi() < 3);
        auto *dolgu = ekran.findChild<QWidget *>(QStringLiteral("ssyMatrisDolgusu"));
        QVERIFY(dolgu);
        QTRY_COMPARE(dolgu->height(), 0);
    }

    // The open write's band comes in its slot over the page: the matrix's rows stay where they
    // stood in the window, wherever the page was scrolled to, and stay when it goes again.
    void bantMatrisiOynatmaz_data() {
        QTest::addColumn<double>("kaydirma"); // share of the page's scroll range
        QTest::newRow("başta") << 0.0;
        QTest::newRow("ortada") << 0.5;
        QTest::newRow("sonda") << 1.0;
    }
    void bantMatrisiOynatmaz() {
        QFETCH(double, kaydirma);
        GeciciVeriKlasoru gecici;
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(kApi)};
        QVERIFY(izleyiciyle(sunucu, auth, cokUrunlu(SsyDenetleyici::kSayfaBoyu)));
        SsyEkrani ekran(auth.kapsayici);
        QVERIFY(gosterildi(ekran, QSize(1100, 700)));
        auto *govde = ekran.findChild<QScrollArea *>(QStringLiteral("ssyGovde"));
        auto *yer = ekran.findChild<QWidget *>(QStringLiteral("ssyBelirsizYeri"));
        QVERIFY(govde && yer);
        QVERIFY(!yer->isVisible());
        QScrollBar *cubuk = govde->verticalScrollBar();
        QVERIFY(cubuk->maximum() > 300);
        cubuk->setValue(int(cubuk->maximum() * kaydirma));
        QWidget *matris = ekran.matris();
        const int once = yerinde(&ekran, matris);
        auto *bant = new QFrame;
        bant->setFixedHeight(120);
        yer->layout()->addWidget(bant);
        yer->show();
        QCOMPARE(yerinde(&ekran, matris), once);
        QVERIFY(yer->isVisible() &&
                yer->mapTo(&ekran, QPoint()).y() + yer->height() <= govde->mapTo(&ekran, QPoint()).y());
        yer->hide();
        QCOMPARE(yerinde(&ekran, matris), once);
    }

    // The summary tiles at any width: no tile narrower than its caption asks.
    void ozetKutulariSigar_data() {
        QTest::addColumn<int>("genislik");
        for (int g : {360, 670, 830, 1010, 1020, 1100, 1400})
            QTest::newRow(qPrintable(QString::number(g))) << g;
    }
    void ozetKutulariSigar() {
        QFETCH(int, genislik);
        SsyOzetKutulari ozet;
        ozet.resize(genislik, ozet.heightForWidth(genislik));
        ozet.show();
        const QList<QFrame *> kutular = ozet.findChildren<QFrame *>(QStringLiteral("ssyOzetKutusu"));
        QCOMPARE(kutular.size(), 6);
        for (QFrame *k : kutular) {
            QVERIFY2(k->width() >= k->sizeHint().width(),
                     qPrintable(QString::number(k->width()) + u'<' + QString::number(k->sizeHint().width())));
            QVERIFY(k->geometry().right() < genislik);
            QVERIFY(k->geometry().bottom() < ozet.heightForWidth(genislik));
        }
    }

    // The alert lines drawn on one widget: at every width each line wraps inside it (a word
    // longer than the width is broken, not drawn past the edge), the height asked is the height
    // the ink needs, and a box among the screen's pieces is given all of it.
    void alarmSatirlariSigar_data() {
        QTest::addColumn<int>("genislik");
        QTest::newRow("dar") << 260;
        QTest::newRow("orta") << 620;
        QTest::newRow("genis") << 1000;
    }
    void alarmSatirlariSigar() {
        QFETCH(int, genislik);
        const QString uzunKelime = QString(200, u'K');
        SsyAlarmSatirlari w(
            {{.metin = QStringLiteral("Başlık"), .piksel = 14, .agirlik = QFont::Bold},
             {.metin = QStringLiteral("• Kupa — Trendyol: depo 4, kanal 1  01.02.2026 10:00")},
             {.metin = uzunKelime},
             {.metin = QStringLiteral("Kanal düşüşü siparişlerle örtüşmedi."), .piksel = 11, .girinti = 14}},
            4);
        const int h = w.heightForWidth(genislik);
        const QFontMetrics fm(w.font());
        // The long word takes as many lines as its width needs.
        QFont f = w.font();
        f.setPixelSize(12);
        const int kelimeSatiri = QFontMetrics(f).horizontalAdvance(uzunKelime) / genislik + 1;
        QVERIFY2(h >= (3 + kelimeSatiri) * QFontMetrics(f).height(), qPrintable(QString::number(h)));
        QCOMPARE(w.heightForWidth(genislik), h);
        QVERIFY(w.heightForWidth(genislik / 2) > h);
        w.resize(genislik, h);
        QImage resim(genislik, h + 40, QImage::Format_ARGB32);
        resim.fill(Qt::white);
        w.render(&resim);
        int enAlt = -1, enSag = -1;
        for (int y = 0; y < resim.height(); ++y)
            for (int x = 0; x < resim.width(); ++x)
                if (qGray(resim.pixel(x, y)) < 200) {
                    enAlt = std::max(enAlt, y);
                    enSag = std::max(enSag, x);
                }
        // The last line's ink at the bottom of the height asked: nothing cut, no empty space.
        QVERIFY2(enAlt < h && enAlt > h - 2 * fm.height(),
                 qPrintable(QStringLiteral("%1 of %2").arg(enAlt).arg(h)));
        // The long word reaches the right edge but was broken there.
        QVERIFY(enSag > genislik - 20);

        // Sixty alerts in the screen's box, in a window of that width: the lines get their height.
        QList<SsyAlarm> alarmlar;
        for (int i = 0; i < 60; ++i)
            alarmlar.append(
                {.kanalKodu = i % 2 ? QStringLiteral("trendyol") : QStringLiteral("stok_koruma"),
                 .urunAdi = QStringLiteral("Ürün %1 uzun bir ad ile").arg(i),
                 .mesaj = i % 2 ? QString() : QStringLiteral("Kanal düşüşü siparişlerle örtüşmedi."),
                 .depoStok = i,
                 .kanalStok = i + 1});
        QWidget pencere;
        auto *d = new QVBoxLayout(&pencere);
        d->addWidget(ssyAlarmlar(alarmlar));
        d->addStretch(1);
        pencere.resize(genislik + 60, 6000);
        pencere.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pencere));
        const QList<SsyAlarmSatirlari *> kutular = pencere.findChildren<SsyAlarmSatirlari *>();
        QCOMPARE(kutular.size(), 2);
        for (const SsyAlarmSatirlari *k : kutular) {
            QVERIFY(k->metin().contains(QStringLiteral("Ürün 58 uzun")) ||
                    k->metin().contains(QStringLiteral("Ürün 59 uzun")));
            QVERIFY2(
                k->height() >= k->heightForWidth(k->width()),
                qPrintable(QStringLiteral("%1 < %2").arg(k->height()).arg(k->heightForWidth(k->width()))));
        }
    }

    // A line that fits the width is not broken, and the lines are laid out again only where the
    // width asks for it: whatever widths were asked before (the lines broken for a narrow one,
    // whole again for a wide one), the height and the drawing at a width are those of lines laid
    // out at that width afresh.
    void alarmSatirlariGenisligeUyar_data() {
        QTest::addColumn<QList<int>>("onceki");
        QTest::addColumn<int>("genislik");
        QTest::addColumn<bool>("kendiSatirSonu");
        QTest::newRow("dardan genise") << QList<int>{120, 90} << 900 << false;
        QTest::newRow("genisten dara") << QList<int>{900, 1400} << 120 << false;
        QTest::newRow("dardan genise, satir sonlu") << QList<int>{120, 1400} << 900 << true;
        QTest::newRow("genisten dara, satir sonlu") << QList<int>{1400, 900} << 120 << true;
    }
    void alarmSatirlariGenisligeUyar() {
        QFETCH(QList<int>, onceki);
        QFETCH(int, genislik);
        QFETCH(bool, kendiSatirSonu);
        QList<SsyAlarmSatirlari::Satir> satirlar{
            {.metin = QStringLiteral("Başlık"), .piksel = 14, .agirlik = QFont::Bold},
            {.metin = QStringLiteral("• Kupa — Trendyol: depo 4, kanal 1  01.02.2026 10:00")},
            {.metin = QStringLiteral("Kanal düşüşü siparişlerle örtüşmedi."), .piksel = 11, .girinti = 14}};
        if (kendiSatirSonu)
            satirlar.append({.metin = QStringLiteral("İki satırlık\nbir açıklama")});
        const auto ciz = [](SsyAlarmSatirlari &w, int g) {
            const int h = w.heightForWidth(g);
            w.resize(g, h);
            QImage resim(g, h, QImage::Format_ARGB32);
            resim.fill(Qt::white);
            w.render(&resim);
            return std::pair{h, resim};
        };
        SsyAlarmSatirlari gezen(satirlar, 4);
        for (const int g : onceki)
            ciz(gezen, g);
        SsyAlarmSatirlari taze(satirlar, 4);
        const auto [h, resim] = ciz(gezen, genislik);
        const auto [tazeH, tazeResim] = ciz(taze, genislik);
        QCOMPARE(h, tazeH);
        QVERIFY(resim == tazeResim);
        // The narrow width breaks the lines, the wide one keeps them whole.
        SsyAlarmSatirlari olcu(satirlar, 4);
        QVERIFY(olcu.heightForWidth(120) > olcu.heightForWidth(900));
        QCOMPARE(olcu.heightForWidth(900), olcu.heightForWidth(1400));
    }
};

} // namespace tst_ssy_ekran

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_ssy_ekran::TstSsyEkran)
#include "tst_ssy_ekran.moc"
