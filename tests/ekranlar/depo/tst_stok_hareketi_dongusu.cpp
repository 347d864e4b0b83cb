// Stock movements from the movement dialog's controller in a process of its own against the
// stand-in, with random faults on "/depo/hareket" (refused before writing, written then dropped,
// written then a 5xx, written then a cut reply, delay) and one SIGKILL between the pending record
// and the reply. The process is this program again under the entry "stok_hareketi_surucusu";
// after the kill it opens the dialog again, which takes the pending movement up and settles it.
// Each open outcome is met by what a user might do: the same again, an edited text, or leaving it
// to the next dialog. At the end every movement the driver started is on the stand-in at most
// once, once unless refused for certain, and no pending movement is left.
// TARVIX_STOK_HAREKETI_ADET sets how many movements.
#include "app/ekranlar/depo/depo_yazma_akisi.h"
#include "app/ekranlar/depo/stok_hareketi_denetleyici.h"
#include "app/ekranlar/ortak/bekleyen_yazmalar.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_state.h"
#include "tests/destek/bekle.h"
#include "tests/destek/hata_dongusu.h"

#include <QRandomGenerator>
#include <QtTest>

#include <qcoro/qcorotimer.h>

using namespace tarvix;
using namespace tarvix::test;
using namespace std::chrono_literals;

namespace tst_stok_hareketi_dongusu {

namespace {

constexpr qint64 kKullanici = 1;

int hareketSayisi() {
    const int n = qEnvironmentVariableIntValue("TARVIX_STOK_HAREKETI_ADET");
    return n > 0 ? n : 40;
}

QCoro::Task<bool> evet() {
    co_return true;
}

QCoro::Task<> kisaBekleme(std::chrono::milliseconds) {
    co_await QCoro::sleepFor(20ms);
}

struct Surucu {
    SurucuOrtami &k;
    Kapsayici &oturum;
    int kapanma = 0;
    QStringList bildirimler;
    QStringList hatalar;

    std::unique_ptr<StokHareketiDenetleyici> ac() {
        StokHareketiDenetleyici::Sorular s;
        s.hata = [this](const QString &b, const QString &, StokHareketiDenetleyici::Odak) {
            hatalar << b;
        };
        s.bildirim = [this](const QString &m, const QString &) {
            bildirimler << m;
        };
        s.kaydedildi = [this] {
            ++kapanma;
        };
        s.onay = [](QString, QString) {
            return evet();
        };
        auto d = std::make_unique<StokHareketiDenetleyici>(oturum, std::nullopt, std::move(s));
        StokHareketiDenetleyici::Akis *akis = &d->akis();
        akis->beklemeAyarla(kisaBekleme);
        // The first send of a write leaves after its pending record is on disk.
        QObject::connect(akis, &YazmaAkisiTemeli::degisti, akis, [this, akis] {
            if (akis->asama() == YazmaAsamasi::gonderiliyor && akis->gonderimSayisi() == 1 &&
                akis->kayitli() && akis->islemId())
                k.yaz(QStringLiteral("kayit ") + *akis->islemId());
        });
        return d;
    }
};

QCoro::Task<> hazir(StokHareketiDenetleyici *d) {
    const std::function<bool()> kosul = [d] {
        return !d->depolar().isEmpty() && !d->mesgul();
    };
    co_await bekleYoklayarak(kosul);
}

QCoro::Task<> mesgulBitti(StokHareketiDenetleyici *d) {
    const std::function<bool()> kosul = [d] {
        return !d->mesgul();
    };
    co_await bekleYoklayarak(kosul);
}

// Meets an open outcome as a user might until it is settled; a write the read-back found
// missing and an edit dropped ends as not recorded.
QCoro::Task<> sonuclandir(Surucu &s, StokHareketiDenetleyici *d, int sira) {
    int duzeltme = 0;
    while (d->belirsiz()) {
        co_await QCoro::sleepFor(20ms);
        const QString id = d->islemId();
        if (QRandomGenerator::global()->bounded(3) == 0) {
            StokHareketiDenetleyici::Metinler m = d->metinler();
            m.aciklama = QStringLiteral("döngü %1 düzeltme %2").arg(sira).arg(++duzeltme);
            d->metinleriAyarla(m);
            co_await d->kaydet();
        } else {
            co_await d->yenidenGonder();
        }
        if (d->islemId() != id)
            s.k.yaz(QStringLiteral("hata ") + id);
    }
}

QCoro::Task<int> hareketSurucusu() {
    SurucuOrtami k;
    AuthNotifier &n = k.auth.notifier();
    const std::function<bool()> girildi = [&n] {
        return n.state().status == AuthStatus::authenticated;
    };
    co_await bekleYoklayarak(girildi);
    Kapsayici oturum(k.auth.kapsayici, nullptr);
    Surucu s{.k = k, .oturum = oturum, .kapanma = 0, .bildirimler = {}, .hatalar = {}};

    {
        // A movement the last run left open: the next dialog takes it up and reads it back.
        std::unique_ptr<StokHareketiDenetleyici> d = s.ac();
        if (d->oncekiOturumdan()) {
            const QString id = d->islemId();
            co_await hazir(d.get());
            co_await sonuclandir(s, d.get(), 0);
            const bool tamam =
                s.bildirimler.contains(QStringLiteral("Önceki hareket sonuçlandı")) || s.kapanma > 0;
            if (d->islemId() == id)
                k.yaz((tamam ? QStringLiteral("tamam ") : QStringLiteral("hata ")) + id);
        }
    }

    for (int i = 0; i < k.adet; ++i) {
        std::unique_ptr<StokHareketiDenetleyici> d = s.ac();
        co_await hazir(d.get());
        DepoKarti kart;
        kart.id = 101 + QRandomGenerator::global()->bounded(10);
        kart.ad = QStringLiteral("Kart %1").arg(kart.id);
        d->kartSec(kart);
        d->metinleriAyarla({.miktar = QString::number(1 + QRandomGenerator::global()->bounded(9)),
                            .aciklama = QStringLiteral("döngü %1").arg(i + 1)});
        const int kapanma = s.kapanma;
        co_await d->kaydet();
        co_await mesgulBitti(d.get());
        if (d->islemId().isEmpty())
            co_return 1;
        co_await sonuclandir(s, d.get(), i + 1);
        k.yaz((s.kapanma > kapanma ? QStringLiteral("tamam ") : QStringLiteral("hata ")) + d->islemId());
    }
    co_return 0;
}

[[maybe_unused]] const bool kSurucuKaydi = testKaydet("stok_hareketi_surucusu", &surucuAna<&hareketSurucusu>);

} // namespace

class TstStokHareketiDongusu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void hicbirHareketKaybolmazVeCiftlenmez() {
        const int adet = hareketSayisi();
        HataDongusu dongu({.surucu = QStringLiteral("stok_hareketi_surucusu"),
                           .yol = QStringLiteral("/depo/hareket"),
                           .kullanici = kKullanici,
                           .adet = adet,
                           .sonrakiKaydiBekle = true,
                           .ikinciCalismaMs = std::max(60000, adet * 400),
                           .kendiligindenTekrar = false});
        dongu.calistir();
        if (QTest::currentTestFailed()) {
            for (const QString &i :
                 dongu.demo().istekler.mid(std::max<qsizetype>(0, dongu.demo().istekler.size() - 8)))
                qWarning("%s", qPrintable(i));
            return;
        }
        Json hareketler;
        QVERIFY(dongu.demoListesi(QStringLiteral("/_demo/depo/hareketler"), "hareketler", &hareketler));
        dongu.kayipVeCiftYok(hareketler, "hareket");
        if (QTest::currentTestFailed())
            return;
        // The kill's movement was taken up by the second run and settled there.
        QVERIFY(!dongu.yarimKalan().isEmpty());
        QVERIFY(dongu.gunluk().tamam.contains(dongu.yarimKalan()) ||
                dongu.gunluk().hata.contains(dongu.yarimKalan()));
        QVERIFY(
            !BekleyenYazmalar(QStringLiteral("depo"), 1, kKullanici).al(StokHareketiDenetleyici::kAnahtar));
    }
};

} // namespace tst_stok_hareketi_dongusu

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_stok_hareketi_dongusu::TstStokHareketiDongusu)
#include "tst_stok_hareketi_dongusu.moc"
