// A finance line's cost edit against the scripted server: the typed amounts, only the changed
// keys sent, and what the next "Kaydet" does after each outcome (the same body under its id, an
// edited one under a new id after a certain refusal, the finance read back first after an open
// outcome); a save left open is taken up after a restart; the window closes with the finance.
#include "app/ekranlar/ortak/bekleyen_yazmalar.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/pazaryeri/pzm_kalem_duzen.h"
#include "app/ekranlar/pazaryeri/pzm_gorunumler.h"
#include "app/ekranlar/pazaryeri/pzm_hata.h"
#include "app/ekranlar/pazaryeri/pzm_kalem_duzen_penceresi.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_girdi.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/meta_tipleri.h"
#include "tests/destek/tiklama.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_pazaryeri_kalem_duzen {

namespace {

using D = PzmKalemDuzenDenetleyici;

const QString kApi = QStringLiteral("/api/mobile");
const QString kKalem = QStringLiteral("/api/mobile/pazaryeri/trendyol/siparis-kalem");
const QString kEk = QStringLiteral("/api/mobile/pazaryeri/trendyol/siparis/TY-1");

PzmFinansKalemi kalem() {
    PzmFinansKalemi k;
    k.id = 41;
    k.baslik = QStringLiteral("Seramik kupa");
    k.adet = 2;
    k.birimMaliyet = 12.5;
    k.kargo = 30;
    k.hizmet = 0;
    return k;
}

// The order's extras with line 41 holding these costs.
Json ek(double maliyet, double kargo, double hizmet, double net = 10) {
    return Json{{"finans",
                 {{"toplam", {{"net_kar", net}}},
                  {"kalemler", Json::array({{{"id", 41},
                                             {"baslik", "Seramik kupa"},
                                             {"birim_maliyet", maliyet},
                                             {"kargo", kargo},
                                             {"hizmet", hizmet},
                                             {"net_kar", net}}})}}}};
}

Yanit basari(double net = 55) {
    return Yanit::zarf(200, true, QStringLiteral("Kalem güncellendi."),
                       Json{{"finans", ek(0, 0, 0, net)["finans"]}});
}

struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    YetkiReddi &ret = auth.kapsayici.koy(std::make_unique<YetkiReddi>());
    std::shared_ptr<BekleyenYazmalar> bekleyen =
        std::make_shared<BekleyenYazmalar>(QStringLiteral("pazaryeri"), 1, 1);
    std::unique_ptr<D> d;

    Ortam() { yenidenBaslat(); }
    // A fresh controller over the same pending file, as a window opened after a restart.
    void yenidenBaslat() {
        d.reset();
        d = std::make_unique<D>(auth.kapsayici, QStringLiteral("trendyol"), QStringLiteral("TY-1"), kalem(),
                                nullptr, bekleyen);
    }
    QList<AlinanIstek> postlar() const { return sunucu.istekler("POST", kKalem); }
    QByteArray kimlik(int sira) const { return postlar().at(sira).baslik("X-Istek-Kimligi"); }
};

} // namespace

} // namespace tst_pazaryeri_kalem_duzen

Q_DECLARE_METATYPE(tarvix::PzmKalemDuzenDenetleyici::Sonuc)

namespace tst_pazaryeri_kalem_duzen {

class TstPazaryeriKalemDuzen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A typed amount against the line's value: unchanged under 0.005, Turkish forms, errors.
    void degisim_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<double>("mevcut");
        QTest::addColumn<bool>("hatali");
        QTest::addColumn<double>("yeni"); // -1: unchanged
        QTest::newRow("sıfırı boşaltmak") << "" << 0.0 << false << -1.0;
        QTest::newRow("12,50 boşaltılır") << "" << 12.5 << false << 0.0;
        QTest::newRow("üçüncü ondalık") << "12,504" << 12.5 << true << -1.0;
        QTest::newRow("0,01 fark") << "12,51" << 12.5 << false << 12.51;
        QTest::newRow("binlik nokta") << "1.250" << 0.0 << false << 1250.0;
        QTest::newRow("binlik ve virgül") << "1.250,5" << 0.0 << false << 1250.5;
        QTest::newRow("ondalık nokta") << "7.5" << 0.0 << false << 7.5;
        QTest::newRow("para işareti") << "₺ 3" << 0.0 << true << -1.0;
        QTest::newRow("eksi") << "-3" << 0.0 << true << -1.0;
        QTest::newRow("harf") << "on iki" << 0.0 << true << -1.0;
    }
    void degisim() {
        QFETCH(QString, metin);
        QFETCH(double, mevcut);
        QFETCH(bool, hatali);
        QFETCH(double, yeni);
        const PzmKalemDegisimi d = pzmKalemDegisimi(metin, mevcut);
        QCOMPARE(d.hatali, hatali);
        QCOMPARE(d.yeni.has_value(), yeni >= 0);
        if (d.yeni)
            QCOMPARE(*d.yeni, yeni);
    }

    // The fields start in the input form; only changed keys go, an input error or no change
    // sends nothing.
    void govde() {
        Ortam o;
        QCOMPARE(o.d->metin(D::maliyet), QStringLiteral("12,5"));
        QCOMPARE(o.d->metin(D::kargo), QStringLiteral("30"));
        QCOMPARE(o.d->metin(D::hizmet), QString());
        QCOMPARE(bekle(o.d->kaydet()), D::Sonuc::degisiklikYok);
        o.d->metinYaz(D::hizmet, QStringLiteral("-1"));
        QCOMPARE(bekle(o.d->kaydet()), D::Sonuc::kalir);
        QCOMPARE(o.d->hata(), D::kGirdiHatasi);
        QCOMPARE(o.sunucu.istekSayisi(), 0);

        o.sunucu.yanitla("POST", kKalem, basari());
        o.d->metinYaz(D::hizmet, QString());
        o.d->metinYaz(D::kargo, QStringLiteral("32,5"));
        QCOMPARE(bekle(o.d->kaydet()), D::Sonuc::kaydedildi);
        QCOMPARE(o.postlar().size(), 1);
        QCOMPARE(o.postlar().first().json(), (Json{{"kalem_id", 41}, {"kargo", 32.5}}));
        QVERIFY(!o.kimlik(0).isEmpty());
        QVERIFY(o.d->finans());
        QCOMPARE(o.d->finans()->toplam.netKar, 55.0);
        QCOMPARE(o.d->mesaj(), QStringLiteral("Kalem güncellendi."));
        // Settled: nothing stays in the pending file.
        QVERIFY(o.bekleyen->hepsi().isEmpty());
    }

    // After each outcome of the first save, the next "Kaydet" with the same or an edited body:
    // whether the finance is read first, whether a second request goes and under which id.
    void sonrakiKaydet_data() {
        QTest::addColumn<Yanit>("ilk");
        QTest::addColumn<bool>("duzeltilmis"); // the second body is another one
        QTest::addColumn<Json>("okunan");      // the extras the check reads; null: none expected
        QTest::addColumn<int>("okumaDurumu");
        QTest::addColumn<int>("ikinciPost"); // 0 none, 1 same id, 2 new id
        QTest::addColumn<D::Sonuc>("sonuc");
        const Yanit ret422 =
            Yanit::zarf(422, false, QStringLiteral("Geçersiz tutar."), Json{{"kod", "gecersiz_tutar"}});
        const Yanit ret400 = Yanit::zarf(400, false, QStringLiteral("Kalem kilitli."));
        const Json yazilmamis = ek(12.5, 30, 0), yazilmis = ek(14, 30, 0, 7);
        QTest::newRow("kesin ret, düzeltilmiş: yeni kimlik")
            << ret422 << true << Json() << 200 << 2 << D::Sonuc::kaydedildi;
        QTest::newRow("kesin ret, aynı: gönderilmez")
            << ret422 << false << Json() << 200 << 0 << D::Sonuc::kalir;
        QTest::newRow("geçici ret, aynı: aynı kimlik")
            << ret400 << false << Json() << 200 << 1 << D::Sonuc::kaydedildi;
        QTest::newRow("geçici ret, düzeltilmiş: yeni kimlik")
            << ret400 << true << Json() << 200 << 2 << D::Sonuc::kaydedildi;
        QTest::newRow("yanıt düştü, yazılmış: gönderilmez")
            << Yanit::dusur() << false << yazilmis << 200 << 0 << D::Sonuc::kaydedildi;
        QTest::newRow("yanıt düştü, yazılmamış, aynı: aynı kimlik")
            << Yanit::dusur() << false << yazilmamis << 200 << 1 << D::Sonuc::kaydedildi;
        QTest::newRow("yanıt düştü, yazılmamış, düzeltilmiş: yeni kimlik")
            << Yanit::dusur() << true << yazilmamis << 200 << 2 << D::Sonuc::kaydedildi;
        QTest::newRow("yanıt düştü, yazılmış, düzeltilmiş: kalan fark yeni kimlikle")
            << Yanit::dusur() << true << yazilmis << 200 << 2 << D::Sonuc::kaydedildi;
        QTest::newRow("503, yazılmamış, aynı: aynı kimlik")
            << Yanit::zarf(503, false, QStringLiteral("Bakımda.")) << false << yazilmamis << 200 << 1
            << D::Sonuc::kaydedildi;
        QTest::newRow("yanıt düştü, okunamadı: gönderilmez")
            << Yanit::dusur() << false << yazilmamis << 500 << 0 << D::Sonuc::kalir;
    }
    void sonrakiKaydet() {
        QFETCH(Yanit, ilk);
        QFETCH(bool, duzeltilmis);
        QFETCH(Json, okunan);
        QFETCH(int, okumaDurumu);
        QFETCH(int, ikinciPost);
        QFETCH(D::Sonuc, sonuc);
        Ortam o;
        o.sunucu.yanitla("POST", kKalem, QList<Yanit>{ilk, basari()});
        if (!okunan.is_null())
            o.sunucu.yanitla("GET", kEk, Yanit::zarf(okumaDurumu, okumaDurumu == 200, {}, okunan));
        o.d->metinYaz(D::maliyet, QStringLiteral("14"));
        QCOMPARE(bekle(o.d->kaydet()), D::Sonuc::kalir);
        QVERIFY(!o.d->hata().isEmpty());
        QCOMPARE(o.postlar().size(), 1);
        if (duzeltilmis)
            o.d->metinYaz(D::hizmet, QStringLiteral("4"));
        QCOMPARE(bekle(o.d->kaydet()), sonuc);
        // The finance is read exactly when the first outcome was open, before any send.
        const QList<AlinanIstek> hepsi = o.sunucu.istekler();
        const int okuma = o.sunucu.istekSayisi("GET", kEk);
        QCOMPARE(okuma, okunan.is_null() ? 0 : 1);
        if (okuma)
            QCOMPARE(hepsi.at(1).yol, kEk);
        QCOMPARE(o.postlar().size(), ikinciPost ? 2 : 1);
        if (ikinciPost)
            QCOMPARE(o.kimlik(1) == o.kimlik(0), ikinciPost == 1);
        if (ikinciPost == 2 && okunan == ek(14, 30, 0, 7))
            // What the check found stored is not sent again: only the service fee.
            QCOMPARE(o.postlar().at(1).json(), (Json{{"kalem_id", 41}, {"hizmet", 4.0}}));
        if (sonuc == D::Sonuc::kalir)
            QVERIFY(!o.d->hata().isEmpty());
    }

    // A save whose answer was lost is taken up by the next window over the same pending file,
    // open under its id with the values it sent; "Kaydet" reads the finance before it resends.
    void yenidenBaslatinca() {
        Ortam o;
        o.sunucu.yanitla("POST", kKalem, Yanit::dusur());
        o.d->metinYaz(D::maliyet, QStringLiteral("14"));
        bekle(o.d->kaydet());
        QCOMPARE(o.bekleyen->hepsi().size(), 1);
        const QByteArray ilk = o.kimlik(0);

        o.yenidenBaslat();
        QVERIFY(o.d->akis() && o.d->akis()->kontrolGerekli());
        QCOMPARE(o.d->akis()->istekKimligi().toUtf8(), ilk);
        QCOMPARE(o.d->metin(D::maliyet), QStringLiteral("14"));
        o.sunucu.yanitla("POST", kKalem, basari());
        o.sunucu.yanitla("GET", kEk, Yanit::zarf(200, true, {}, ek(12.5, 30, 0)));
        QCOMPARE(bekle(o.d->kaydet()), D::Sonuc::kaydedildi);
        QCOMPARE(o.sunucu.istekSayisi("GET", kEk), 1);
        QCOMPARE(o.postlar().size(), 2);
        QCOMPARE(o.kimlik(1), ilk);
        QVERIFY(o.bekleyen->hepsi().isEmpty());
    }

    // The window: typed values, "Kaydet", the dialog closes with the server's finance; while the
    // save runs, Escape does not close it.
    void pencere() {
        Ortam o;
        QWidget ana;
        ana.resize(900, 600);
        ana.show();
        o.sunucu.yanitla("POST", kKalem, basari(61).gecikmeli(300));
        auto sonuc = std::make_shared<std::optional<PzmSiparisFinansi>>();
        QPointer<PzmKalemDuzenlePenceresi> p = new PzmKalemDuzenlePenceresi(
            o.auth.kapsayici, QStringLiteral("trendyol"), QStringLiteral("TY-1"), kalem(), sonuc, o.bekleyen);
        DpxDiyalogAyari ayar{.kapatmaIzni = [p] {
            return !p || p->kapatilabilir();
        }};
        std::optional<QVariant> kapanis;
        auto gorev = [](QWidget *b, QWidget *k, DpxDiyalogAyari a,
                        std::optional<QVariant> *s) -> QCoro::Task<> {
            *s = co_await dpxDiyalogAc(b, k, std::move(a));
        };
        gorev(&ana, p, std::move(ayar), &kapanis);
        QVERIFY(p->isVisible());
        DpxGirdi *kargo = p->girdi(D::kargo);
        QVERIFY(kargo);
        kargo->alan()->selectAll();
        QTest::keyClicks(kargo->alan(), QStringLiteral("35"));
        QCOMPARE(p->denetleyici().metin(D::kargo), QStringLiteral("35"));
        QVERIFY(!p->hataBandi()->isVisible());
        QWidget *kaydet = p->findChild<QWidget *>(QStringLiteral("birincil"));
        QVERIFY(tiklandi(kaydet));
        QTRY_VERIFY(p->denetleyici().mesgul());
        QTest::keyClick(p, Qt::Key_Escape);
        QVERIFY(p && !kapanis);
        QTRY_VERIFY(kapanis.has_value());
        QCOMPARE(*kapanis, QVariant(true));
        QVERIFY(sonuc->has_value());
        QCOMPARE((*sonuc)->toplam.netKar, 61.0);
        QCOMPARE(o.postlar().first().json(), (Json{{"kalem_id", 41}, {"kargo", 35.0}}));
    }

    // A typed change asks before Esc drops it: "Vazgeç" in the question keeps the window and the
    // input; with nothing typed Esc closes at once, with no result and nothing sent.
    void kapanisSorar_data() {
        QTest::addColumn<bool>("yaz");
        QTest::newRow("değişiklik var") << true;
        QTest::newRow("değişiklik yok") << false;
    }
    void kapanisSorar() {
        QFETCH(bool, yaz);
        Ortam o;
        QWidget ana;
        ana.resize(900, 600);
        ana.show();
        auto sonuc = std::make_shared<std::optional<PzmSiparisFinansi>>();
        QPointer<PzmKalemDuzenlePenceresi> p = new PzmKalemDuzenlePenceresi(
            o.auth.kapsayici, QStringLiteral("trendyol"), QStringLiteral("TY-1"), kalem(), sonuc, o.bekleyen);
        int soruldu = 0;
        FormPenceresiAyari ayar{.soru = [&soruldu]() -> QCoro::Task<bool> {
            ++soruldu;
            co_return false;
        }};
        std::optional<QVariant> kapanis;
        auto gorev = [](QWidget *b, DpxFormPenceresi *k, FormPenceresiAyari a,
                        std::optional<QVariant> *s) -> QCoro::Task<> {
            *s = co_await formPenceresiAc(b, k, std::move(a));
        };
        gorev(&ana, p, std::move(ayar), &kapanis);
        QVERIFY(p->isVisible());
        if (yaz) {
            DpxGirdi *kargo = p->girdi(D::kargo);
            kargo->alan()->selectAll();
            QTest::keyClicks(kargo->alan(), QStringLiteral("35"));
        }
        QTest::keyClick(p, Qt::Key_Escape);
        if (yaz) {
            QTRY_COMPARE(soruldu, 1);
            QVERIFY(p && p->isVisible() && !kapanis);
            QCOMPARE(p->denetleyici().metin(D::kargo), QStringLiteral("35"));
            dpxDiyalogKapat(p);
            QTRY_VERIFY(kapanis.has_value());
        } else {
            QTRY_VERIFY(kapanis.has_value());
            QVERIFY(!kapanis->isValid());
            QCOMPARE(soruldu, 0);
        }
        QVERIFY(o.postlar().isEmpty());
    }

    // After a lost answer the window stays open with the band, and its button says it asks first.
    void pencereBelirsiz() {
        Ortam o;
        QWidget ana;
        ana.resize(900, 600);
        ana.show();
        o.sunucu.yanitla("POST", kKalem, Yanit::dusur());
        auto sonuc = std::make_shared<std::optional<PzmSiparisFinansi>>();
        auto *p = new PzmKalemDuzenlePenceresi(o.auth.kapsayici, QStringLiteral("trendyol"),
                                               QStringLiteral("TY-1"), kalem(), sonuc, o.bekleyen, &ana);
        p->show();
        QCOMPARE(p->birincilEtiket(), QStringLiteral("Kaydet"));
        p->denetleyici().metinYaz(D::hizmet, QStringLiteral("3"));
        QVERIFY(tiklandi(p->findChild<QWidget *>(QStringLiteral("birincil"))));
        QTRY_VERIFY(p->hataBandi()->isVisible());
        QCOMPARE(p->hataBandi()->metin(), PzmHata::kBelirsiz);
        QCOMPARE(p->birincilEtiket(), QStringLiteral("Sorgula ve kaydet"));
        QVERIFY(!sonuc->has_value());
    }
};

} // namespace tst_pazaryeri_kalem_duzen

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_pazaryeri_kalem_duzen::TstPazaryeriKalemDuzen)
#include "tst_pazaryeri_kalem_duzen.moc"
