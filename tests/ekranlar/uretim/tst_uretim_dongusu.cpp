// Production records from a window's writer in a process of its own against the stand-in, with
// random faults on "/uretim/emir-uretim-kaydi" and one SIGKILL between the pending record and the
// reply. The process is this program again under the entry "uretim_kaydi_surucusu"; an open
// outcome is met as a user would, with the same record again under its id, and after the kill the
// next window's writer takes the pending record up. At the end every record the driver started is
// on the stand-in at most once, once unless refused for certain, and no pending record is left.
// TARVIX_URETIM_ADET sets how many records.
#include "app/ekranlar/ortak/bekleyen_yazmalar.h"
#include "app/ekranlar/uretim/uretim_istemci.h"
#include "app/ekranlar/uretim/uretim_yazici.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_state.h"
#include "tests/destek/hata_dongusu.h"

#include <QtTest>

#include <qcoro/qcorotimer.h>

using namespace tarvix;
using namespace tarvix::test;
using namespace std::chrono_literals;

namespace tst_uretim_dongusu {

namespace {

constexpr qint64 kKullanici = 161; // the production manager

int kayitSayisi() {
    const int n = qEnvironmentVariableIntValue("TARVIX_URETIM_ADET");
    return n > 0 ? n : 40;
}

QString anahtar(qint64 emir) {
    return QStringLiteral("emir:%1:kayit").arg(emir);
}

std::unique_ptr<UrYazici> yaziciAc(SurucuOrtami &k, Kapsayici &oturum, qint64 emir) {
    auto y = std::make_unique<UrYazici>(
        oturum, UrYazici::Ayar{.anahtar = anahtar(emir), .yol = QStringLiteral("emir-uretim-kaydi")});
    const UrYazici::Akis *akis = &y->akis();
    // The first send of a record leaves after its pending record is on disk.
    QObject::connect(akis, &YazmaAkisiTemeli::degisti, akis, [&k, akis] {
        if (akis->asama() == YazmaAsamasi::gonderiliyor && akis->gonderimSayisi() == 1 && akis->kayitli() &&
            akis->islemId())
            k.yaz(QStringLiteral("kayit ") + *akis->islemId());
    });
    return y;
}

QCoro::Task<UrYazici::Sonuc> sonuclandir(UrYazici *y, UrYazici::Sonuc s) {
    while (s == UrYazici::Sonuc::belirsiz) {
        co_await QCoro::sleepFor(20ms);
        s = co_await y->yenidenGonder();
    }
    co_return s;
}

YazmaAsamasi asama(UrYazici::Sonuc s) {
    return s == UrYazici::Sonuc::kaydedildi ? YazmaAsamasi::basarili : YazmaAsamasi::hata;
}

QCoro::Task<int> uretimKaydiSurucusu() {
    SurucuOrtami k;
    AuthNotifier &n = k.auth.notifier();
    const std::function<bool()> girildi = [&n] {
        return n.state().status == AuthStatus::authenticated;
    };
    co_await bekleYoklayarak(girildi);
    Kapsayici oturum(k.auth.kapsayici, nullptr);
    // The order the records go to, the same on every run: the lowest id on the first page (a
    // record moves its order to the top of the list, never off the page).
    const UrSorgu sorgu{.durum = QStringLiteral("in_progress")};
    const UrEmirListesi liste = co_await urIstemciProvider(oturum).emirler(sorgu);
    if (liste.satirlar.isEmpty())
        co_return 2;
    qint64 emir = liste.satirlar.first().id;
    for (const UrEmir &e : liste.satirlar)
        emir = std::min(emir, e.id);
    {
        // The record the last run left open: the next window takes it up and sends it again.
        std::unique_ptr<UrYazici> y = yaziciAc(k, oturum, emir);
        if (y->oncekiOturumdan()) {
            const QString id = *y->akis().islemId();
            const UrYazici::Sonuc s = co_await sonuclandir(y.get(), co_await y->yenidenGonder());
            k.bitti(id, asama(s));
        }
    }
    for (int i = 0; i < k.adet; ++i) {
        std::unique_ptr<UrYazici> y = yaziciAc(k, oturum, emir);
        Json govde =
            UrIstemci::uretimKaydiGovdesi(emir, 1 + i % 3, i % 2, QStringLiteral("döngü %1").arg(i + 1));
        const UrYazici::Sonuc ilk = co_await y->gonder(std::move(govde));
        if (!y->akis().islemId())
            co_return 1;
        const QString id = *y->akis().islemId();
        const UrYazici::Sonuc s = co_await sonuclandir(y.get(), ilk);
        k.bitti(id, asama(s));
    }
    co_return 0;
}

[[maybe_unused]] const bool kSurucuKaydi =
    testKaydet("uretim_kaydi_surucusu", &surucuAna<&uretimKaydiSurucusu>);

} // namespace

class TstUretimDongusu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void hicbirKayitKaybolmazVeCiftlenmez() {
        const int adet = kayitSayisi();
        HataDongusu dongu({.surucu = QStringLiteral("uretim_kaydi_surucusu"),
                           .yol = QStringLiteral("/uretim/emir-uretim-kaydi"),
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
        Json kayitlar;
        QVERIFY(dongu.demoListesi(QStringLiteral("/_demo/uretim/kayitlar"), "kayitlar", &kayitlar));
        dongu.kayipVeCiftYok(kayitlar, "üretim kaydı");
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!dongu.yarimKalan().isEmpty());
        QVERIFY(dongu.gunluk().tamam.contains(dongu.yarimKalan()) ||
                dongu.gunluk().hata.contains(dongu.yarimKalan()));
        for (const auto &[a, kayit] : BekleyenYazmalar(QStringLiteral("uretim"), 1, kKullanici).hepsi())
            QVERIFY2(!a.startsWith(QStringLiteral("emir:")), qPrintable(a));
    }
};

} // namespace tst_uretim_dongusu

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_uretim_dongusu::TstUretimDongusu)
#include "tst_uretim_dongusu.moc"
