// Transfers from a window's writer in a process of its own against the stand-in, with random
// faults on "/finans/virman" (refused before writing, written then dropped, written then a 5xx,
// written then a cut reply, delay) and one SIGKILL between the pending record and the reply. The
// process is this program again under the entry "virman_surucusu"; after the kill the next writer
// takes the pending transfer up and sends it again unchanged. At the end every transfer the driver
// started is on the stand-in at most once (one pair), once unless refused for certain, and no
// pending transfer is left. TARVIX_VIRMAN_ADET sets how many transfers.
#include "app/ekranlar/finans/kasa_banka/kb_yazma.h"
#include "app/ekranlar/ortak/bekleyen_yazmalar.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_state.h"
#include "tests/destek/hata_dongusu.h"

#include <QRandomGenerator>
#include <QtTest>

#include <qcoro/qcorotimer.h>

using namespace tarvix;
using namespace tarvix::test;
using namespace std::chrono_literals;

namespace tst_kb_virman_dongusu {

namespace {

constexpr qint64 kKullanici = 35; // the finance clerk

int virmanSayisi() {
    const int n = qEnvironmentVariableIntValue("TARVIX_VIRMAN_ADET");
    return n > 0 ? n : 40;
}

QCoro::Task<> kisaBekleme(std::chrono::milliseconds) {
    co_await QCoro::sleepFor(20ms);
}

std::unique_ptr<KbYazici> yaziciAc(SurucuOrtami &k, Kapsayici &oturum) {
    auto y = std::make_unique<KbYazici>(oturum, KbYazici::Tur::virman);
    KbYazmaAkisi *akis = &y->akis();
    akis->beklemeAyarla(kisaBekleme);
    // The first send of a write leaves after its pending record is on disk.
    QObject::connect(akis, &YazmaAkisiTemeli::degisti, akis, [&k, akis] {
        if (akis->asama() == YazmaAsamasi::gonderiliyor && akis->gonderimSayisi() == 1 && akis->kayitli() &&
            akis->islemId())
            k.yaz(QStringLiteral("kayit ") + *akis->islemId());
    });
    return y;
}

// An open outcome is met as a user would: the same transfer again, until it is settled.
QCoro::Task<KbYazici::Sonuc> sonuclandir(KbYazici *y, KbYazici::Sonuc s) {
    while (s == KbYazici::Sonuc::belirsiz) {
        co_await QCoro::sleepFor(20ms);
        s = co_await y->yenidenGonder();
    }
    co_return s;
}

QCoro::Task<int> virmanSurucusu() {
    SurucuOrtami k;
    AuthNotifier &n = k.auth.notifier();
    const std::function<bool()> girildi = [&n] {
        return n.state().status == AuthStatus::authenticated;
    };
    co_await bekleYoklayarak(girildi);
    Kapsayici oturum(k.auth.kapsayici, nullptr);

    {
        // The transfer the last run left open: the next window takes it up and sends it again.
        std::unique_ptr<KbYazici> y = yaziciAc(k, oturum);
        if (y->oncekiOturumdan()) {
            const QString id = *y->akis().islemId();
            const KbYazici::Sonuc s = co_await sonuclandir(y.get(), co_await y->yenidenGonder());
            k.bitti(id, s == KbYazici::Sonuc::kaydedildi ? YazmaAsamasi::basarili : YazmaAsamasi::hata);
        }
    }

    for (int i = 0; i < k.adet; ++i) {
        std::unique_ptr<KbYazici> y = yaziciAc(k, oturum);
        const qint64 kaynak = 1 + QRandomGenerator::global()->bounded(2);
        Json govde{{"kaynak_id", kaynak},
                   {"hedef_id", kaynak == 1 ? 4 : 5},
                   {"tutar", 10 + QRandomGenerator::global()->bounded(900)},
                   {"islem_tarihi", "2024-06-01"},
                   {"aciklama", QStringLiteral("döngü %1").arg(i + 1).toStdString()}};
        const KbYazici::Sonuc ilk = co_await y->kaydet(govde);
        if (!y->akis().islemId())
            co_return 1;
        const QString id = *y->akis().islemId();
        const KbYazici::Sonuc s = co_await sonuclandir(y.get(), ilk);
        k.bitti(id, s == KbYazici::Sonuc::kaydedildi ? YazmaAsamasi::basarili : YazmaAsamasi::hata);
    }
    co_return 0;
}

[[maybe_unused]] const bool kSurucuKaydi = testKaydet("virman_surucusu", &surucuAna<&virmanSurucusu>);

} // namespace

class TstKbVirmanDongusu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void hicbirVirmanKaybolmazVeCiftlenmez() {
        const int adet = virmanSayisi();
        HataDongusu dongu({.surucu = QStringLiteral("virman_surucusu"),
                           .yol = QStringLiteral("/finans/virman"),
                           .kullanici = kKullanici,
                           .adet = adet,
                           .sonrakiKaydiBekle = true,
                           .ikinciCalismaMs = std::max(60000, adet * 400)});
        dongu.calistir();
        if (QTest::currentTestFailed()) {
            for (const QString &i :
                 dongu.demo().istekler.mid(std::max<qsizetype>(0, dongu.demo().istekler.size() - 8)))
                qWarning("%s", qPrintable(i));
            return;
        }
        Json virmanlar;
        QVERIFY(dongu.demoListesi(QStringLiteral("/_demo/finans/virmanlar"), "virmanlar", &virmanlar));
        dongu.kayipVeCiftYok(virmanlar, "virman");
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!dongu.yarimKalan().isEmpty());
        QVERIFY(dongu.gunluk().tamam.contains(dongu.yarimKalan()) ||
                dongu.gunluk().hata.contains(dongu.yarimKalan()));
        QVERIFY(!BekleyenYazmalar(QStringLiteral("finans"), 1, kKullanici).al(QStringLiteral("kb:virman")));
    }
};

} // namespace tst_kb_virman_dongusu

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_kb_virman_dongusu::TstKbVirmanDongusu)
#include "tst_kb_virman_dongusu.moc"
