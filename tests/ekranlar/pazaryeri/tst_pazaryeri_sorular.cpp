// A question's answer against the scripted server: the length rule at the server's bounds, an
// open outcome offering only the check, the same text resent under its id and an edited one
// under a new id, a check that an older answer does not pass, and the AI draft's mark.
#include "app/ekranlar/ortak/bekleyen_yazmalar.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/pazaryeri/pzm_istemci.h"
#include "app/ekranlar/pazaryeri/pzm_soru_cevap.h"
#include "app/ekranlar/pazaryeri/pzm_soru_detay_paneli.h"
#include "app/ekranlar/pazaryeri/pzm_sorular_sekmesi.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/tiklama.h"

#include <QAbstractButton>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_pazaryeri_sorular {

namespace {

const QString kApi = QStringLiteral("/api/mobile");
const QString kSoru = QStringLiteral("/pazaryeri/n11/soru/7");
const QString kCevapla = QStringLiteral("/pazaryeri/n11/soru/7/cevapla");

Json detay(const std::string &cevap = {}, bool bekliyor = true) {
    return Json{{"soru", {{"soru_id", 7}, {"soru", "Kaç gram?"}, {"bekliyor", bekliyor}, {"cevap", cevap}}},
                {"sinir", {{"min", 5}, {"max", 40}}}};
}

struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    YetkiReddi &ret = auth.kapsayici.koy(std::make_unique<YetkiReddi>());
    std::shared_ptr<BekleyenYazmalar> bekleyen =
        std::make_shared<BekleyenYazmalar>(QStringLiteral("pazaryeri"), 1, 1);
    std::unique_ptr<PzmSoruCevapDenetleyici> d;

    explicit Ortam(bool duzenler = true) {
        sunucu.zarfYanitla("GET", yol(kSoru), 200, true, {}, detay());
        yenidenBaslat(duzenler);
    }
    // A fresh controller over the same pending file, as after a restart of the program.
    void yenidenBaslat(bool duzenler = true) {
        d.reset();
        d = std::make_unique<PzmSoruCevapDenetleyici>(auth.kapsayici, QStringLiteral("n11"), 7, duzenler,
                                                      nullptr, bekleyen);
    }
    QString yol(const QString &alt) const { return kApi + alt; }
    bool hazir() {
        return QTest::qWaitFor([this] { return d->detay() && !d->durum().yukleniyor; }, 5000);
    }
    QByteArray sonKimlik() const {
        return sunucu.istekler("POST", yol(kCevapla)).last().baslik("X-Istek-Kimligi");
    }
};

} // namespace

class TstPazaryeriSorular : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The trimmed length against the limits the server gave (5 to 40 here).
    void uzunluk_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("hata");
        QTest::newRow("en az altı") << "  abcd  "
                                    << "Cevap 5–40 karakter olmalı (şu an 4).";
        QTest::newRow("en az") << "  abcde  "
                               << "";
        QTest::newRow("en çok") << QString(40, u'x') << "";
        QTest::newRow("en çok üstü") << QString(41, u'x') << "Cevap 5–40 karakter olmalı (şu an 41).";
        QTest::newRow("boş") << ""
                             << "Cevap 5–40 karakter olmalı (şu an 0).";
    }
    void uzunluk() {
        QFETCH(QString, metin);
        QFETCH(QString, hata);
        Ortam o;
        QVERIFY(o.hazir());
        o.d->metinYaz(metin);
        QString alinan;
        const auto adim = o.d->adim(&alinan);
        QCOMPARE(adim, hata.isEmpty() ? PzmSoruCevapDenetleyici::Adim::onayGerekli
                                      : PzmSoruCevapDenetleyici::Adim::uzunlukHatasi);
        QCOMPARE(alinan, hata);
        // The default limits of a detail without its own.
        QCOMPARE(pzmCevapUzunlukHatasi(QString(9, u'a'), 10, 2000),
                 std::optional<QString>(QStringLiteral("Cevap 10–2000 karakter olmalı (şu an 9).")));
    }

    // A lost answer leaves the outcome open: no reply, only the check.
    void belirsizYalnizKontrol() {
        Ortam o;
        QVERIFY(o.hazir());
        o.sunucu.yanitla("POST", o.yol(kCevapla), Yanit::dusur());
        o.d->metinYaz(QStringLiteral("Net 250 gram."));
        QCOMPARE(bekle(o.d->gonder()), QString());
        QVERIFY(o.d->akis()->kontrolGerekli());
        QVERIFY(!o.d->cevaplaAcik());
        QCOMPARE(o.d->cevaplaIpucu(), QStringLiteral("Sonuç belirsiz: önce durumu sorgulayın."));
        QCOMPARE(o.d->adim(), PzmSoruCevapDenetleyici::Adim::hicbiri);
        QVERIFY(o.d->akis()->kontrolEdilebilir());
        const int n = o.sunucu.istekSayisi("POST", o.yol(kCevapla));
        bekle(o.d->gonder());
        QCOMPARE(o.sunucu.istekSayisi("POST", o.yol(kCevapla)), n);
    }

    // An answer whose reply was lost is taken up after a restart with its text, open under its id;
    // the check verifies it only when the question shows that text, else the same request goes
    // again. Settled, its record goes.
    void kayipCevapYenidenAlinir_data() {
        QTest::addColumn<bool>("yazilmis");
        QTest::newRow("sunucuda") << true;
        QTest::newRow("gitmemiş") << false;
    }
    void kayipCevapYenidenAlinir() {
        QFETCH(bool, yazilmis);
        Ortam o;
        QVERIFY(o.hazir());
        o.sunucu.yanitla("POST", o.yol(kCevapla), Yanit::dusur());
        o.d->metinYaz(QStringLiteral("Net 250 gram."));
        bekle(o.d->gonder());
        const QByteArray kimlik = o.sonKimlik();
        QCOMPARE(o.bekleyen->hepsi().size(), 1);

        o.yenidenBaslat();
        QVERIFY(o.hazir());
        QVERIFY(o.d->akis() && o.d->akis()->kontrolEdilebilir());
        QCOMPARE(o.d->akis()->istekKimligi().toUtf8(), kimlik);
        QCOMPARE(o.d->metin(), QStringLiteral("Net 250 gram."));
        QCOMPARE(o.d->adim(), PzmSoruCevapDenetleyici::Adim::hicbiri);
        o.sunucu.zarfYanitla("GET", o.yol(kSoru), 200, true, {},
                             detay(yazilmis ? "Net 250 gram." : "", !yazilmis));
        bekle(o.d->kontrolEt());
        const int n = o.sunucu.istekSayisi("POST", o.yol(kCevapla));
        if (yazilmis) {
            QCOMPARE(o.d->akis()->asama(), PzmYazmaAsamasi::dogrulandi);
        } else {
            QCOMPARE(o.d->adim(), PzmSoruCevapDenetleyici::Adim::ayniIstek);
            o.sunucu.zarfYanitla("POST", o.yol(kCevapla), 200, true, QStringLiteral("Gönderildi."), {});
            QCOMPARE(bekle(o.d->gonder()), QStringLiteral("Gönderildi."));
            QCOMPARE(o.sonKimlik(), kimlik);
            QCOMPARE(o.sunucu.sonIstek().json()["cevap"], Json("Net 250 gram."));
        }
        QCOMPARE(o.sunucu.istekSayisi("POST", o.yol(kCevapla)), n + (yazilmis ? 0 : 1));
        QVERIFY(o.bekleyen->hepsi().isEmpty());
    }

    // The same text goes again under its id; an edited text is a new write under a new id.
    void metinDegisinceYeniKimlik() {
        Ortam o;
        QVERIFY(o.hazir());
        o.sunucu.yanitla("POST", o.yol(kCevapla), 400, R"({"success":false,"message":"Sonra deneyin"})");
        o.d->metinYaz(QStringLiteral("Net 250 gram."));
        bekle(o.d->gonder());
        const QByteArray ilk = o.sonKimlik();
        QCOMPARE(o.d->cevaplaEtiketi(), QStringLiteral("Tekrar dene (aynı istek)"));
        QCOMPARE(o.d->adim(), PzmSoruCevapDenetleyici::Adim::ayniIstek);
        bekle(o.d->gonder());
        QCOMPARE(o.sonKimlik(), ilk);
        o.d->metinYaz(QStringLiteral("Net 250 gram, kutulu."));
        QCOMPARE(o.d->cevaplaEtiketi(), QStringLiteral("Cevapla"));
        QCOMPARE(o.d->adim(), PzmSoruCevapDenetleyici::Adim::onayGerekli);
        o.sunucu.zarfYanitla("POST", o.yol(kCevapla), 200, true, QStringLiteral("Gönderildi."), {});
        QCOMPARE(bekle(o.d->gonder()), QStringLiteral("Gönderildi."));
        QVERIFY(o.sonKimlik() != ilk);
        QCOMPARE(o.sunucu.sonIstek().json()["cevap"], Json("Net 250 gram, kutulu."));
        QVERIFY(o.d->bitti() && !o.d->alanAcik());
    }

    // The check verifies only the text sent: an older stored answer keeps the resend open.
    void eskiCevapDogrulamaz() {
        Ortam o;
        QVERIFY(o.hazir());
        o.sunucu.yanitla("POST", o.yol(kCevapla), Yanit::dusur());
        o.d->metinYaz(QStringLiteral("  Net 250 gram.  "));
        bekle(o.d->gonder());
        const QByteArray ilk = o.sonKimlik();
        o.sunucu.zarfYanitla("GET", o.yol(kSoru), 200, true, {}, detay("Eski bir cevap", false));
        bekle(o.d->kontrolEt());
        QCOMPARE(o.d->akis()->asama(), PzmYazmaAsamasi::hata);
        QVERIFY(o.d->akis()->gonderebilir());
        QCOMPARE(o.d->cevaplaEtiketi(), QStringLiteral("Tekrar dene (aynı istek)"));

        o.sunucu.yanitla("POST", o.yol(kCevapla), Yanit::dusur());
        bekle(o.d->gonder());
        QCOMPARE(o.sonKimlik(), ilk);
        o.sunucu.zarfYanitla("GET", o.yol(kSoru), 200, true, {}, detay("Net 250 gram. ", false));
        bekle(o.d->kontrolEt());
        QCOMPARE(o.d->akis()->asama(), PzmYazmaAsamasi::dogrulandi);
        QVERIFY(!o.d->cevaplaAcik());
    }

    // A draft replaces the text and marks it; the mark goes with edits until the field is emptied.
    void aiTaslak() {
        Ortam o;
        QVERIFY(o.hazir());
        o.sunucu.zarfYanitla("POST", o.yol(QStringLiteral("/pazaryeri/n11/soru/7/ai-oner")), 200, true, {},
                             {{"cevap", "Merhaba, 250 gram."}});
        o.d->metinYaz(QStringLiteral("yazılan"));
        bekle(o.d->taslakAl());
        QCOMPARE(o.d->metin(), QStringLiteral("Merhaba, 250 gram."));
        QVERIFY(o.d->ai());
        QCOMPARE(o.d->not_(), QStringLiteral("Taslak hazır; göndermeden önce okuyun."));
        o.d->metinYaz(QStringLiteral("Merhaba, net 250 gram."));
        o.sunucu.zarfYanitla("POST", o.yol(kCevapla), 400, false, QStringLiteral("Olmadı"));
        bekle(o.d->gonder());
        QCOMPARE(o.sunucu.sonIstek().json()["kaynak"], Json("ai"));
        o.d->metinYaz(QString());
        QVERIFY(!o.d->ai());
        o.d->metinYaz(QStringLiteral("Kendi cevabım burada."));
        bekle(o.d->gonder());
        QCOMPARE(o.sunucu.sonIstek().json()["kaynak"], Json("panel"));

        o.sunucu.zarfYanitla("POST", o.yol(QStringLiteral("/pazaryeri/n11/soru/7/ai-oner")), 200, true, {},
                             {{"cevap", ""}});
        bekle(o.d->taslakAl());
        QCOMPARE(o.d->not_(), QStringLiteral("Yapay zekâ bu soru için taslak üretemedi."));
        QCOMPARE(o.d->metin(), QStringLiteral("Kendi cevabım burada."));
    }

    // Without the edit right nothing is sent.
    void yetkisiz() {
        Ortam o(false);
        QVERIFY(o.hazir());
        o.d->metinYaz(QStringLiteral("Net 250 gram."));
        QCOMPARE(o.d->adim(), PzmSoruCevapDenetleyici::Adim::hicbiri);
        QCOMPARE(o.d->cevaplaIpucu(), PzmHata::yetkiMetni(QStringLiteral("marketplace.edit")));
        bekle(o.d->gonder());
        QCOMPARE(o.sunucu.istekSayisi("POST", o.yol(kCevapla)), 0);
    }

    // A route's question opens with every status and its detail; without one the tab opens on
    // the waiting ones. Below 1100 px the detail stands alone, from 1100 beside the list.
    void sekme() {
        Ortam o;
        o.sunucu.zarfYanitla("GET", o.yol(QStringLiteral("/pazaryeri/n11/sorular")), 200, true, {},
                             {{"sorular", {{{"soru_id", 7}, {"soru", "Kaç gram?"}, {"bekliyor", true}}}},
                              {"sayilar", {{"toplam", 1}}},
                              {"sayfa", 1},
                              {"sayfa_sayisi", 1},
                              {"toplam", 1}});
        PzmKanal k;
        k.kod = QStringLiteral("n11");
        PzmSorularSekmesi rotadan(o.auth.kapsayici, k, PzmIzinler{.goruntule = true}, 7, {});
        QCOMPARE(rotadan.sorgu().durum, QString());
        QCOMPARE(rotadan.secili(), qint64(7));
        QVERIFY(rotadan.detay());
        rotadan.resize(1099, 700);
        rotadan.show();
        QTRY_VERIFY(rotadan.sonSayfa());
        QVERIFY(!rotadan.liste()->isVisible() && rotadan.detay()->isVisible());
        rotadan.resize(1100, 700);
        QTRY_VERIFY(rotadan.liste()->isVisible());
        QCOMPARE(rotadan.detay()->width(), PzmSorularSekmesi::kDetayGenisligi);
        rotadan.sec(0);
        QVERIFY(!rotadan.detay());

        PzmSorularSekmesi duz(o.auth.kapsayici, k, PzmIzinler{.goruntule = true}, 0, {});
        QCOMPARE(duz.sorgu().durum, QStringLiteral("WAITING_FOR_ANSWER"));
        QTRY_VERIFY(o.sunucu.istekSayisi("GET", o.yol(QStringLiteral("/pazaryeri/n11/sorular"))) >= 2);
        const AlinanIstek son =
            o.sunucu.istekler("GET", o.yol(QStringLiteral("/pazaryeri/n11/sorular"))).last();
        QCOMPARE(son.sorguDegeri("durum"), QStringLiteral("WAITING_FOR_ANSWER"));
        QCOMPARE(son.sorguDegeri("sayfa"), QStringLiteral("1"));
        QCOMPARE(son.sorguDegeri("adet"), QStringLiteral("20"));
        QVERIFY(son.sorguDegeri("arama").isEmpty() && son.sorguDegeri("geciken").isEmpty());

        // A chip on page 3 asks for page 1 of its status; paging keeps the filters.
        PzmSoruSorgusu ucuncu = duz.sorgu();
        ucuncu.geciken = true;
        ucuncu.sayfa = 3;
        duz.sorguAyarla(ucuncu);
        duz.show();
        QVERIFY(tiklandi(duz.findChild<QAbstractButton *>(QStringLiteral("soru-cip-ANSWERED"))));
        QTRY_COMPARE(duz.sorgu().durum, QStringLiteral("ANSWERED"));
        QCOMPARE(duz.sorgu().sayfa, 1);
        QVERIFY(duz.sorgu().geciken);

        // The history pull asks for its days; without the edit right nothing goes.
        o.sunucu.zarfYanitla("POST", o.yol(QStringLiteral("/pazaryeri/n11/sorular/senkron")), 200, true,
                             QStringLiteral("Tamam"), {});
        bekle(duz.cek(730));
        QCOMPARE(o.sunucu.istekSayisi("POST", o.yol(QStringLiteral("/pazaryeri/n11/sorular/senkron"))), 0);
        PzmSorularSekmesi duzenleyen(o.auth.kapsayici, k,
                                     PzmIzinler{.goruntule = true, .pazaryeriDuzenle = true}, 0, {});
        bekle(duzenleyen.cek(730));
        QCOMPARE(o.sunucu.sonIstek().json()["gun"], Json(730));
    }
};

} // namespace tst_pazaryeri_sorular

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_pazaryeri_sorular::TstPazaryeriSorular)
#include "tst_pazaryeri_sorular.moc"
