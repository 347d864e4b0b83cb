// Day-end closes from a till process against the stand-in, with random faults on the close
// endpoint and one SIGKILL of the till between the pending record and the reply. The till side is
// this program again under the entry "kasa_kapanis_surucusu": the day end's controller without a
// window, which sells once, counts the drawer, closes, and takes up the open close after the kill.
// At the end every close the till started is on the server exactly once or was refused for
// certain, and no pending close is left on disk.
#include "app/ekranlar/kasa/gunsonu/kasa_gun_sonu_denetleyici.h"
#include "tests/destek/bekle.h"
#include "tests/ekranlar/kasa/kasa_hata_dongusu.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;
using namespace std::chrono_literals;

namespace tst_kasa_kapanis_dongusu {

namespace {

constexpr qint64 kFirma = 1;
constexpr qint64 kKullanici = 1;
constexpr int kKapanisSayisi = 60;
const QString kYol = QStringLiteral("/kasa/day-end/kapat");

// ---- The till side ----

QCoro::Task<bool> evet(const KasaKapanisOnayi &) {
    co_return true;
}

QCoro::Task<KsBaskiSonucu> yazdirma(KasaFis) {
    co_return KsBaskiSonucu{};
}

// A cash sale, so the period has something to close; sent again under the same id until it is
// recorded (the sale endpoint has no faults here).
QCoro::Task<bool> sat(KasaIstemci *istemci) {
    const Json govde{{"islem_id", ksIslemIdUret().toStdString()},
                     {"kasa_id", 1},
                     {"items", {{{"product_id", 51}, {"quantity", 1}, {"unit", "Adet"}}}},
                     {"payments", {{{"type", "nakit"}, {"amount", 327.7}}}},
                     {"expected_total", 327.7}};
    for (int i = 0; i < 20; ++i) {
        try {
            Json g = govde;
            co_await istemci->tamamlaHam(std::move(g));
            co_return true;
        } catch (...) {
        }
        co_await QCoro::sleepFor(50ms);
    }
    co_return false;
}

QCoro::Task<int> kapanisSurucusu() {
    KasaSurucusu k;

    // An open close of the last run: the controller takes it up and asks the server at once.
    const std::optional<KasaBekleyenIslem> onceki =
        co_await k.yerel.bekleyenOku(KasaBekleyenTur::kapanis, kFirma, kKullanici);
    if (onceki)
        k.yaz(QStringLiteral("kayit ") + onceki->islemId);

    KasaGunSonuDenetleyici::Bagimliliklar b;
    b.firma = kFirma;
    b.kullanici = kKullanici;
    b.yerel = &k.yerel;
    b.istemci = &k.istemci;
    b.yazdir = &yazdirma;
    b.akisAyari = KsAkisAyari{.gecikme = 40ms, .otomatikTekrar = 1};
    KasaGunSonuSorulari sorular;
    sorular.onay = &evet;
    KasaGunSonuDenetleyici gunSonu(b, 1, QStringLiteral("Merkez Kasa"), sorular);
    KsIslemAkisi<KasaKapanisSonucu> *akis = gunSonu.akis();
    // The pending close is on disk before each first send.
    QSet<QString> yazilan;
    QObject::connect(akis, &KsIslemAkisiTemel::degisti, akis, [&] {
        if (akis->kayitli() && akis->islemId() && !yazilan.contains(*akis->islemId())) {
            yazilan.insert(*akis->islemId());
            k.yaz(QStringLiteral("kayit ") + *akis->islemId());
        }
    });
    const std::function<bool()> hazir = [&] {
        return gunSonu.ozet().has_value() && !akis->sorguluyor();
    };
    co_await bekleYoklayarak(hazir);

    if (onceki) {
        co_await sonuclandir(akis);
        k.bitti(onceki->islemId, akis->asama());
        akis->sifirla();
    }

    for (int i = 0; i < k.adet; ++i) {
        if (!co_await sat(&k.istemci))
            co_return 2;
        gunSonu.sayilanAyarla(QStringLiteral("300"));
        co_await gunSonu.kapatGonder();
        if (!akis->islemId())
            co_return 1;
        const QString id = *akis->islemId();
        co_await sonuclandir(akis);
        k.bitti(id, akis->asama());
        akis->sifirla();
    }
    co_return 0;
}

[[maybe_unused]] const bool kSurucuKaydi = testKaydet("kasa_kapanis_surucusu", &surucuAna<&kapanisSurucusu>);

} // namespace

class TstKasaKapanisDongusu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void hicbirKapanisKaybolmazVeCiftlenmez() {
        KasaHataDongusu dongu({.surucu = QStringLiteral("kasa_kapanis_surucusu"),
                               .yol = kYol,
                               .kullanici = kKullanici,
                               .adet = kKapanisSayisi,
                               .sonrakiKaydiBekle = true,
                               .ikinciCalismaMs = 60000,
                               .tutmaMs = kKasaTutmaMs});
        dongu.calistir();
        if (QTest::currentTestFailed())
            return;

        const Json kapanislar = dongu.demo().sunucu.veri().belge(QStringLiteral("kasa/kapanislar"));
        dongu.kayipVeCiftYok(kapanislar, "kapanış");
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(qsizetype(kapanislar.size()), dongu.sunucuda().size());

        // No open close is left on disk.
        KasaDosyaDepo depo(KasaDosyaDepo::varsayilanKlasor());
        KasaYerel yerel(depo);
        QVERIFY(!bekle(yerel.bekleyenOku(KasaBekleyenTur::kapanis, kFirma, kKullanici)));
    }
};

} // namespace tst_kasa_kapanis_dongusu

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_kasa_kapanis_dongusu::TstKasaKapanisDongusu)
#include "tst_kasa_kapanis_dongusu.moc"
