// A few hundred sales from a till process against the stand-in, with random faults on the sale
// endpoint and one SIGKILL of the till between the pending record and the reply. The till side is
// this program again under the entry "kasa_satis_surucusu": the sale screen's controller without
// a window, which fills the basket, takes payment through its checkout (F10 and a payment window
// that pays in cash), keeps the open sale in the session file and takes it up again after the
// kill. At the end every sale the till started
// is on the server exactly once or was refused for certain, and no open sale is left on disk.
#include "app/ekranlar/kasa/kasa_ayar_notifier.h"
#include "app/ekranlar/kasa/kasa_satis_denetleyici.h"
#include "app/ekranlar/kasa/kasa_satis_istegi.h"
#include "tests/destek/bekle.h"
#include "tests/ekranlar/kasa/kasa_hata_dongusu.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;
using namespace std::chrono_literals;

namespace tst_kasa_hata_dongusu {

namespace {

constexpr qint64 kFirma = 1;
constexpr qint64 kKasiyer = 1;
constexpr int kSatisSayisi = 240;

// ---- The till side ----

// The payment window of the driver: the cashier pays the total in cash, and the window closes
// once the sale is recorded, refused or unclear.
struct SurucuPenceresi {
    int acilis = 0;
    KsAkisAsamasi asama = KsAkisAsamasi::bos;
};

QCoro::Task<std::optional<QString>> tamOde(KasaSatisDenetleyici *d, SurucuPenceresi *p, double toplam) {
    ++p->acilis;
    const QList<KasaOdeme> odemeler{KasaOdeme{.tip = KsOdemeTipi::nakit, .tutar = toplam, .alinan = toplam}};
    co_await d->gonder(odemeler, toplam);
    p->asama = d->akis()->asama();
    co_return std::nullopt;
}

QCoro::Task<int> satisSurucusu() {
    KasaSurucusu k;
    KasaAyarNotifier ayar(k.yerel);

    // An open sale of the last run: the controller takes it up and asks the server at once.
    const KasaOturumVerisi onceki = co_await k.yerel.oturumOku(kFirma, kKasiyer);
    if (onceki.belirsizSatis)
        k.yaz(QStringLiteral("kayit ") + onceki.belirsizSatis->islemId);

    KasaSatisDenetleyici::Bagimliliklar b;
    b.firma = kFirma;
    b.kullanici = kKasiyer;
    b.yerel = &k.yerel;
    b.istemci = &k.istemci;
    b.ayar = &ayar;
    b.akisAyari = KsAkisAyari{.gecikme = 40ms, .otomatikTekrar = 1};
    KasaSatisDenetleyici satis(b, {});
    KasaSatisDenetleyici *d = &satis;
    SurucuPenceresi pencere;
    SurucuPenceresi *p = &pencere;
    satis.sorular().odemePenceresi = [d, p](double toplam) {
        return tamOde(d, p, toplam);
    };
    // The pending sale is in the session file before each send.
    QObject::connect(&satis, &KasaSatisDenetleyici::oturumYazildi, &satis, [&] {
        if (satis.belirsizSatis())
            k.yaz(QStringLiteral("kayit ") + satis.belirsizSatis()->islemId);
    });
    satis.baslat();
    KsIslemAkisi<KasaSatisSonucu> *akis = satis.akis();
    const std::function<bool()> hazir = [&] {
        return satis.oturumYuklendi() && satis.onbellek()->adet() > 0 && !akis->sorguluyor();
    };
    co_await bekleYoklayarak(hazir);

    if (onceki.belirsizSatis) {
        co_await sonuclandir(akis);
        k.bitti(onceki.belirsizSatis->islemId, akis->asama());
        akis->sifirla();
    }

    QList<KasaUrun> urunler;
    for (const KasaUrun &u : satis.onbellek()->tumu())
        if (u.satisaAcik && u.fiyatTanimli && !u.tartili && u.stok >= 20)
            urunler.append(u);

    for (int i = 0; i < k.adet; ++i) {
        satis.sepetDegisti(KasaSepet{});
        const KasaUrun urun = urunler.at(QRandomGenerator::global()->bounded(int(urunler.size())));
        co_await satis.urunEkle(urun);
        // Through the checkout: F10, the payment window, the send.
        const int acilis = pencere.acilis;
        co_await satis.odemeAl();
        if (pencere.acilis != acilis + 1 || !akis->islemId())
            co_return 1;
        const QString id = *akis->islemId();
        KsAkisAsamasi asama = pencere.asama;
        if (akis->asama() == KsAkisAsamasi::belirsiz) {
            co_await sonuclandir(akis);
            asama = akis->asama();
        }
        k.bitti(id, asama);
        akis->sifirla();
    }
    co_return 0;
}

[[maybe_unused]] const bool kSurucuKaydi = testKaydet("kasa_satis_surucusu", &surucuAna<&satisSurucusu>);

} // namespace

class TstKasaHataDongusu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void hicbirSatisKaybolmazVeCiftlenmez() {
        KasaHataDongusu dongu({.surucu = QStringLiteral("kasa_satis_surucusu"),
                               .yol = QStringLiteral("/kasa/complete"),
                               .kullanici = kKasiyer,
                               .adet = kSatisSayisi,
                               .sonrakiKaydiBekle = true,
                               .ikinciCalismaMs = 45000,
                               .tutmaMs = kKasaTutmaMs});
        dongu.calistir();
        if (QTest::currentTestFailed())
            return;

        Json satislar;
        QVERIFY(dongu.demoListesi(QStringLiteral("/_demo/kasa/satislar"), "satislar", &satislar));
        dongu.kayipVeCiftYok(satislar, "satış");
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(qsizetype(satislar.size()), dongu.sunucuda().size());

        // No open sale is left in the session file.
        KasaDosyaDepo depo(KasaDosyaDepo::varsayilanKlasor());
        KasaYerel yerel(depo);
        QVERIFY(!bekle(yerel.oturumOku(kFirma, kKasiyer)).belirsizSatis);
    }
};

} // namespace tst_kasa_hata_dongusu

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_kasa_hata_dongusu::TstKasaHataDongusu)
#include "tst_kasa_hata_dongusu.moc"
