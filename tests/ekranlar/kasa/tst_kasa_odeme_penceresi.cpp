#include "app/ekranlar/kasa/cekirdek/kasa_islem_akisi.h"
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/ekranlar/kasa/kasa_satis_istegi.h"
#include "app/ekranlar/kasa/ks_bekliyor.h"
#include "app/ekranlar/kasa/ks_okuyucu_suzgeci.h"
#include "app/ekranlar/kasa/odeme/kasa_odeme_parcalari.h"
#include "app/ekranlar/kasa/odeme/kasa_odeme_penceresi.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_girdi.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <qcoro/qcorosignal.h>

#include <memory>

using namespace tarvix;
using namespace tarvix::test;

Q_DECLARE_METATYPE(tarvix::KasaOdeme)

// The pause before the flow's automatic resend, run by hand.
class OdemeBeklemesi : public QObject {
    Q_OBJECT
public:
    int istendi = 0;
    void ilerle() { Q_EMIT tetik(); }
Q_SIGNALS:
    void tetik();
};

// The sale screen's side of the window: its write flow on the scripted server, the print status
// and the card note it keeps, and what the window handed on.
class EkranTarafi : public QObject {
    Q_OBJECT
public:
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    KasaIstemci istemci{*auth.client};
    OdemeBeklemesi bekleme;
    KsIslemAkisi<KasaSatisSonucu> akis{[](std::optional<QString>) { return hicbirSey(); },
                                       [this](QString id) {
                                           return ksSatisSorgula(istemci, std::move(id));
                                       }};
    bool gonderir = true; // false: the payments are only recorded, the flow stays idle
    QList<QList<KasaOdeme>> verilen;
    QList<double> beklenen;
    QString baski;
    std::optional<KasaPosNotu> pos;
    QList<KasaSes> sesler;
    int gecmis = 0;
    int yazdir = 0;

    EkranTarafi() {
        akis.beklemeAyarla([this](std::chrono::milliseconds) { return elleBekle(&bekleme); });
    }

    KasaOdemeBaglami baglam(double toplam) {
        KasaOdemeBaglami b;
        b.akis = &akis;
        b.toplam = toplam;
        b.gonder = [this](QList<KasaOdeme> odemeler, double t) {
            return satisGonder(this, std::move(odemeler), t);
        };
        b.yazdir = [this] {
            ++yazdir;
            return hicbirSey();
        };
        b.gecmisAc = [this] {
            ++gecmis;
            return hicbirSey();
        };
        b.baskiDurumu = [this] {
            return baski;
        };
        b.pos = [this] {
            return pos;
        };
        b.posAyarla = [this](std::optional<KasaPosNotu> n) {
            pos = std::move(n);
            Q_EMIT degisti();
        };
        b.izle = [this](QObject *alici, std::function<void()> f) {
            return connect(this, &EkranTarafi::degisti, alici, std::move(f));
        };
        b.ses = [this](KasaSes s) {
            sesler << s;
        };
        return b;
    }

    void baskiAyarla(const QString &metin) {
        baski = metin;
        Q_EMIT degisti();
    }

    QList<AlinanIstek> satislar() const {
        return sunucu.istekler("POST", QStringLiteral("/api/mobile/kasa/complete"));
    }

    static QCoro::Task<> hicbirSey() { co_return; }

    static QCoro::Task<> elleBekle(OdemeBeklemesi *b) {
        ++b->istendi;
        co_await qCoro(b, &OdemeBeklemesi::tetik);
    }

    // What the sale screen does with the payments: the body, a new id, the flow.
    static QCoro::Task<> satisGonder(EkranTarafi *o, QList<KasaOdeme> odemeler, double toplam) {
        o->verilen << odemeler;
        o->beklenen << toplam;
        if (!o->gonderir || !o->akis.yeniIslemeAcik())
            co_return;
        const QString id = ksIslemIdUret();
        const Json govde = KasaSatisIstegi::sepetten(KasaSepet{}, odemeler, 1, toplam).kimlikle(id).toJson();
        KasaIstemci *istemci = &o->istemci;
        KsIslemAkisi<KasaSatisSonucu>::Gonderim g = [istemci, govde](QString) {
            return istemci->tamamlaHam(govde);
        };
        co_await o->akis.baslat(std::move(g), id);
    }

Q_SIGNALS:
    void degisti();
};

namespace {

const QString kSatisYolu = QStringLiteral("/api/mobile/kasa/complete");

Yanit kayit(double toplam, double paraUstu, bool tekrar = false) {
    return Yanit::zarf(200, true, QStringLiteral("ok"),
                       {{"satis_id", 7},
                        {"satis_no", "F-000007"},
                        {"toplam", toplam},
                        {"kdv", 7.63},
                        {"para_ustu", paraUstu},
                        {"odeme_yontemi", "nakit"},
                        {"tekrar", tekrar}});
}

Yanit tutarDegisti(double toplam) {
    return Yanit::json(409, {{"success", false},
                             {"message", "Tutar değişti"},
                             {"code", "TUTAR_DEGISTI"},
                             {"data", {{"toplam", toplam}}}});
}

QCoro::Task<KasaSatisSonucu> gonderilmez(QString) {
    throw std::logic_error("gönderilmemeli");
    co_return KasaSatisSonucu{};
}

QString metin(QWidget *w) {
    if (auto *e = qobject_cast<QLabel *>(w))
        return e->text();
    return {};
}

} // namespace

class TstKasaOdemePenceresi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void tamHane_data();
    void tamHane();
    void hizliTutarlar_data();
    void hizliTutarlar();
    void nakit_data();
    void nakit();
    void yuksekTutarOnayi();
    void parcali_data();
    void parcali();
    void okutma_data();
    void okutma();
    void posUyarisi_data();
    void posUyarisi();
    void posNotuAcilista_data();
    void posNotuAcilista();
    void sonuc_data();
    void sonuc();
    void baskiDurumu();
    void gonderirkenKapanmaz();
    void belirsiz();
    void belirsizAcilis();

private:
    KsAnSaati saat() {
        return [this] {
            return simdi_;
        };
    }
    // Opens the window over the test's window; the task ends when it closes.
    QCoro::Task<std::optional<QString>> ac(double toplam) {
        return KasaOdemePenceresi::ac(pencere_.get(), new KasaOdemePenceresi(o_->baglam(toplam), saat()));
    }
    KasaOdemePenceresi *odeme() const {
        DpxDiyalogKatmani *k = DpxDiyalogKatmani::enUstteki(pencere_.get());
        return k ? qobject_cast<KasaOdemePenceresi *>(k->kutu()) : nullptr;
    }
    template <class T = QWidget> T *parca(const QString &ad) const {
        KasaOdemePenceresi *p = odeme();
        return p ? p->findChild<T *>(ad) : nullptr;
    }
    bool gorunur(const QString &ad) const {
        QWidget *w = parca(ad);
        return w && w->isVisibleTo(odeme());
    }
    QLineEdit *alan(const QString &ad) const {
        auto *g = parca<DpxGirdi>(ad);
        return g ? g->alan() : nullptr;
    }
    // Types like a person (gap ms apart on the filters' clock).
    void yaz(QLineEdit *e, const QString &metin, int aralik = 150) {
        QVERIFY(e);
        for (const QChar c : metin) {
            simdi_ += aralik;
            QTest::keyClick(e, c.toLatin1());
        }
    }
    void tus(int t, const QString &metin = {}) {
        QWidget *odak = QApplication::focusWidget();
        QVERIFY(odak);
        QTest::sendKeyEvent(QTest::Press, odak, Qt::Key(t), metin, Qt::NoModifier);
        if (QApplication::focusWidget())
            QTest::sendKeyEvent(QTest::Release, QApplication::focusWidget(), Qt::Key(t), metin,
                                Qt::NoModifier);
    }
    void tikla(const QString &ad) {
        auto *d = parca<QAbstractButton>(ad);
        QVERIFY2(d, qPrintable(ad));
        QVERIFY2(d->isVisibleTo(odeme()) && d->isEnabled(), qPrintable(ad));
        d->click();
    }
    void gorunumBekle(KasaOdemePenceresi::Gorunum g) {
        QVERIFY(QTest::qWaitFor([&] { return odeme() && odeme()->gorunum() == g; }, 5000));
    }

    std::unique_ptr<QWidget> pencere_;
    std::unique_ptr<EkranTarafi> o_;
    qint64 simdi_ = 0;
};

void TstKasaOdemePenceresi::init() {
    simdi_ = 100000;
    o_ = std::make_unique<EkranTarafi>();
    pencere_ = std::make_unique<QWidget>();
    pencere_->resize(1100, 760);
    pencere_->show();
    pencere_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(pencere_.get()));
}

void TstKasaOdemePenceresi::cleanup() {
    pencere_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    o_.reset();
}

void TstKasaOdemePenceresi::tamHane_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<int>("hane");
    QTest::newRow("Türkçe tutar") << "1.234,56" << 4;
    QTest::newRow("virgülden sonrası sayılmaz") << "12,345678" << 2;
    QTest::newRow("virgülsüz barkod") << "8690504012345" << 13;
    QTest::newRow("rakamsız") << "₺ ." << 0;
}

void TstKasaOdemePenceresi::tamHane() {
    QFETCH(QString, metin);
    QFETCH(int, hane);
    QCOMPARE(ksTamHane(metin), hane);
}

void TstKasaOdemePenceresi::hizliTutarlar_data() {
    QTest::addColumn<double>("toplam");
    QTest::addColumn<QStringList>("etiketler");
    QTest::addColumn<int>("tiklanan");
    QTest::addColumn<QString>("alanda");
    QTest::addColumn<QString>("paraUstu");
    QTest::newRow("37,50") << 37.5 << QStringList{"Tam: 37,50", "40", "50", "100", "200"} << 1 << "40,00"
                           << "2,50 ₺";
    QTest::newRow("yuvarlak 100") << 100.0 << QStringList{"Tam: 100,00", "200", "500"} << 0 << "100,00"
                                  << "—";
    QTest::newRow("beşte durur") << 1234.56
                                 << QStringList{"Tam: 1.234,56", "1.240", "1.250", "1.300", "1.400"} << 4
                                 << "1.400,00"
                                 << "165,44 ₺";
}

void TstKasaOdemePenceresi::hizliTutarlar() {
    QFETCH(double, toplam);
    QFETCH(QStringList, etiketler);
    QFETCH(int, tiklanan);
    QFETCH(QString, alanda);
    QFETCH(QString, paraUstu);
    auto gorev = ac(toplam);
    QVERIFY(odeme());
    QStringList gorulen;
    for (int i = 0; i < 6; ++i) {
        if (auto *d = parca<KasaOdemeDugmesi>(QStringLiteral("kasa-hizli-%1").arg(i)))
            gorulen << d->etiket();
    }
    QCOMPARE(gorulen, etiketler);
    QCOMPARE(metin(parca(QStringLiteral("kasa-para-ustu"))), QStringLiteral("—"));
    tikla(QStringLiteral("kasa-hizli-%1").arg(tiklanan));
    QCOMPARE(alan(QStringLiteral("kasa-alinan"))->text(), alanda);
    QCOMPARE(metin(parca(QStringLiteral("kasa-para-ustu"))), paraUstu);
}

void TstKasaOdemePenceresi::nakit_data() {
    QTest::addColumn<double>("toplam");
    QTest::addColumn<QString>("alinan");
    QTest::addColumn<double>("odenen");     // the cash payment handed on; 0: none
    QTest::addColumn<double>("alinanPara"); // its amount received
    QTest::addColumn<QString>("mesaj");
    QTest::newRow("boş alan tam tutar") << 100.0 << "" << 100.0 << 100.0 << "";
    QTest::newRow("99,997 yarım kuruş içinde") << 100.0 << "99,997" << 100.0 << 99.997 << "";
    QTest::newRow("99,99 eksik") << 100.0 << "99,99" << 0.0 << 0.0
                                 << "Alınan para (99,99 ₺) ödenecek tutardan az.";
    QTest::newRow("5000 sınırın altında") << 10.0 << "5000" << 10.0 << 5000.0 << "";
    QTest::newRow("5010 sınırda") << 10.0 << "5010" << 10.0 << 5010.0 << "";
    QTest::newRow("5011 sorulur")
        << 10.0 << "5011" << 0.0 << 0.0
        << "Alınan para (5.011,00 ₺) ödenecek tutara (10,00 ₺) göre olağan dışı yüksek — okutulmuş barkod ya "
           "da "
           "fazladan sıfır olabilir. Tutar doğruysa \"Tutar doğru, tamamla\"ya basın.";
    // A dot between groups of three is a thousands separator in Turkish.
    QTest::newRow("99.997 doksan dokuz bin")
        << 100.0 << "99.997" << 0.0 << 0.0
        << "Alınan para (99.997,00 ₺) ödenecek tutara (100,00 ₺) göre olağan "
           "dışı yüksek — okutulmuş barkod ya da fazladan sıfır olabilir. Tutar "
           "doğruysa \"Tutar doğru, tamamla\"ya basın.";
}

void TstKasaOdemePenceresi::nakit() {
    QFETCH(double, toplam);
    QFETCH(QString, alinan);
    QFETCH(double, odenen);
    QFETCH(double, alinanPara);
    QFETCH(QString, mesaj);
    o_->gonderir = false;
    auto gorev = ac(toplam);
    QLineEdit *e = alan(QStringLiteral("kasa-alinan"));
    QVERIFY(e);
    QTRY_COMPARE(QApplication::focusWidget(), e);
    yaz(e, alinan);
    QCOMPARE(e->text(), alinan);
    tus(Qt::Key_Return);
    if (mesaj.isEmpty()) {
        QCOMPARE(o_->verilen.size(), 1);
        QCOMPARE(o_->verilen.at(0), (QList<KasaOdeme>{{KsOdemeTipi::nakit, odenen, alinanPara}}));
        QCOMPARE(o_->beklenen.at(0), toplam);
        QVERIFY(!gorunur(QStringLiteral("kasa-odeme-hata")));
    } else {
        QVERIFY(o_->verilen.isEmpty());
        QVERIFY(gorunur(QStringLiteral("kasa-odeme-hata")));
        QCOMPARE(metin(parca(QStringLiteral("kasa-odeme-hata"))), mesaj);
        QCOMPARE(gorunur(QStringLiteral("kasa-tutar-dogru")), mesaj.contains(u"olağan dışı"));
        // Any edit takes the refusal back.
        yaz(e, QStringLiteral("0"));
        QVERIFY(!gorunur(QStringLiteral("kasa-odeme-hata")));
        QVERIFY(!gorunur(QStringLiteral("kasa-tutar-dogru")));
    }
}

void TstKasaOdemePenceresi::yuksekTutarOnayi() {
    o_->gonderir = false;
    auto gorev = ac(10);
    QLineEdit *e = alan(QStringLiteral("kasa-alinan"));
    yaz(e, QStringLiteral("5011"));
    tus(Qt::Key_F10);
    QVERIFY(o_->verilen.isEmpty());
    tikla(QStringLiteral("kasa-tutar-dogru"));
    QCOMPARE(o_->verilen.size(), 1);
    QCOMPARE(o_->verilen.at(0), (QList<KasaOdeme>{{KsOdemeTipi::nakit, 10, 5011}}));
    // The confirmation covers that amount only.
    e->setFocus();
    QTest::keyClick(e, Qt::Key_Backspace);
    yaz(e, QStringLiteral("2"));
    QCOMPARE(e->text(), QStringLiteral("5012"));
    tus(Qt::Key_Return);
    QCOMPARE(o_->verilen.size(), 1);
    QVERIFY(metin(parca(QStringLiteral("kasa-odeme-hata"))).startsWith(u"Alınan para (5.012,00 ₺)"));
    QVERIFY(gorunur(QStringLiteral("kasa-tutar-dogru")));
    QTest::keyClick(e, Qt::Key_Backspace);
    yaz(e, QStringLiteral("1"));
    tus(Qt::Key_Return);
    QCOMPARE(o_->verilen.size(), 2);
    QCOMPARE(o_->verilen.at(1), (QList<KasaOdeme>{{KsOdemeTipi::nakit, 10, 5011}}));
}

void TstKasaOdemePenceresi::parcali_data() {
    QTest::addColumn<QString>("nakit");
    QTest::addColumn<QString>("kart"); // "-": left as the window filled it
    QTest::addColumn<QString>("kartAlani");
    QTest::addColumn<QList<KasaOdeme>>("odemeler");
    QTest::addColumn<QString>("mesaj");
    using O = QList<KasaOdeme>;
    QTest::newRow("nakit 30, kart kendiliğinden")
        << "30"
        << "-"
        << "70,00" << O{{KsOdemeTipi::nakit, 30, 30}, {KsOdemeTipi::kart, 70, std::nullopt}} << "";
    QTest::newRow("nakit 120, kart 0") << "120"
                                       << "0"
                                       << "0" << O{{KsOdemeTipi::nakit, 100, 120}} << "";
    QTest::newRow("ikisi boş") << ""
                               << "-"
                               << "" << O{{KsOdemeTipi::kart, 100, std::nullopt}} << "";
    QTest::newRow("kart 101")
        << ""
        << "101"
        << "101" << O{} << "Kart tutarı (101,00 ₺) ödenecek tutarı aşamaz; para üstü yalnız nakitte verilir.";
    QTest::newRow("parçalar eksik") << "20"
                                    << "30"
                                    << "30" << O{} << "Parçaların toplamı (50,00 ₺) ödenecek tutardan az.";
    QTest::newRow("ikisi sıfır") << "0"
                                 << "0"
                                 << "0" << O{} << "Nakit ve kart tutarlarını girin.";
    QTest::newRow("nakit olağan dışı")
        << "6000"
        << "0"
        << "0" << O{}
        << "Alınan para (6.000,00 ₺) ödenecek tutara (100,00 ₺) göre olağan dışı "
           "yüksek — okutulmuş barkod ya da fazladan sıfır olabilir. Tutar doğruysa "
           "\"Tutar doğru, tamamla\"ya basın.";
}

void TstKasaOdemePenceresi::parcali() {
    QFETCH(QString, nakit);
    QFETCH(QString, kart);
    QFETCH(QString, kartAlani);
    QFETCH(QList<KasaOdeme>, odemeler);
    QFETCH(QString, mesaj);
    o_->gonderir = false;
    auto gorev = ac(100);
    tus(Qt::Key_F3);
    QLineEdit *n = alan(QStringLiteral("kasa-parcali-nakit"));
    QLineEdit *k = alan(QStringLiteral("kasa-parcali-kart"));
    QTRY_COMPARE(QApplication::focusWidget(), n);
    QVERIFY(!gorunur(QStringLiteral("kasa-alinan")));
    yaz(n, nakit);
    if (kart != u"-") {
        k->setFocus();
        k->selectAll();
        QTest::keyClick(k, Qt::Key_Backspace);
        yaz(k, kart);
    }
    QCOMPARE(k->text(), kartAlani);
    tus(Qt::Key_F10);
    if (mesaj.isEmpty()) {
        QCOMPARE(o_->verilen.size(), 1);
        QCOMPARE(o_->verilen.at(0), odemeler);
    } else {
        QVERIFY(o_->verilen.isEmpty());
        QCOMPARE(metin(parca(QStringLiteral("kasa-odeme-hata"))), mesaj);
    }
}

void TstKasaOdemePenceresi::okutma_data() {
    QTest::addColumn<QString>("alanAdi");
    QTest::addColumn<QString>("girdi");
    QTest::addColumn<int>("aralik");
    QTest::addColumn<bool>("okutma");
    QTest::newRow("13 haneli barkod") << "kasa-alinan"
                                      << "8690504012345" << 20 << true;
    QTest::newRow("barkod yavaş da olsa 8. hanede") << "kasa-alinan"
                                                    << "8690504012345" << 100 << true;
    QTest::newRow("dört hızlı tuş") << "kasa-alinan"
                                    << "1234" << 10 << true;
    QTest::newRow("üç hızlı tuş geçer") << "kasa-alinan"
                                        << "120" << 10 << false;
    QTest::newRow("elle yazılan tutar") << "kasa-alinan"
                                        << "1250,50" << 120 << false;
    QTest::newRow("parçalı nakit alanına barkod") << "kasa-parcali-nakit"
                                                  << "8690504012345" << 20 << true;
    QTest::newRow("parçalı kart alanına barkod") << "kasa-parcali-kart"
                                                 << "8690504012345" << 20 << true;
}

void TstKasaOdemePenceresi::okutma() {
    QFETCH(QString, alanAdi);
    QFETCH(QString, girdi);
    QFETCH(int, aralik);
    QFETCH(bool, okutma);
    o_->gonderir = false;
    auto gorev = ac(100);
    if (alanAdi != u"kasa-alinan")
        tus(Qt::Key_F3);
    QLineEdit *e = alan(alanAdi);
    e->setFocus();
    yaz(e, girdi, aralik);
    simdi_ += 5;
    tus(Qt::Key_Return); // the scanner's Enter
    if (!okutma) {
        QCOMPARE(e->text(), girdi);
        QCOMPARE(o_->verilen.size(), 1);
        QVERIFY(o_->sesler.isEmpty());
        return;
    }
    QCOMPARE(e->text(), QString());
    QVERIFY(o_->verilen.isEmpty());
    QCOMPARE(metin(parca(QStringLiteral("kasa-odeme-hata"))), KasaOdemePenceresi::kOkutmaUyarisi);
    QCOMPARE(o_->sesler, QList<KasaSes>{KasaSes::uyari});
    // Once the scan has passed, the cashier types and completes as usual.
    simdi_ += 400;
    yaz(e, QStringLiteral("100"));
    QVERIFY(!gorunur(QStringLiteral("kasa-odeme-hata")));
    tus(Qt::Key_Return);
    QCOMPARE(o_->verilen.size(), 1);
}

void TstKasaOdemePenceresi::posUyarisi_data() {
    QTest::addColumn<int>("kipTusu"); // 0: the meal-card chip
    QTest::addColumn<QString>("nakit");
    QTest::addColumn<double>("yeniToplam");
    QTest::addColumn<QString>("etiket"); // the card note's; empty: none
    QTest::addColumn<QString>("metinParcasi");
    QTest::newRow("kart, toplam düştü")
        << int(Qt::Key_F2) << "" << 90.0 << "Kart"
        << "POS'tan 100,00 ₺ çekildiyse: fark 10,00 ₺ için iade yapın ya da POS "
           "işlemini iptal edip 90,00 ₺ çekin. Müşteriden iki kez çekmeyin.";
    QTest::newRow("kart, toplam arttı") << int(Qt::Key_F2) << "" << 112.5 << "Kart"
                                        << "fark 12,50 ₺ için ek çekim yapın";
    QTest::newRow("yemek kartı") << 0 << "" << 90.0 << "Yemek kartı"
                                 << "için iade yapın";
    QTest::newRow("parçalı")
        << int(Qt::Key_F3) << "30" << 90.0 << "Kart kısmı"
        << "Kart kısmı olarak POS'tan 70,00 ₺ çekildiyse formdaki kart tutarı bununla AYNI "
           "olmalı; değiştirdiyseniz POS'ta farkı düzeltin. Güncel toplam 90,00 ₺; kalanı nakit "
           "alınır.";
    QTest::newRow("nakitte POS yok") << int(Qt::Key_F1) << "" << 90.0 << ""
                                     << "";
}

void TstKasaOdemePenceresi::posUyarisi() {
    QFETCH(int, kipTusu);
    QFETCH(QString, nakit);
    QFETCH(double, yeniToplam);
    QFETCH(QString, etiket);
    QFETCH(QString, metinParcasi);
    o_->sunucu.yanitla("POST", kSatisYolu, QList<Yanit>{tutarDegisti(yeniToplam), kayit(yeniToplam, 0)});
    auto gorev = ac(100);
    QCOMPARE(metin(parca(QStringLiteral("kasa-odenecek-etiketi"))), QStringLiteral("ÖDENECEK (TAHMİNİ)"));
    if (kipTusu)
        tus(kipTusu);
    else
        tikla(QStringLiteral("kasa-kip-yemek"));
    if (!nakit.isEmpty())
        yaz(alan(QStringLiteral("kasa-parcali-nakit")), nakit);
    tus(Qt::Key_F10);
    QTRY_COMPARE(o_->akis.asama(), KsAkisAsamasi::hata);
    gorunumBekle(KasaOdemePenceresi::Gorunum::form);

    QCOMPARE(odeme()->tutar(), yeniToplam);
    QCOMPARE(metin(parca(QStringLiteral("kasa-odenecek-etiketi"))), QStringLiteral("ÖDENECEK"));
    QVERIFY(!gorunur(QStringLiteral("kasa-tahmin-notu")));
    QCOMPARE(metin(parca(QStringLiteral("kasa-odenecek"))), ksPara(yeniToplam));
    auto *tamamla = parca<QAbstractButton>(QStringLiteral("kasa-tamamla"));
    if (etiket.isEmpty()) {
        QVERIFY(!o_->pos);
        QVERIFY(!gorunur(QStringLiteral("kasa-pos-uyari")));
        QVERIFY(tamamla->isEnabled());
        QCOMPARE(metin(parca(QStringLiteral("kasa-odeme-hata"))), QStringLiteral("Tutar değişti"));
        return;
    }
    QVERIFY(o_->pos);
    QCOMPARE(o_->pos->etiket, etiket);
    QCOMPARE(o_->pos->parcali, kipTusu == Qt::Key_F3);
    QCOMPARE(o_->pos->cekilen, kipTusu == Qt::Key_F3 ? 70.0 : 100.0);
    QCOMPARE(o_->sesler, QList<KasaSes>{KasaSes::uyari});
    QVERIFY(gorunur(QStringLiteral("kasa-pos-uyari")));
    QVERIFY(metin(parca(QStringLiteral("kasa-pos-baslik")))
                .startsWith(QStringLiteral("Tutar değişti: ") + ksPara(o_->pos->cekilen) +
                            QStringLiteral(" → ") + ksPara(yeniToplam)));
    QVERIFY2(metin(parca(QStringLiteral("kasa-pos-metin"))).contains(metinParcasi),
             qPrintable(metin(parca(QStringLiteral("kasa-pos-metin")))));
    QTRY_COMPARE(QApplication::focusWidget(), parca(QStringLiteral("kasa-pos-vazgec")));

    // Neither the button, nor F10, nor Enter completes until the terminal is put right.
    QVERIFY(!tamamla->isEnabled());
    tus(Qt::Key_F10);
    odeme()->setFocus();
    tus(Qt::Key_Return);
    QCOMPARE(o_->satislar().size(), 1);
    QCOMPARE(o_->sesler.size(), 3);
    QCOMPARE(QApplication::focusWidget(), parca(QStringLiteral("kasa-pos-vazgec")));

    tikla(QStringLiteral("kasa-pos-tamamla"));
    QVERIFY(!o_->pos);
    gorunumBekle(KasaOdemePenceresi::Gorunum::sonuc);
    QCOMPARE(o_->satislar().size(), 2);
    QCOMPARE(o_->satislar().at(1).json().value("expected_total", 0.0), yeniToplam);
    QCOMPARE(o_->beklenen.last(), yeniToplam);
}

void TstKasaOdemePenceresi::posNotuAcilista_data() {
    QTest::addColumn<double>("toplam");
    QTest::addColumn<bool>("parcali");
    QTest::addColumn<bool>("uyari");
    QTest::newRow("çekilenden farklı") << 90.0 << false << true;
    QTest::newRow("çekilenle aynı") << 100.0 << false << false;
    QTest::newRow("yarım kuruştan az fark") << 100.004 << false << false;
    QTest::newRow("parçalıda her zaman") << 100.0 << true << true;
}

// The note is the sale screen's: a window opened again still warns.
void TstKasaOdemePenceresi::posNotuAcilista() {
    QFETCH(double, toplam);
    QFETCH(bool, parcali);
    QFETCH(bool, uyari);
    o_->pos = KasaPosNotu{100, parcali ? QStringLiteral("Kart kısmı") : QStringLiteral("Kart"), parcali};
    auto gorev = ac(toplam);
    QCOMPARE(gorunur(QStringLiteral("kasa-pos-uyari")), uyari);
    QCOMPARE(parca<QAbstractButton>(QStringLiteral("kasa-tamamla"))->isEnabled(), !uyari);
    if (uyari) {
        QTRY_COMPARE(QApplication::focusWidget(), parca(QStringLiteral("kasa-pos-vazgec")));
        // "Vazgeç" closes; the note stays with the screen.
        tikla(QStringLiteral("kasa-pos-vazgec"));
        QCOMPARE(bekle(std::move(gorev)), std::optional<QString>());
        QVERIFY(o_->pos);
    }
}

void TstKasaOdemePenceresi::sonuc_data() {
    QTest::addColumn<int>("tusKodu");
    QTest::addColumn<QString>("tusMetni");
    QTest::addColumn<bool>("kapanir");
    QTest::addColumn<QString>("donen");
    QTest::newRow("rakam sonraki satışa") << int(Qt::Key_8) << "8" << true << "8";
    QTest::newRow("harf") << int(Qt::Key_A) << "a" << true << "a";
    QTest::newRow("Enter") << int(Qt::Key_Return) << "\r" << true << "";
    QTest::newRow("Esc") << int(Qt::Key_Escape) << "\x1b" << true << "";
    QTest::newRow("boşluk") << int(Qt::Key_Space) << " " << true << "";
    QTest::newRow("F5 yok sayılır") << int(Qt::Key_F5) << "" << false << "";
}

void TstKasaOdemePenceresi::sonuc() {
    QFETCH(int, tusKodu);
    QFETCH(QString, tusMetni);
    QFETCH(bool, kapanir);
    QFETCH(QString, donen);
    o_->sunucu.yanitla("POST", kSatisYolu, kayit(50, 50));
    auto gorev = ac(50);
    yaz(alan(QStringLiteral("kasa-alinan")), QStringLiteral("100"));
    tus(Qt::Key_Return);
    gorunumBekle(KasaOdemePenceresi::Gorunum::sonuc);
    QCOMPARE(metin(parca(QStringLiteral("kasa-sonuc-baslik"))), QStringLiteral("Satış tamamlandı"));
    QCOMPARE(metin(parca(QStringLiteral("kasa-fis-no"))), QStringLiteral("Fiş No: F-000007"));
    QVERIFY(gorunur(QStringLiteral("kasa-para-ustu-bandi")));
    QCOMPARE(metin(parca(QStringLiteral("kasa-para-ustu-tutari"))), QStringLiteral("50,00 ₺"));
    QTRY_COMPARE(QApplication::focusWidget(), parca(QStringLiteral("kasa-odeme-sonuc")));
    tus(tusKodu, tusMetni);
    if (!kapanir) {
        QTest::qWait(20);
        QVERIFY(odeme());
        return;
    }
    const std::optional<QString> sonuc = bekle(std::move(gorev));
    QCOMPARE(sonuc, donen.isEmpty() ? std::nullopt : std::optional<QString>(donen));
}

void TstKasaOdemePenceresi::baskiDurumu() {
    o_->sunucu.yanitla("POST", kSatisYolu, kayit(50, 0, true));
    auto gorev = ac(50);
    tus(Qt::Key_F2);
    QTRY_COMPARE(odeme()->height(), odeme()->sizeHint().height());
    tus(Qt::Key_F10);
    gorunumBekle(KasaOdemePenceresi::Gorunum::sonuc);
    QCOMPARE(metin(parca(QStringLiteral("kasa-sonuc-baslik"))), QStringLiteral("Satış zaten kaydedilmişti"));
    // The box takes the result's height: nothing of it is cut off below.
    QTRY_COMPARE(odeme()->height(), odeme()->sizeHint().height());
    QVERIFY(!gorunur(QStringLiteral("kasa-para-ustu-bandi")));
    QVERIFY(!gorunur(QStringLiteral("kasa-baski-durumu")));
    tikla(QStringLiteral("kasa-fisi-yazdir"));
    QCOMPARE(o_->yazdir, 1);
    o_->baskiAyarla(QStringLiteral("Fiş yazdırılıyor…"));
    QVERIFY(gorunur(QStringLiteral("kasa-baski-durumu")));
    QCOMPARE(metin(parca(QStringLiteral("kasa-baski-metni"))), QStringLiteral("Fiş yazdırılıyor…"));
    o_->baskiAyarla(QStringLiteral("!Yazıcıda kağıt yok"));
    QCOMPARE(metin(parca(QStringLiteral("kasa-baski-metni"))), QStringLiteral("Yazıcıda kağıt yok"));
    tikla(QStringLiteral("kasa-yeni-satis"));
    QCOMPARE(bekle(std::move(gorev)), std::optional<QString>());
}

void TstKasaOdemePenceresi::gonderirkenKapanmaz() {
    o_->sunucu.yanitla("POST", kSatisYolu, kayit(20, 0).gecikmeli(600));
    auto gorev = ac(20);
    tus(Qt::Key_F2);
    tus(Qt::Key_F10);
    QCOMPARE(odeme()->gorunum(), KasaOdemePenceresi::Gorunum::bekliyor);
    QVERIFY(!odeme()->kapatilabilir());
    tus(Qt::Key_Escape);
    QTest::keyClick(DpxDiyalogKatmani::enUstteki(pencere_.get()), Qt::Key_Escape);
    QTest::qWait(50);
    QVERIFY(odeme());
    QCOMPARE(odeme()->gorunum(), KasaOdemePenceresi::Gorunum::bekliyor);
    gorunumBekle(KasaOdemePenceresi::Gorunum::sonuc);
    QVERIFY(odeme()->kapatilabilir());
    tus(Qt::Key_Escape);
    QCOMPARE(bekle(std::move(gorev)), std::optional<QString>());
}

// Two unanswered sends, then the resend of the same id from the window succeeds.
void TstKasaOdemePenceresi::belirsiz() {
    o_->sunucu.yanitla("POST", kSatisYolu, QList<Yanit>{Yanit::dusur(), Yanit::dusur(), kayit(20, 0)});
    auto gorev = ac(20);
    tus(Qt::Key_F10);
    QTRY_COMPARE(o_->bekleme.istendi, 1);
    QCOMPARE(odeme()->gorunum(), KasaOdemePenceresi::Gorunum::belirsiz);
    o_->bekleme.ilerle();
    QTRY_COMPARE(odeme()->gorunum(), KasaOdemePenceresi::Gorunum::bekliyor);
    QVERIFY(parca<KsBekliyor>(QStringLiteral("kasa-odeme-bekliyor"))->yenidenDeneniyor());
    gorunumBekle(KasaOdemePenceresi::Gorunum::belirsiz);
    QCOMPARE(o_->satislar().size(), 2);
    const QString id = *o_->akis.islemId();
    QCOMPARE(metin(parca(QStringLiteral("kasa-islem-no"))), QStringLiteral("İşlem no: ") + id.left(8));
    QCOMPARE(metin(parca(QStringLiteral("kasa-belirsiz-mesaj"))), o_->akis.hata()->mesaj());
    QTRY_COMPARE(QApplication::focusWidget(), parca(QStringLiteral("kasa-ayni-islemle")));
    tikla(QStringLiteral("kasa-ayni-islemle"));
    gorunumBekle(KasaOdemePenceresi::Gorunum::sonuc);
    QCOMPARE(o_->satislar().size(), 3);
    for (const AlinanIstek &istek : o_->satislar())
        QCOMPARE(QString::fromUtf8(istek.baslik("X-Istek-Kimligi")), id);
    QCOMPARE(o_->verilen.size(), 1);
}

// Opened on a sale left open by a restart: the unclear view at once; the history after closing.
void TstKasaOdemePenceresi::belirsizAcilis() {
    const QString id = ksIslemIdUret();
    o_->akis.geriYukle(id, gonderilmez);
    auto gorev = ac(20);
    QCOMPARE(odeme()->gorunum(), KasaOdemePenceresi::Gorunum::belirsiz);
    QCOMPARE(metin(parca(QStringLiteral("kasa-islem-no"))), QStringLiteral("İşlem no: ") + id.left(8));
    tikla(QStringLiteral("kasa-gecmise-bak"));
    QCOMPARE(bekle(std::move(gorev)), std::optional<QString>());
    QCOMPARE(o_->gecmis, 1);
    QCOMPARE(o_->akis.asama(), KsAkisAsamasi::belirsiz);
}

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(TstKasaOdemePenceresi)
#include "tst_kasa_odeme_penceresi.moc"
