// Cafe closes in cash, by card and split, from a point-of-sale process against the stand-in,
// with random faults on the close (before the write, write then drop, write then a 5xx, write
// then a cut reply, delay) and one SIGKILL of the process between the pending record and the
// reply. The point-of-sale side is this program again under the entry "kafe_odeme_surucusu": a
// signed-in session whose payment flow keeps the pending payment on disk and takes it back after
// the kill. At the end every ticket is closed on the stand-in exactly once, the stored payments
// are the ones sent, and no pending payment is left on disk. TARVIX_KAFE_ODEME_ADET sets how many
// closes (app/ekranlar/kafe/bench/kafe_odeme_dongusu.sh runs 500).
#include "app/core/uygulama_veri_klasoru.h"
#include "app/ekranlar/kafe/kafe_adisyon.h"
#include "app/ekranlar/kafe/kafe_istemci.h"
#include "app/ekranlar/kafe/kafe_odeme_kaydi.h"
#include "app/ekranlar/kafe/kafe_pos_denetleyici.h"
#include "app/ekranlar/kafe/kafe_yazma_akisi.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_state.h"
#include "tests/destek/bekle.h"
#include "tests/destek/hata_dongusu.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;
using namespace std::chrono_literals;

namespace tst_kafe_odeme_hata_dongusu {

namespace {

constexpr qint64 kKasiyer = 22;
constexpr qint64 kMasa = 1;

int kapanisSayisi() {
    const int n = qEnvironmentVariableIntValue("TARVIX_KAFE_ODEME_ADET");
    return n > 0 ? n : 40;
}

QCoro::Task<> kisaBekleme(std::chrono::milliseconds) {
    co_await QCoro::sleepFor(20ms);
}

QCoro::Task<KafeAdisyon> adisyonAc(KafeIstemci *istemci) {
    KafeKalemGirdisi k;
    // Products 1 to 8 are on sale in the demo menu (Ayran, 7, is counted stock).
    k.menuUrunId = 1 + QRandomGenerator::global()->bounded(8);
    k.adet = 1 + QRandomGenerator::global()->bounded(3);
    const std::function<QCoro::Task<KafeAdisyon>(QString)> yaz = [istemci, k](QString id) {
        return istemci->masaKalem(kMasa, std::move(id), k);
    };
    co_return co_await kafeYaz<KafeAdisyon>(yaz, std::nullopt, 20ms);
}

// Cash with change, card, card and cash, or three ways.
QList<KafeOdeme> odemeler(double tutar) {
    const auto odeme = [](KafeOdemeYontemi y, double t, std::optional<double> alinan = {}) {
        KafeOdeme o;
        o.yontem = y;
        o.tutar = t;
        o.alinan = alinan;
        return o;
    };
    const double yarim = ksYuvarla(tutar / 2);
    switch (QRandomGenerator::global()->bounded(4)) {
    case 0:
        return {odeme(KafeOdemeYontemi::nakit, tutar, std::ceil(tutar / 50 + 0.01) * 50)};
    case 1:
        return {odeme(KafeOdemeYontemi::kart, tutar)};
    case 2:
        return {odeme(KafeOdemeYontemi::kart, yarim),
                odeme(KafeOdemeYontemi::nakit, ksYuvarla(tutar - yarim))};
    default:
        break;
    }
    const double ucte = ksYuvarla(tutar / 3);
    return {odeme(KafeOdemeYontemi::kart, ucte), odeme(KafeOdemeYontemi::yemekKarti, ucte),
            odeme(KafeOdemeYontemi::nakit, ksYuvarla(tutar - 2 * ucte))};
}

QCoro::Task<> sonuclandir(KafeOdemeAkisi *akis) {
    while (akis->asama() == KafeAkisAsamasi::belirsiz) {
        co_await QCoro::sleepFor(20ms);
        co_await akis->tekrarDene();
    }
}

// ---- The point-of-sale side ----

QCoro::Task<int> odemeSurucusu() {
    SurucuOrtami k;
    AuthNotifier &n = k.auth.notifier();
    const std::function<bool()> girildi = [&n] {
        return n.state().status == AuthStatus::authenticated;
    };
    co_await bekleYoklayarak(girildi);
    Kapsayici oturum(k.auth.kapsayici, nullptr);
    // The payment flow of the session: a pending payment of the last run comes back uncertain.
    KafeOdemeAkisiKaynagi &kaynak = oturum.al<KafeOdemeAkisiKaynagi>();
    KafeOdemeAkisi *akis = &kaynak.akis();
    akis->beklemeAyarla(kisaBekleme);
    KafeIstemci *istemci = &kafeIstemciProvider(oturum);
    // The first send of a write leaves after its pending record is on disk.
    QObject::connect(akis, &YazmaAkisiTemeli::degisti, akis, [&k, akis] {
        if (akis->asama() == KafeAkisAsamasi::gonderiliyor && akis->gonderimSayisi() == 1 &&
            akis->kayitli() && akis->islemId())
            k.yaz(QStringLiteral("kayit ") + *akis->islemId());
    });

    if (akis->asama() == KafeAkisAsamasi::belirsiz) {
        const QString id = *akis->islemId();
        co_await sonuclandir(akis);
        k.bitti(id, akis->asama());
        akis->sifirla();
    }

    for (int i = 0; i < k.adet; ++i) {
        KafeAdisyon a;
        try {
            a = co_await adisyonAc(istemci);
        } catch (...) {
            qWarning("%s", qPrintable(QStringLiteral("adisyon açılamadı: ") +
                                      kfHataMetni(std::current_exception())));
            co_return 2;
        }
        const double kalan = a.kalan();
        const QList<KafeOdeme> liste = odemeler(kalan);
        const Json govde = kfKapatGovdesi(liste, kalan);
        const qint64 adisyonId = a.id;
        kaynak.kayitHazirla(adisyonId, govde);
        KafeOdemeAkisi::Eylem eylem = [istemci, adisyonId, govde](QString id) {
            return istemci->kapatHam(adisyonId, govde, std::move(id));
        };
        QVariant etiket(adisyonId);
        co_await akis->baslat(std::move(eylem), std::move(etiket));
        if (!akis->islemId())
            co_return 1;
        const QString id = *akis->islemId();
        k.yaz(QStringLiteral("baslik ") + id + QLatin1Char(' ') +
              QString::fromStdString(govde["odemeler"].dump()));
        co_await sonuclandir(akis);
        k.bitti(id, akis->asama());
        akis->sifirla();
    }
    co_return 0;
}

[[maybe_unused]] const bool kSurucuKaydi = testKaydet("kafe_odeme_surucusu", &surucuAna<&odemeSurucusu>);

} // namespace

class TstKafeOdemeHataDongusu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void hicbirOdemeKaybolmazVeCiftlenmez() {
        const int adet = kapanisSayisi();
        QElapsedTimer sure;
        sure.start();
        HataDongusu dongu({.surucu = QStringLiteral("kafe_odeme_surucusu"),
                           .yol = QStringLiteral("/kapat"),
                           .anahtarOneki = QStringLiteral("/kafe/adisyon"),
                           .kullanici = kKasiyer,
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

        Json kapanislar;
        QVERIFY(dongu.demoListesi(QStringLiteral("/_demo/kafe/kapanislar"), "kapanislar", &kapanislar));
        // The seed's closes carry no request id; the loop's are keyed by theirs.
        Json kayitlar = Json::array();
        QMap<qint64, int> adisyonlar;
        QMap<QString, QString> odenen;
        for (const Json &c : kapanislar) {
            if (!c.contains("istek_id"))
                continue;
            const QString id = QString::fromStdString(c["istek_id"].get<std::string>());
            kayitlar.push_back(Json{{"islem_id", id.toStdString()}});
            ++adisyonlar[c["adisyon_id"].get<qint64>()];
            odenen.insert(id, QString::fromStdString(c["odemeler"].dump()));
        }
        dongu.kayipVeCiftYok(kayitlar, "kapanış");
        if (QTest::currentTestFailed())
            return;
        // Each ticket once, with the payments as they were sent.
        for (auto it = adisyonlar.cbegin(); it != adisyonlar.cend(); ++it)
            QCOMPARE(it.value(), 1);
        int karsilastirilan = 0;
        for (auto it = dongu.gunluk().basliklar.cbegin(); it != dongu.gunluk().basliklar.cend(); ++it)
            if (odenen.contains(it.key())) {
                QCOMPARE(odenen.value(it.key()), it.value());
                ++karsilastirilan;
            }
        // All but the close the kill cut short logged what they sent.
        QVERIFY(karsilastirilan >= int(odenen.size()) - 1);
        QVERIFY(!kafeOdemeKaydiOku(kafeOdemeKaydiYolu(uygulamaVeriKlasoru(), 1, kKasiyer)));
        qInfo("%d kapanış %lld ms içinde sonuçlandı (%d istek)", adet, qlonglong(sure.elapsed()),
              dongu.istek());
    }
};

} // namespace tst_kafe_odeme_hata_dongusu

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_kafe_odeme_hata_dongusu::TstKafeOdemeHataDongusu)
#include "tst_kafe_odeme_hata_dongusu.moc"
