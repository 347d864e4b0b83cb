#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/ekranlar/kasa/kasa_veri.h"
#include "app/ekranlar/kasa/kasa_yetki.h"
#include "app/tarvix_shared/core/api/token_storage.h"
#include "app/tarvix_shared/features/auth/auth_state.h"
#include "demo_sunucu/demo_sunucu.h"
#include "tests/destek/bekle.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/tarvix_shared/features/auth_test_destegi.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

Q_DECLARE_METATYPE(tarvix::KasaYetki)

namespace {

// The till against the stand-in server, signed in as one of its users, with a session's
// container over the process's one.
struct Ortam {
    GeciciVeriKlasoru gecici;
    demo::DemoSunucu sunucu{[] {
        demo::DemoSunucuAyarlari a;
        a.gunluk = false;
        return a;
    }()};
    std::unique_ptr<AuthOrtami> auth;
    std::unique_ptr<Kapsayici> oturum;

    bool kur(qint64 kullanici) {
        if (!sunucu.baslat(0))
            return false;
        auth = std::make_unique<AuthOrtami>(sunucu.apiAdresi());
        auth->depo->degerler.insert(TokenStorage::kTokenAnahtari, sunucu.oturumAc(kullanici));
        AuthNotifier &n = auth->notifier();
        if (!QTest::qWaitFor([&] { return n.state().status == AuthStatus::authenticated; }, 5000))
            return false;
        oturum = std::make_unique<Kapsayici>(auth->kapsayici, nullptr);
        return true;
    }
    KasaIstemci &istemci() { return kasaIstemciProvider(*oturum); }
    // A write body with a fresh transaction id.
    static Json govde(Json g = Json::object()) {
        g["islem_id"] = ksIslemIdUret().toStdString();
        return g;
    }
};

KasaYetki yetki(bool e, bool s, bool i, bool g, bool r, bool y) {
    return KasaYetki{.erisim = e, .satis = s, .iade = i, .gunSonu = g, .rapor = r, .yonetim = y};
}

} // namespace

class TstKasaDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void baslangic_data() {
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<KasaYetki>("beklenen");
        QTest::newRow("firma sahibi") << qint64(1) << yetki(true, true, true, true, true, true);
        QTest::newRow("yalnız kasa personeli") << qint64(2) << yetki(true, true, false, false, false, false);
    }
    void baslangic() {
        QFETCH(qint64, kullanici);
        QFETCH(KasaYetki, beklenen);
        Ortam o;
        QVERIFY(o.kur(kullanici));
        const KasaBaslangic b = bekle(o.istemci().baslangic());
        QCOMPARE(b.kasalar.size(), 2);
        QCOMPARE(b.kasalar[0].ad, QStringLiteral("Merkez Kasa"));
        QCOMPARE(b.kasalar[1].ad, QStringLiteral("Kasa 2"));
        QCOMPARE(b.varsayilanKasaId, b.kasalar[0].id);
        QCOMPARE(b.teraziOnekleri, (QStringList{"27", "28", "29"}));
        QVERIFY(b.otomatikYazdir);
        QVERIFY(b.yetkiler);
        QVERIFY(bekle(kasaSunucuYetkiProvider(*o.oturum).yukle()));
        QCOMPARE(kasaYetkiProvider(*o.oturum).deger(), beklenen);
    }

    // A user without any till right gets no start-up payload; the till then withholds selling.
    void kasaErisimiYok() {
        Ortam o;
        QVERIFY(o.kur(3));
        const auto ks = istisna<KsHata>(bekle(hatasi(o.istemci().baslangic())));
        QVERIFY(ks);
        QCOMPARE(ks->kod(), std::optional<int>(403));
        QCOMPARE(ks->sunucuKodu(), QStringLiteral("KASA_YETKI"));
        QVERIFY(bekle(kasaSunucuYetkiProvider(*o.oturum).yukle()));
        QCOMPARE(kasaYetkiProvider(*o.oturum).deger().satis, false);
    }

    // The server is the authority: what the cashier's till would not offer is refused there too.
    void kasiyerinYazmalariReddedilir_data() {
        QTest::addColumn<QString>("cagri");
        QTest::newRow("iade") << "iade";
        QTest::newRow("gün sonu kapanışı") << "kapat";
        QTest::newRow("favoriler") << "favori";
    }
    void kasiyerinYazmalariReddedilir() {
        QFETCH(QString, cagri);
        Ortam o;
        QVERIFY(o.kur(2));
        YakalananHata h;
        if (cagri == u"iade")
            h = bekle(hatasi(o.istemci().iadeHam(Ortam::govde({{"tutar", 10}}))));
        else if (cagri == u"kapat")
            h = bekle(hatasi(o.istemci().gunSonuKapatHam(Ortam::govde({{"sayilan_nakit", 100}}))));
        else
            h = bekle(hatasi(o.istemci().favorilerKaydet({1, 2})));
        const auto ks = istisna<KsHata>(h);
        QVERIFY(ks);
        QCOMPARE(ks->kod(), std::optional<int>(403));
        QCOMPARE(ks->sunucuKodu(), QStringLiteral("KASA_YETKI"));
        QVERIFY(!ks->belirsiz());
    }

    // The owner's return is recorded once per transaction id, and the outcome can be asked for.
    void sahibinIadesiBirKezKaydedilir() {
        Ortam o;
        QVERIFY(o.kur(1));
        const Json g = Ortam::govde({{"tutar", 12.5}});
        const QString id = QString::fromStdString(g["islem_id"].get<std::string>());
        const KasaIslemDurumu once = bekle(o.istemci().islemDurumu(id));
        QVERIFY(!once.tamamlandi);
        const KasaHamYanit ilk = bekle(o.istemci().iadeHam(g));
        const KasaHamYanit tekrar = bekle(o.istemci().iadeHam(g));
        QCOMPARE(tekrar.veri, ilk.veri);
        QCOMPARE(ilk.veri["iade_tutari"], Json(12.5));
        const KasaIslemDurumu sonra = bekle(o.istemci().islemDurumu(id));
        QVERIFY(sonra.tamamlandiMi(QStringLiteral("iade")));
        QCOMPARE(sonra.yanit, ilk.veri);
        // The same id for another kind of write is a clash, never a second record.
        const auto cakisma = istisna<KsHata>(bekle(hatasi(o.istemci().gunSonuKapatHam(g))));
        QVERIFY(cakisma);
        QCOMPARE(cakisma->sunucuKodu(), QStringLiteral("ISLEM_ID_CAKISMA"));
        const KasaHamYanit z = bekle(o.istemci().gunSonuKapatHam(Ortam::govde()));
        QVERIFY(ksS(ksAlan(ksAlan(z.veri, "kapanis"), "z_no")).startsWith(QStringLiteral("Z-")));
        QCOMPARE(bekle(o.istemci().ayarOku(QStringLiteral("fis")))["autoPrint"], Json(true));
    }
};

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(TstKasaDemo)
#include "tst_kasa_demo.moc"
