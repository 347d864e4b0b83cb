// Label purchases from the purchase flow in a process of its own against the stand-in, with
// random faults on "/geliver/satin-al" (refused before any byte, written then dropped, written
// then a 5xx, written then a cut reply, a delay past the purchase's time limit) and one SIGKILL
// between the pending record and the reply. Each open outcome is carried on as a user would:
// "Durumu kontrol et", and the same attempt again when the check finds nothing. The process is
// this program again under the entry "gl_satin_alma_surucusu"; after the kill it takes the
// pending purchase up from the pending file and settles it. At the end every purchase is charged
// on the stand-in at most once, once unless refused for certain, every shipment is bought at most
// once, and the balance fell by exactly what was charged.
// TARVIX_GELIVER_SATIN_ALMA_ADET sets how many purchases.
#include "app/ekranlar/geliver/geliver_istemci.h"
#include "app/ekranlar/geliver/geliver_satin_alma.h"
#include "app/ekranlar/ortak/bekleyen_yazmalar.h"
#include "app/tarvix_shared/features/auth/auth_state.h"
#include "tests/destek/hata_dongusu.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtTest>

#include <qcoro/qcoronetworkreply.h>
#include <qcoro/qcorotimer.h>

using namespace tarvix;
using namespace tarvix::test;
using namespace std::chrono_literals;

namespace tst_gl_satin_alma_dongusu {

namespace {

constexpr qint64 kKullanici = 1;
constexpr double kBakiye = 1000000;
// The purchase's time limit, and the delay the test side holds a slow answer for: past it.
constexpr int kSatinAlMs = 200;
constexpr int kTutmaMs = 2 * kSatinAlMs;

int adet() {
    const int n = qEnvironmentVariableIntValue("TARVIX_GELIVER_SATIN_ALMA_ADET");
    return n > 0 ? n : 200;
}

struct Surucu {
    SurucuOrtami &k;
    GeliverIstemci istemci;
    std::shared_ptr<BekleyenYazmalar> dosya;

    std::unique_ptr<GlSatinAlmaAkisi> ac(const QString &gonderi, Json govde) {
        GeliverIstemci *i = &istemci;
        auto a = std::make_unique<GlSatinAlmaAkisi>(
            std::move(govde),
            [i, gonderi] {
                return [](GeliverIstemci *i, QString id) -> QCoro::Task<std::optional<GlSatinAlmaSonucu>> {
                    const GlDetay d = co_await i->gonderi(id, true);
                    co_return GlSatinAlmaSonucu::detaydan(d);
                }(i, gonderi);
            },
            [i](QString id, Json g) { return i->satinAlGovdeyle(std::move(id), std::move(g)); });
        const GlSatinAlmaYazmasi *y = &a->yazma();
        QObject::connect(y, &YazmaAkisiTemeli::degisti, y, [this, y] {
            if (y->asama() == YazmaAsamasi::gonderiliyor && y->gonderimSayisi() == 1 && y->kayitli() &&
                y->islemId())
                k.yaz(QStringLiteral("kayit ") + *y->islemId());
        });
        a->bekleyenDosyasiAyarla(dosya, gonderi);
        return a;
    }
};

// Checks and sends again as a user would until the purchase is settled; false when it never is.
QCoro::Task<bool> sonuclandir(GlSatinAlmaAkisi *a) {
    for (int tur = 0; tur < 60; ++tur) {
        switch (a->asama()) {
        case GlSatinAlmaAsamasi::basarili:
            co_return true;
        case GlSatinAlmaAsamasi::belirsiz:
            co_await a->kontrolEt();
            break;
        case GlSatinAlmaAsamasi::hata:
            if (a->kontrolGerekli())
                co_await a->kontrolEt();
            else if (a->gonderebilir())
                co_await a->gonder();
            else
                co_return true; // refused for certain
            break;
        case GlSatinAlmaAsamasi::bekliyor:
        case GlSatinAlmaAsamasi::gonderiliyor:
        case GlSatinAlmaAsamasi::kontrolEdiliyor:
            co_await QCoro::sleepFor(20ms);
            break;
        }
    }
    co_return false;
}

void bitti(SurucuOrtami &k, const GlSatinAlmaAkisi &a) {
    k.yaz((a.asama() == GlSatinAlmaAsamasi::basarili ? QStringLiteral("tamam ") : QStringLiteral("hata ")) +
          a.istekId());
}

QCoro::Task<> bakiyeKoy() {
    QNetworkAccessManager ag;
    QUrl adres(qEnvironmentVariable("TARVIX_API_URL"));
    adres.setPath(QStringLiteral("/_demo/geliver"));
    QNetworkRequest istek(adres);
    istek.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    const QByteArray govde = QByteArray::fromStdString(Json{{"bakiye", kBakiye}}.dump());
    std::unique_ptr<QNetworkReply> cevap(ag.post(istek, govde));
    co_await qCoro(cevap.get()).waitForFinished(10s);
}

QCoro::Task<int> satinAlmaSurucusu() {
    SurucuOrtami k;
    AuthNotifier &n = k.auth.notifier();
    const std::function<bool()> girildi = [&n] {
        return n.state().status == AuthStatus::authenticated;
    };
    co_await bekleYoklayarak(girildi);
    if (QFile(k.gunluk).size() == 0)
        co_await bakiyeKoy();
    Surucu s{.k = k,
             .istemci =
                 GeliverIstemci(*k.auth.client, GlSureler{.yazma = 5s,
                                                          .okuma = 5s,
                                                          .taslak = 5s,
                                                          .satinAl = std::chrono::milliseconds(kSatinAlMs)}),
             .dosya = std::make_shared<BekleyenYazmalar>(QStringLiteral("geliver"), 1, kKullanici)};

    // A purchase the last run left open: the next dialog of its shipment takes it up.
    for (const auto &[anahtar, kayit] : s.dosya->hepsi()) {
        const QString gonderi = anahtar.mid(GlSatinAlmaAkisi::anahtar({}).size());
        std::unique_ptr<GlSatinAlmaAkisi> a = s.ac(gonderi, kayit.govde);
        if (!a->oncekinden())
            co_return 2;
        if (!co_await sonuclandir(a.get()))
            co_return 3;
        bitti(k, *a);
    }

    for (int i = 0; i < k.adet; ++i) {
        Json taslak{{"alici_ad", "Döngü Alıcı"}, {"alici_telefon", "5321234567"},
                    {"alici_adres", "Cad. 1"},   {"sehir_kodu", "34"},
                    {"sehir_adi", "İstanbul"},   {"ilce_id", 3401},
                    {"ilce_adi", "Kadıköy"},     {"agirlik", "1"},
                    {"urunler", Json::array()}};
        const GlTaslakSonucu t = co_await s.istemci.taslak(std::move(taslak));
        if (t.teklifler.isEmpty())
            co_return 4;
        const GlTeklif &teklif = t.teklifler.front();
        Json govde = GeliverIstemci::satinAlGovdesi({}, teklif.id, {}, t.shipmentId, teklif.toplam);
        std::unique_ptr<GlSatinAlmaAkisi> a = s.ac(t.shipmentId, std::move(govde));
        a->onayla(true);
        co_await a->gonder();
        if (!co_await sonuclandir(a.get()))
            co_return 5;
        bitti(k, *a);
    }
    co_return 0;
}

[[maybe_unused]] const bool kSurucuKaydi =
    testKaydet("gl_satin_alma_surucusu", &surucuAna<&satinAlmaSurucusu>);

} // namespace

class TstGlSatinAlmaDongusu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void hicbirSatinAlmaIkiKezOdenmez() {
        const int n = adet();
        HataDongusu dongu({.surucu = QStringLiteral("gl_satin_alma_surucusu"),
                           .yol = QStringLiteral("/geliver/satin-al"),
                           .kullanici = kKullanici,
                           .adet = n,
                           .sonrakiKaydiBekle = true,
                           .ikinciCalismaMs = std::max(60000, n * 400),
                           .tutmaMs = kTutmaMs});
        dongu.calistir();
        if (QTest::currentTestFailed())
            return;
        Json satinalmalar;
        QVERIFY(
            dongu.demoListesi(QStringLiteral("/_demo/geliver/satinalmalar"), "satinalmalar", &satinalmalar));
        dongu.kayipVeCiftYok(satinalmalar, "satın alma");
        if (QTest::currentTestFailed())
            return;
        // One charge per shipment, and the balance fell by exactly the charges.
        QSet<std::string> gonderiler;
        double toplam = 0;
        for (const Json &s : satinalmalar) {
            QVERIFY(!gonderiler.contains(s.value("shipment_id", "")));
            gonderiler.insert(s.value("shipment_id", ""));
            toplam += s.value("tutar", 0.0);
        }
        Json bakiye;
        QVERIFY(dongu.demoListesi(QStringLiteral("/_demo/geliver/satinalmalar"), "bakiye", &bakiye));
        QVERIFY2(
            std::abs(kBakiye - toplam - bakiye.get<double>()) < 0.01,
            qPrintable(QStringLiteral("%1 - %2 != %3").arg(kBakiye).arg(toplam).arg(bakiye.get<double>())));
        QVERIFY(!dongu.yarimKalan().isEmpty());
        QVERIFY(dongu.gunluk().tamam.contains(dongu.yarimKalan()) ||
                dongu.gunluk().hata.contains(dongu.yarimKalan()));
        QVERIFY(BekleyenYazmalar(QStringLiteral("geliver"), 1, kKullanici).hepsi().isEmpty());
    }
};

} // namespace tst_gl_satin_alma_dongusu

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_gl_satin_alma_dongusu::TstGlSatinAlmaDongusu)
#include "tst_gl_satin_alma_dongusu.moc"
