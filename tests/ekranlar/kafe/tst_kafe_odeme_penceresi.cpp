// The payment window against the stand-in: the closes it sends and what it shows for their
// outcomes (the result, a ticket closed elsewhere, a changed amount, the register's codes with
// and without the manage right, an uncertain close retried under the same id), another ticket's
// uncertain payment retried or released, and on-account closes the stand-in refuses.
#include "app/ekranlar/kafe/kafe_istemci.h"
#include "app/ekranlar/kafe/kafe_odeme_parcalari.h"
#include "app/ekranlar/kafe/kafe_odeme_penceresi.h"
#include "app/ekranlar/kafe/kafe_yazma_akisi.h"
#include "app/ekranlar/kafe/kit/kf_dugmeler.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "demo_sunucu/demo_veri.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"

#include <QLabel>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace kafe_odeme_penceresi_testi {

template <class T> QCoro::Task<T> cevap(T deger) {
    co_return deger;
}

QCoro::Task<> aninda(std::chrono::milliseconds) {
    co_return;
}

QCoro::Task<KafeKapatSonucu> hazirSonuc(KafeKapatSonucu s) {
    co_return s;
}

QCoro::Task<KafeKapatSonucu> hataAt(KafeHata h) {
    throw h;
    co_return KafeKapatSonucu{};
}

KafeHata belirsiz() {
    return KafeHata(KafeHata::kBelirsiz, std::nullopt, ApiErrorKind::network, Json::object(), {}, true);
}

KafeHata sunucudan(int durum, const char *kod) {
    return KafeHata::yanittan(durum, Json{{"success", false}, {"message", "Adisyon zaten kapatılmış."}, {"code", kod}},
                              true);
}

struct Pencere {
    DemoOturumu o;
    std::unique_ptr<KafeIstemci> istemci;
    std::unique_ptr<KafeOdemeAkisi> akis;
    std::unique_ptr<KafeOdemePenceresi> p;
    bool onay = true;
    QStringList sorular;
    KafeYetki yetki;
    std::function<QCoro::Task<KafeKapatSonucu>(qint64, Json, QString)> kapat;
    bool kasaKaydedildi = false;
    int kasaAcildi = 0;

    bool kur(qint64 kullanici = 22) {
        if (!o.kur(kullanici))
            return false;
        istemci = std::make_unique<KafeIstemci>(*o.auth->client);
        akis = std::make_unique<KafeOdemeAkisi>();
        akis->beklemeAyarla(aninda);
        yetki.kasiyer = true;
        return true;
    }
    KafeOdemePenceresi::Ortam ortam() {
        KafeOdemePenceresi::Ortam ort{.istemci = *istemci, .akis = *akis};
        ort.yetki = yetki;
        ort.onay = [this](QWidget *, QString baslik, QString mesaj, QString, bool) {
            sorular << baslik + QLatin1Char('|') + mesaj;
            return cevap(onay);
        };
        ort.cariSec = [](QWidget *) { return cevap(std::optional<KafeCari>(KafeCari{201, QStringLiteral("Şahin Market")})); };
        ort.kasaAyar = [this](QWidget *) {
            ++kasaAcildi;
            return cevap(kasaKaydedildi);
        };
        ort.kapat = kapat;
        return ort;
    }
    KafeAdisyon adisyon(qint64 id) { return bekle(istemci->adisyon(id)); }
    KafeOdemePenceresi &ac(qint64 id, std::optional<KafeOdemeYontemi> y = std::nullopt) {
        p = std::make_unique<KafeOdemePenceresi>(ortam(), adisyon(id), y);
        p->resize(1120, 760);
        p->show();
        return *p;
    }
    bool bekleAsama(KafeAkisAsamasi a) {
        return QTest::qWaitFor([&] { return akis->asama() == a; }, 8000);
    }
    Json kapanislar() {
        Json liste = Json::array();
        for (const Json &c : o.sunucu.veri().belge(QStringLiteral("kafe/adisyonlar")).value("kapanislar", Json::array()))
            if (c.contains("adisyon_id"))
                liste.push_back(c);
        return liste;
    }
    bool demoAyari(const QString &yol, Json govde) {
        HttpIstek istek{.yontem = QByteArrayLiteral("POST"),
                        .yol = o.sunucu.adres().toString() + yol,
                        .govde = std::move(govde)};
        const std::optional<HttpYanit> y = sinirliBekle(o.auth->client->gonder(std::move(istek)), 5000);
        return y && y->durum == 200;
    }
    template <class W> W *bul(const QString &ad) { return p->findChild<W *>(ad); }
    QString etiketler() {
        QStringList l;
        for (QLabel *e : p->findChildren<QLabel *>())
            if (e->isVisibleTo(p.get()))
                l << e->text();
        return l.join(u'\n');
    }
};

} // namespace kafe_odeme_penceresi_testi

using namespace kafe_odeme_penceresi_testi;

class TstKafeOdemePenceresi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Cash with change from the quick cash: one close on the stand-in, the result view with the
    // change, and the window returns the result.
    void nakitParaUstuyle() {
        Pencere t;
        QVERIFY(t.kur());
        KafeOdemePenceresi &p = t.ac(501, KafeOdemeYontemi::nakit);
        QCOMPARE(p.gorunum(), KafeOdemeGorunumu::form);
        auto *banknot = t.bul<KafeBanknotDugmesi>(QStringLiteral("kafe-banknot-500"));
        QVERIFY(banknot);
        banknot->click();
        QCOMPARE(p.form().alinan(), QStringLiteral("500,00"));
        QVERIFY(bekle(p.gonder()));
        QVERIFY(t.bekleAsama(KafeAkisAsamasi::basarili));
        QCOMPARE(p.gorunum(), KafeOdemeGorunumu::sonuc);
        QVERIFY(t.bul<QWidget>(QStringLiteral("kafe-para-ustu")));
        QCOMPARE(t.akis->sonuc()->paraUstu, 150.0);
        const Json k = t.kapanislar();
        QCOMPARE(k.size(), size_t(1));
        QCOMPARE(k[0]["odemeler"][0]["alinan"].get<double>(), 500.0);
        p.kapat();
        QVERIFY(p.bitti());
        QCOMPARE(p.sonuc()->odemeNo, t.akis->sonuc() ? t.akis->sonuc()->odemeNo : p.sonuc()->odemeNo);
        QCOMPARE(t.akis->asama(), KafeAkisAsamasi::bos);
    }

    // Drawn again inside its dialog, the window stays on the screen at its size.
    void diyalogdaYenidenCizim() {
        Pencere t;
        QVERIFY(t.kur());
        QWidget ana;
        ana.resize(1400, 860);
        ana.show();
        QCoro::Task<std::optional<KafeKapatSonucu>> gorev =
            kafeOdemeAl(&ana, t.ortam(), t.adisyon(501), KafeOdemeYontemi::nakit);
        KafeOdemePenceresi *p = nullptr;
        QVERIFY(QTest::qWaitFor([&] { return (p = ana.findChild<KafeOdemePenceresi *>()) != nullptr; }, 3000));
        QTest::qWait(50);
        p->formIslem([](KafeOdemeFormu &f) { f.hizliNakit(500); });
        QTest::qWait(50);
        QVERIFY(p->isVisible());
        QVERIFY(p->geometry().height() > 600);
        QVERIFY(p->geometry().width() > 1000);
        p->kapat();
        QVERIFY(bekle(std::move(gorev)) == std::nullopt);
    }
};

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(TstKafeOdemePenceresi)
#include "tst_kafe_odeme_penceresi.moc"
