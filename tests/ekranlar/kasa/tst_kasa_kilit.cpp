// The PIN lock: the unlock request on its own client (token, version header, what a 401 means),
// the overlay's keys, scanner guard and texts, the PIN definition dialog, and the idle lock of
// the sale screen against the stand-in.
#include "app/ekranlar/kasa/kasa_ayar_notifier.h"
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/ekranlar/kasa/kasa_satis_ekrani.h"
#include "app/ekranlar/kasa/kasa_sepet_paneli.h"
#include "app/ekranlar/kasa/kilit/kasa_kilit_istemci.h"
#include "app/ekranlar/kasa/kilit/kasa_kilit_katmani.h"
#include "app/ekranlar/kasa/kilit/ks_pin_tanimla.h"
#include "app/guncelleme/masaustu_surum_interceptor.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/tarvix_shared/core/api/token_storage.h"
#include "app/tarvix_shared/core/api/unauthorized_signal.h"
#include "app/tarvix_shared/features/auth/auth_state.h"
#include "demo_sunucu/demo_sunucu.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/ayrilma_sorusu.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/sahipli_bekleme.h"
#include "tests/destek/yakalanan_hata.h"
#include "tests/ekranlar/kasa/elle_saat.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kasa_kilit {

namespace {

const QString kApi = QStringLiteral("/api/mobile");
const QString kKilitYolu = QStringLiteral("/api/mobile/kasa/kilit/ac");
const QString kToken = QStringLiteral("tok-kasiyer-1");

struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    KasaIstemci istemci{auth.kapsayici};

    Ortam() {
        auth.depo->degerler.insert(TokenStorage::kTokenAnahtari, kToken);
        auth.client->interceptorEkle(
            std::make_unique<MasaustuSurumInterceptor>(auth.client->tabanUrl(), nullptr));
    }
    int cikislar() { return auth.kapsayici.al<UnauthorizedSignal>().deger(); }
};

// The overlay in a window of its own, unlocking through the given client.
struct Katman {
    QWidget pencere;
    KasaKilitKatmani *k = nullptr;
    int acildi = 0;
    int cikis = 0;

    explicit Katman(KasaKilitKatmani::KilitAc ac, KsAnSaati saat = {}) {
        pencere.resize(600, 700);
        auto *dizi = new QVBoxLayout(&pencere);
        k = new KasaKilitKatmani(
            QStringLiteral("Ayşe"), std::move(ac), [this] { ++acildi; }, [this] { ++cikis; }, &pencere,
            std::move(saat));
        dizi->addWidget(k);
        pencere.show();
        QApplication::setActiveWindow(&pencere);
    }
    void bas(const QString &tuslar) {
        for (const QChar c : tuslar)
            k->tus(QString(c))->click();
    }
    QString alan() const { return k->pinAlani()->text(); }
};

KasaKilitKatmani::KilitAc istemcidenAc(KasaIstemci &istemci) {
    return [&istemci](QString pin) {
        return KasaKilitIstemci(istemci.aktarim()).kilitAc(std::move(pin));
    };
}

// The cashier-only demo user's sale screen in a window of its own, on a hand-moved clock, locking
// after a minute without input.
struct BostaEkran {
    DemoOturumu o;
    std::shared_ptr<ElleSaat> saat = std::make_shared<ElleSaat>();
    QWidget pencere;
    KasaSatisEkrani *ekran = nullptr;

    bool kur() {
        if (!o.kur(2))
            return false;
        KasaAyarNotifier &ayar = kasaAyarProvider(o.k());
        KasaAyar::Degisiklik dk;
        dk.bostaKilitDk = 1;
        bekle(ayar.kaydet(ayar.deger().copyWith(dk)));
        KasaSatisDenetleyici::Bagimliliklar b = KasaSatisDenetleyici::oturumdan(o.k());
        b.saat = saat;
        pencere.resize(1100, 700);
        auto *dizi = new QVBoxLayout(&pencere);
        dizi->setContentsMargins(0, 0, 0, 0);
        ekran = new KasaSatisEkrani(o.k(), true, std::move(b), &pencere);
        dizi->addWidget(ekran);
        pencere.show();
        QApplication::setActiveWindow(&pencere);
        return QTest::qWaitForWindowActive(&pencere);
    }
};

// Owner of the unlocks that never answer: made before and destroyed after each test, which ends
// their waits, so no coroutine outlives its test.
QPointer<QObject> bitmezSahibi;

QCoro::Task<> hicBitmez(QString) {
    co_await tarvix::test::sahipliBekle(bitmezSahibi.data(), std::chrono::hours(1));
}

} // namespace

class TstKasaKilit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { bitmezSahibi = new QObject; }
    void cleanup() { delete bitmezSahibi.data(); }
    // What the overlay shows for each answer, and which answers end the session: only a 401
    // that is not a wrong PIN does.
    void kilitAcYaniti_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<QString>("metin"); // empty: unlocked
        QTest::addColumn<bool>("oturumBitti");
        const QByteArray uzun = QByteArray(R"({"success":false,"code":"PIN_HATALI","message":")") +
                                QByteArray(201, 'x') + QByteArray(R"("})");
        QTest::newRow("kabul") << 200 << QByteArray(R"({"success":true,"data":null})") << "" << false;
        QTest::newRow("yanlış PIN, sunucu metni")
            << 401
            << QByteArray(R"({"success":false,"code":"PIN_HATALI","message":"PIN hatalı. Kalan deneme: 4"})")
            << "PIN hatalı. Kalan deneme: 4" << false;
        QTest::newRow("yanlış PIN, boş metin")
            << 401 << QByteArray(R"({"success":false,"code":"PIN_HATALI","message":""})") << "PIN hatalı."
            << false;
        QTest::newRow("yanlış PIN, 201 karakter") << 401 << uzun << "PIN hatalı." << false;
        QTest::newRow("yanlış PIN, veritabanı hatası")
            << 401 << QByteArray(R"({"success":false,"code":"PIN_HATALI","message":"SQLSTATE[42S22] x"})")
            << "PIN hatalı." << false;
        QTest::newRow("düz 401") << 401 << QByteArray(R"({"success":false,"message":"Unauthenticated."})")
                                 << "Unauthenticated." << true;
        QTest::newRow("PIN yok")
            << 422 << QByteArray(R"({"success":false,"code":"PIN_YOK","message":"Yok."})")
            << "Bu kullanıcı için kasa PIN'i tanımlı değil. Oturumu kapatıp yeniden giriş yapın." << false;
        QTest::newRow("uç yok")
            << 404 << QByteArray(R"({"success":false,"message":"404 - Not Found"})")
            << "PIN doğrulaması sunucuda henüz etkin değil. Kilidi açmak için oturumu kapatıp "
               "yeniden giriş yapın."
            << false;
        QTest::newRow("çok deneme, metinsiz")
            << 423 << QByteArray(R"({"success":false,"message":""})")
            << "Çok fazla hatalı deneme. Bir süre sonra tekrar deneyin." << false;
        QTest::newRow("çok deneme, sunucu metni")
            << 423 << QByteArray(R"({"success":false,"message":"Bir dakika bekleyin."})")
            << "Bir dakika bekleyin." << false;
    }
    void kilitAcYaniti() {
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(QString, metin);
        QFETCH(bool, oturumBitti);
        Ortam o;
        o.sunucu.yanitla("POST", kKilitYolu, durum, govde);
        Katman k(istemcidenAc(o.istemci));
        k.bas(QStringLiteral("123456✓"));
        QVERIFY(k.k->mesgul());
        QTRY_VERIFY(!k.k->mesgul());
        QCOMPARE(k.acildi, metin.isEmpty() ? 1 : 0);
        QCOMPARE(k.k->hata(), metin);
        if (!metin.isEmpty())
            QCOMPARE(k.alan(), QString()); // emptied after every failure
        QCOMPARE(o.cikislar(), oturumBitti ? 1 : 0);
        QCOMPARE(o.auth.depo->token().has_value(), !oturumBitti);
        QCOMPARE(o.sunucu.istekSayisi(), 1);
    }

    // A wrong PIN is a refusal, never a lost session, to anything that looks at the error.
    void yanlisPinHatasi() {
        Ortam o;
        o.sunucu.jsonYanitla(
            "POST", kKilitYolu, 401,
            {{"success", false}, {"code", "PIN_HATALI"}, {"message", "Hatalı."}, {"data", {{"kalan", 2}}}});
        const YakalananHata h =
            bekle(hatasi(KasaKilitIstemci(o.istemci.aktarim()).kilitAc(QStringLiteral("111111"))));
        const auto ks = istisna<KsHata>(h);
        QVERIFY(ks);
        QCOMPARE(ks->kod(), std::optional<int>(403));
        QCOMPARE(ks->tur(), ApiErrorKind::forbidden);
        QCOMPARE(ks->sunucuKodu(), QStringLiteral("PIN_HATALI"));
        QCOMPARE(ks->veri().value("kalan", 0), 2);
        QVERIFY(!ks->belirsiz());
    }

    // The unlock goes on a client of its own yet carries the token and the version header; the
    // PIN travels only in the body.
    void kilitAcBasliklari() {
        Ortam o;
        o.sunucu.zarfYanitla("POST", kKilitYolu, 200, true, QString());
        bekle(KasaKilitIstemci(o.istemci.aktarim()).kilitAc(QStringLiteral("123456")));
        const AlinanIstek istek = o.sunucu.sonIstek();
        QCOMPARE(istek.baslik("Authorization"), "Bearer " + kToken.toUtf8());
        QCOMPARE(istek.baslik(MasaustuSurumInterceptor::kBaslik), MasaustuSurumInterceptor::kSurum);
        QCOMPARE(istek.json(), nlohmann::ordered_json({{"pin", "123456"}}));
        QVERIFY(!istek.sorgu.toString().contains(u"123456"));
    }

    // An error coming and going moves nothing under the pointer: the keypad and the sign-out stay
    // where they were, whatever the length of the message.
    void hataTuslariKaydirmaz_data() {
        QTest::addColumn<QString>("tuslar");
        QTest::addColumn<int>("durum"); // 0: refused before any request
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("beş hane") << "12345✓" << 0 << "";
        QTest::newRow("iki satır") << "123456✓" << 423
                                   << "Çok fazla hatalı deneme yapıldı. Bir dakika sonra yeniden deneyin.";
        QTest::newRow("satırlara sığmayan")
            << "123456✓" << 423 << QStringLiteral("Bir dakika bekleyin. ").repeated(9).trimmed();
    }
    void hataTuslariKaydirmaz() {
        QFETCH(QString, tuslar);
        QFETCH(int, durum);
        QFETCH(QString, mesaj);
        Ortam o;
        if (durum)
            o.sunucu.jsonYanitla("POST", kKilitYolu, durum,
                                 {{"success", false}, {"message", mesaj.toStdString()}});
        Katman k(istemcidenAc(o.istemci));
        QTRY_VERIFY(k.k->tus(QStringLiteral("1"))->isVisible());
        const auto yerler = [&k] {
            QList<QRect> r;
            for (const QString &t : {QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("✓")})
                r.append(QRect(k.k->tus(t)->mapTo(&k.pencere, QPoint()), k.k->tus(t)->size()));
            auto *cikis = k.k->findChild<QPushButton *>(QStringLiteral("kasa-kilit-cikis"));
            r.append(QRect(cikis->mapTo(&k.pencere, QPoint()), cikis->size()));
            return r;
        };
        const QList<QRect> once = yerler();
        k.bas(tuslar);
        QTRY_VERIFY(!k.k->mesgul());
        QVERIFY(!k.k->hata().isEmpty());
        if (durum)
            QCOMPARE(k.k->hata(), mesaj);
        QApplication::processEvents();
        QCOMPARE(yerler(), once);
        k.bas(QStringLiteral("⌫"));
        QCOMPARE(k.k->hata(), QString());
        QApplication::processEvents();
        QCOMPARE(yerler(), once);
    }

    // The keypad: a short PIN is refused and kept, a seventh digit is ignored, "⌫" on an empty
    // field only clears the error.
    void tuslar_data() {
        QTest::addColumn<QString>("tuslar");
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("hata");
        QTest::newRow("beş hane") << "12345✓"
                                  << "12345"
                                  << "Kasa PIN'i 6 haneli olmalı.";
        QTest::newRow("yedinci hane") << "1234567"
                                      << "123456"
                                      << "";
        QTest::newRow("boşta sil") << "✓⌫"
                                   << ""
                                   << "";
        QTest::newRow("sil") << "125⌫3"
                             << "123"
                             << "";
    }
    void tuslar() {
        QFETCH(QString, tuslar);
        QFETCH(QString, alan);
        QFETCH(QString, hata);
        int gonderilen = 0;
        Katman k([&gonderilen](QString) -> QCoro::Task<> {
            ++gonderilen;
            return hicBitmez({});
        });
        k.bas(tuslar);
        QCOMPARE(k.alan(), alan);
        QCOMPARE(k.k->hata(), hata);
        QCOMPARE(gonderilen, 0);
        QVERIFY(k.k->pinAlani()->hasFocus());
    }

    // A barcode typed into the field is no PIN: the field empties, the overlay says why, and the
    // scanner's Enter sends nothing. A person typing after the hold unlocks as usual.
    void tarayiciGirdisi() {
        qint64 an = 1000;
        QStringList gonderilen;
        Katman k(
            [&gonderilen](QString pin) -> QCoro::Task<> {
                gonderilen << pin;
                return hicBitmez({});
            },
            [&an] { return an; });
        QTRY_VERIFY(k.k->pinAlani()->hasFocus());
        for (const QChar c : QStringLiteral("8690000")) {
            QTest::keyClick(k.k->pinAlani(), c.toLatin1());
            an += 8;
        }
        QCOMPARE(k.alan(), QString());
        QCOMPARE(k.k->hata(), KasaKilitKatmani::kTaramaMetni);
        an += 100;
        QTest::keyClick(k.k->pinAlani(), Qt::Key_Return);
        QVERIFY(gonderilen.isEmpty());
        QCOMPARE(k.k->hata(), KasaKilitKatmani::kTaramaMetni);

        an += 400;
        for (const QChar c : QStringLiteral("654321")) {
            QTest::keyClick(k.k->pinAlani(), c.toLatin1());
            an += 150;
        }
        QCOMPARE(k.k->hata(), QString()); // typing cleared the message
        QTest::keyClick(k.k->pinAlani(), Qt::Key_Return);
        QCOMPARE(gonderilen, QStringList{QStringLiteral("654321")});
    }

    // While locked no key reaches a shortcut or a handler of the screen beneath; digits still
    // reach the field.
    void tuslarAltaGecmez() {
        QWidget pencere;
        pencere.resize(600, 700);
        int kisayol = 0;
        for (const QKeySequence &ks : {QKeySequence(Qt::Key_F5), QKeySequence(Qt::Key_Escape),
                                       QKeySequence(Qt::Key_A), QKeySequence(Qt::CTRL | Qt::Key_L)}) {
            auto *k = new QShortcut(ks, &pencere);
            k->setContext(Qt::WindowShortcut);
            connect(k, &QShortcut::activated, &pencere, [&kisayol] { ++kisayol; });
        }
        auto *katman = new KasaKilitKatmani(QString(), hicBitmez, {}, {}, &pencere);
        katman->resize(pencere.size());
        pencere.show();
        QApplication::setActiveWindow(&pencere);
        QVERIFY(QTest::qWaitForWindowActive(&pencere));
        QTRY_VERIFY(katman->pinAlani()->hasFocus());
        QTest::keyClick(katman->pinAlani(), Qt::Key_F5);
        QTest::keyClick(katman->pinAlani(), Qt::Key_Escape);
        QTest::keyClick(katman->pinAlani(), Qt::Key_A);
        QTest::keyClick(katman->pinAlani(), Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(kisayol, 0);
        QTest::keyClick(katman->pinAlani(), Qt::Key_5);
        QCOMPARE(katman->pinAlani()->text(), QStringLiteral("5"));
        QVERIFY(!katman->findChild<QLabel *>(QStringLiteral("kasa-kilit-satir"))->text().contains(u"·"));
    }

    // The PIN field is opaque: whatever the screen beneath shows, the field looks the same.
    void pinAlaniOrtmez() {
        QImage onceki;
        for (const QColor &alt : {QColor(Qt::red), QColor(Qt::green)}) {
            QWidget pencere;
            pencere.resize(600, 700);
            pencere.setAutoFillBackground(true);
            QPalette p = pencere.palette();
            p.setColor(QPalette::Window, alt);
            pencere.setPalette(p);
            auto *katman = new KasaKilitKatmani(QString(), hicBitmez, {}, {}, &pencere);
            katman->resize(pencere.size());
            pencere.show();
            QVERIFY(QTest::qWaitForWindowExposed(&pencere));
            QLineEdit *alan = katman->pinAlani();
            const QRect ic = alan->rect().adjusted(16, 12, -16, -12);
            const QImage resim =
                pencere.grab(QRect(alan->mapTo(&pencere, ic.topLeft()), ic.size())).toImage();
            if (!onceki.isNull())
                QCOMPARE(resim, onceki);
            onceki = resim;
        }
    }

    // The owner going while the request runs: nothing is applied afterwards.
    void sahibiGiderken() {
        Ortam o;
        o.sunucu.yanitla("POST", kKilitYolu, Yanit::zarf(200, true, QString()).gecikmeli(200));
        auto k = std::make_unique<Katman>(istemcidenAc(o.istemci));
        k->bas(QStringLiteral("123456✓"));
        QVERIFY(o.sunucu.istekBekle(1));
        k.reset();
        QTest::qWait(400); // the answer arrives to no one
        QCOMPARE(o.cikislar(), 0);
    }

    // Definition: both entries must be the same six digits; the server's refusal is shown and
    // the fields keep their text; only a saved PIN answers true.
    void pinTanimla_data() {
        QTest::addColumn<QString>("yeni");
        QTest::addColumn<QString>("tekrar");
        QTest::addColumn<int>("durum"); // the server's answer, when asked
        QTest::addColumn<QString>("hata");
        QTest::addColumn<bool>("sonuc");
        QTest::newRow("farklı") << "123456"
                                << "654321" << 200 << "PIN tekrarı eşleşmiyor." << false;
        QTest::newRow("beş hane") << "12345"
                                  << "12345" << 200 << "PIN 6 rakam olmalı." << false;
        QTest::newRow("kabul") << "246810"
                               << "246810" << 200 << "" << true;
        QTest::newRow("zaten tanımlı") << "246810"
                                       << "246810" << 409 << "Kasa PIN'iniz zaten tanımlı." << false;
    }
    void pinTanimla() {
        QFETCH(QString, yeni);
        QFETCH(QString, tekrar);
        QFETCH(int, durum);
        QFETCH(QString, hata);
        QFETCH(bool, sonuc);
        Ortam o;
        const QString yol = QStringLiteral("/api/mobile/kasa/pin");
        o.sunucu.zarfYanitla("POST", yol, durum, durum == 200, durum == 200 ? QString() : hata);
        QWidget pencere;
        pencere.resize(900, 700);
        pencere.show();
        std::optional<bool> cevap;
        auto gorev = [](QWidget *p, KasaIstemci *i, std::optional<bool> *c) -> QCoro::Task<> {
            *c = co_await ksPinTanimla(p, *i);
        };
        gorev(&pencere, &o.istemci, &cevap);
        QLineEdit *a = nullptr;
        QTRY_VERIFY((a = pencere.findChild<QLineEdit *>(QStringLiteral("ks-pin-yeni"))));
        auto *b = pencere.findChild<QLineEdit *>(QStringLiteral("ks-pin-tekrar"));
        QTRY_VERIFY(a->hasFocus());
        a->setText(yeni);
        b->setText(tekrar);
        QTest::keyClick(b, Qt::Key_Return);
        if (sonuc) {
            QTRY_COMPARE(cevap, std::optional<bool>(true));
            QCOMPARE(o.sunucu.sonIstek().json(), nlohmann::ordered_json({{"pin", "246810"}}));
            return;
        }
        auto *hataSatiri = pencere.findChild<QLabel *>(QStringLiteral("hata"));
        QTRY_COMPARE(hataSatiri->text(), hata);
        QCOMPARE(o.sunucu.istekSayisi("POST", yol), durum == 200 ? 0 : 1);
        QCOMPARE(a->text(), yeni);
        QCOMPARE(b->text(), tekrar);
        QVERIFY(!cevap);
        // The digits typed are input: Esc asks before they go, "Vazgeç" keeps them.
        const QString kalan = ayrilmaSorusunuDene(
            &pencere, [b] { QTest::keyClick(b, Qt::Key_Escape); },
            [&] { return !cevap && a->text() == yeni && b->text() == tekrar; },
            [&] { return cevap == std::optional<bool>(false); });
        QVERIFY2(kalan.isEmpty(), qPrintable(kalan));
    }

    // The window's ways out: clean, Esc closes at once with false; Ctrl+S saves; while the request
    // runs neither Esc nor the × closes it, and the saved PIN answers true once.
    void pinPenceresiKapanis() {
        Ortam o;
        const QString yol = QStringLiteral("/api/mobile/kasa/pin");
        o.sunucu.yanitla("POST", yol, Yanit::zarf(200, true, QString()).gecikmeli(400));
        QWidget pencere;
        pencere.resize(900, 700);
        pencere.show();
        auto gorev = [](QWidget *p, KasaIstemci *i, std::shared_ptr<QList<bool>> c) -> QCoro::Task<> {
            c->append(co_await ksPinTanimla(p, *i));
        };
        auto cevaplar = std::make_shared<QList<bool>>();
        gorev(&pencere, &o.istemci, cevaplar);
        QLineEdit *a = nullptr;
        QTRY_VERIFY((a = pencere.findChild<QLineEdit *>(QStringLiteral("ks-pin-yeni"))));
        QTest::keyClick(a, Qt::Key_Escape);
        QTRY_COMPARE(*cevaplar, QList<bool>{false});
        QVERIFY(!gorunenSoru(&pencere));

        gorev(&pencere, &o.istemci, cevaplar);
        QTRY_VERIFY((a = pencere.findChild<QLineEdit *>(QStringLiteral("ks-pin-yeni"))));
        auto *b = pencere.findChild<QLineEdit *>(QStringLiteral("ks-pin-tekrar"));
        a->setText(QStringLiteral("246810"));
        b->setText(QStringLiteral("246810"));
        QTest::keyClick(a, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(o.sunucu.istekBekle(1));
        QTest::keyClick(b, Qt::Key_Escape);
        auto *form = pencere.findChild<DpxFormPenceresi *>(QStringLiteral("ks-pin-penceresi"));
        QVERIFY(form && form->mesgul());
        QVERIFY(tiklandi(form->findChild<QWidget *>(QStringLiteral("kapat"))));
        QTest::qWait(50);
        QVERIFY(!gorunenSoru(&pencere));
        QCOMPARE(cevaplar->size(), 1);
        QTRY_COMPARE(*cevaplar, (QList<bool>{false, true}));
        QCOMPARE(o.sunucu.istekSayisi("POST", yol), 1);
    }

    // The cashier-only demo user has a PIN: a minute without input locks the till, and the demo
    // PIN opens it again.
    void bostaKilitVeAcma() {
        BostaEkran e;
        QVERIFY(e.kur());
        const AuthNotifier &n = e.o.k().al<AuthNotifier>();
        const std::shared_ptr<ElleSaat> &saat = e.saat;
        KasaSatisEkrani *ekran = e.ekran;
        KasaSatisDenetleyici *d = ekran->denetleyici();
        QTRY_VERIFY_WITH_TIMEOUT(d->oturumYuklendi() && d->onbellek()->baslangic(), 8000);
        d->bostaKur();

        saat->ilerle(59 * 1000);
        QVERIFY(!d->kilitli());
        saat->ilerle(1000);
        QVERIFY(d->kilitli());
        auto *katman = qobject_cast<KasaKilitKatmani *>(ekran->kilitKapagi());
        QVERIFY(katman);
        QVERIFY(katman->isVisible());
        QCOMPARE(katman->findChild<QLabel *>(QStringLiteral("kasa-kilit-baslik"))->text(),
                 QStringLiteral("Kasa kilitli"));
        QTRY_VERIFY(katman->pinAlani()->hasFocus());

        for (const QChar c : QStringLiteral("123457✓"))
            katman->tus(QString(c))->click();
        QTRY_VERIFY(katman->hata().startsWith(u"PIN hatalı."));
        QVERIFY(d->kilitli());
        QCOMPARE(n.state().status, AuthStatus::authenticated);

        for (const QChar c : QStringLiteral("123456✓"))
            katman->tus(QString(c))->click();
        QTRY_VERIFY(!d->kilitli());
        QTRY_VERIFY(!katman->isVisible());

        // The next lock holds no PIN from this unlock: Enter sends nothing and opens nothing.
        const auto acmalar = [&e] {
            return e.o.istekler.count(QStringLiteral("POST /api/mobile/kasa/kilit/ac"));
        };
        const qsizetype once = acmalar();
        d->bostaKur();
        saat->ilerle(60 * 1000);
        QVERIFY(d->kilitli());
        QTRY_VERIFY(katman->isVisible());
        QCOMPARE(katman->pinAlani()->text(), QString());
        QTRY_VERIFY(katman->pinAlani()->hasFocus());
        QTest::keyClick(katman->pinAlani(), Qt::Key_Return);
        QTest::qWait(200);
        QCOMPARE(acmalar(), once);
        QVERIFY(d->kilitli());
    }

    // The idle lock closes the till's own dialogs, which sit inside the window above the screen:
    // nothing of the sale shows or takes input above the cover.
    void bostaKilitKutulariKapatir_data() {
        QTest::addColumn<QString>("kutu");
        QTest::newRow("miktar") << "miktar";
        QTest::newRow("ayarlar") << "ayarlar";
    }
    void bostaKilitKutulariKapatir() {
        QFETCH(QString, kutu);
        BostaEkran e;
        QVERIFY(e.kur());
        const std::shared_ptr<ElleSaat> &saat = e.saat;
        QWidget &pencere = e.pencere;
        KasaSatisEkrani *ekran = e.ekran;
        KasaSatisDenetleyici *d = ekran->denetleyici();
        QTRY_VERIFY_WITH_TIMEOUT(d->oturumYuklendi() && d->onbellek()->adet() > 0, 8000);
        d->bostaKur();
        QVERIFY(bekle(d->urunEkle(*d->onbellek()->urun(16))));
        QTRY_VERIFY(ekran->sepetPaneli()->isVisible());

        if (kutu == u"miktar")
            d->miktarSor();
        else
            d->ayarAc();
        QTRY_VERIFY(DpxDiyalogKatmani::enUstteki(&pencere));
        QVERIFY(DpxDiyalogKatmani::enUstteki(&pencere)->isVisible());
        // For a reviewer: with TARVIX_KASA_PNG_KLASORU set, the window before and after the lock.
        const QString klasor = qEnvironmentVariable("TARVIX_KASA_PNG_KLASORU");
        const auto resim = [&](const QString &ad) {
            if (!klasor.isEmpty()) {
                QTest::qWait(150);
                pencere.grab().save(QStringLiteral("%1/kilit-%2-%3.png").arg(klasor, kutu, ad));
            }
        };
        resim(QStringLiteral("once"));

        saat->ilerle(60 * 1000);
        QVERIFY(d->kilitli());
        QWidget *kapak = ekran->kilitKapagi();
        QVERIFY(kapak->isVisible());
        QVERIFY(!DpxDiyalogKatmani::enUstteki(&pencere));
        for (auto *k : pencere.findChildren<DpxDiyalogKatmani *>())
            QVERIFY(!k->isVisible());
        // Whatever lies over the basket is the cover.
        const QPoint sepet = ekran->sepetPaneli()->mapTo(&pencere, ekran->sepetPaneli()->rect().center());
        QWidget *ustteki = pencere.childAt(sepet);
        QVERIFY(ustteki == kapak || kapak->isAncestorOf(ustteki));
        QTRY_VERIFY(qobject_cast<KasaKilitKatmani *>(kapak)->pinAlani()->hasFocus());
        resim(QStringLiteral("sonra"));
    }
};

} // namespace tst_kasa_kilit

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_kasa_kilit::TstKasaKilit)
#include "tst_kasa_kilit.moc"
