// The editor windows of the web store, the shipments, the cafe and the till as their screens open
// them, on the stand-in: whatever was typed is asked about before Esc or the window's own close
// drops it, "Vazgeç" in the question keeps the window and the input, and an untouched window goes
// at once.

#include "app/ekranlar/eticaret/kupon_hizli.h"
#include "app/ekranlar/geliver/geliver_yeni_gonderi_penceresi.h"
#include "app/ekranlar/kafe/kafe_istemci.h"
#include "app/ekranlar/kafe/kafe_kasa_ayar_penceresi.h"
#include "app/ekranlar/kafe/kafe_odeme_penceresi.h"
#include "app/ekranlar/kafe/kafe_urun_penceresi.h"
#include "app/ekranlar/kafe/kafe_z_penceresi.h"
#include "app/ekranlar/kasa/gunsonu/kasa_gun_sonu_penceresi.h"
#include "app/ekranlar/kasa/ks_diyaloglar.h"
#include "tests/destek/ayrilma_sorusu.h"
#include "tests/destek/demo_oturumu.h"

#include <QLineEdit>
#include <QtTest>

#include <functional>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_pencere_kapanisi {

namespace {

// Opens the window over baglam; kapandi is set once the opener has its answer.
using Acici = std::function<QCoro::Task<>(QWidget *baglam, Kapsayici &oturum, bool *kapandi)>;

QCoro::Task<> kuponAc(QWidget *baglam, Kapsayici &oturum, bool *kapandi) {
    QCoro::Task<bool> acik = kuponHizliPenceresi(baglam, oturum);
    co_await std::move(acik);
    *kapandi = true;
}

QCoro::Task<> gonderiAc(QWidget *baglam, Kapsayici &oturum, bool *kapandi) {
    QCoro::Task<bool> acik =
        glYeniGonderiPenceresi(baglam, oturum, GlYetki{.duzenle = true, .satinAl = true, .ayar = true});
    co_await std::move(acik);
    *kapandi = true;
}

QCoro::Task<> kafeKasasiAc(QWidget *baglam, Kapsayici &oturum, bool *kapandi) {
    QCoro::Task<bool> acik = kafeKasaAyarPenceresiAc(baglam, oturum);
    co_await std::move(acik);
    *kapandi = true;
}

QCoro::Task<> odemeAc(QWidget *baglam, Kapsayici &oturum, bool *kapandi) {
    QCoro::Task<KafeAdisyon> okuma = kafeIstemciProvider(oturum).adisyon(501);
    KafeAdisyon adisyon = co_await std::move(okuma);
    QCoro::Task<std::optional<KafeKapatSonucu>> acik =
        kafeOdemeAl(baglam, oturum, std::move(adisyon), KafeOdemeYontemi::nakit);
    co_await std::move(acik);
    *kapandi = true;
}

QCoro::Task<> urunAc(QWidget *baglam, Kapsayici &, bool *kapandi) {
    KafeUrun urun{.id = 7, .ad = QStringLiteral("Menemen"), .fiyat = 120, .satisFiyati = 120};
    QCoro::Task<std::optional<KafeUrunSecimi>> acik = kafeUrunSecimiAc(baglam, std::move(urun));
    co_await std::move(acik);
    *kapandi = true;
}

QCoro::Task<> zAc(QWidget *baglam, Kapsayici &oturum, bool *kapandi) {
    QCoro::Task<> acik = kafeZPenceresiAc(baglam, oturum);
    co_await std::move(acik);
    *kapandi = true;
}

QCoro::Task<> gunSonuAc(QWidget *baglam, Kapsayici &oturum, bool *kapandi) {
    QCoro::Task<> acik = ksGunSonuAc(baglam, oturum, QStringLiteral("Merkez Kasa"), 1);
    co_await std::move(acik);
    *kapandi = true;
}

QCoro::Task<> indirimAc(QWidget *baglam, Kapsayici &, bool *kapandi) {
    QCoro::Task<std::optional<double>> acik = ksIndirimSor(baglam, 200, 0);
    co_await std::move(acik);
    *kapandi = true;
}

struct Pencere {
    Acici ac;
    const char *kutu; // the box the dialog shows
    const char *alan; // the field typed into
    const char *metin;
    QList<const char *> dugmeler; // its own ways out besides Esc: the ×, "Vazgeç", "Kapat"
};

const QMap<QString, Pencere> &pencereler() {
    static const QMap<QString, Pencere> p{
        {QStringLiteral("Hızlı kupon"),
         {kuponAc, "kupon-hizli-form", "kupon-hizli-baslik", "proje", {"kapat", "vazgec"}}},
        {QStringLiteral("Yeni gönderi"), {gonderiAc, "glYeniGonderi", "alici", "proje", {"kapat"}}},
        {QStringLiteral("Kafe kasası"),
         {kafeKasasiAc,
          "kafe-kasa-ayar-penceresi",
          "kafe-kasa-ayar-yeni-ad",
          "proje",
          {"kafe-kasa-ayar-x", "kafe-kasa-ayar-kapat"}}},
        {QStringLiteral("Ödeme"),
         {odemeAc,
          "kafe-odeme-penceresi",
          "kafe-odeme-tutar-0",
          "12",
          {"kafe-islem-kapat", "kafe-odeme-vazgec"}}},
        {QStringLiteral("Ürün seçimi"),
         {urunAc, "kafe-urun-cercevesi", "kafe-urun-not", "proje", {"kafe-urun-secim-kapat"}}},
        {QStringLiteral("X / Z"),
         {zAc, "kafe-z-penceresi", "kafe-z-not", "proje", {"kafe-z-x", "kafe-z-alt-kapat"}}},
        {QStringLiteral("Gün sonu"),
         {gunSonuAc, "kasa-gunsonu-penceresi", "kasa-gunsonu-not", "proje", {"ks-pencere-kapat"}}},
        {QStringLiteral("Sepet indirimi"),
         {indirimAc, "ks-indirim-kutusu", "kasa-indirim-girdi", "12", {"vazgec"}}},
    };
    return p;
}

// The line edit of a field: the field itself, or the one inside the kit's or the cafe kit's.
QLineEdit *satir(QWidget *alan) {
    if (auto *s = qobject_cast<QLineEdit *>(alan))
        return s;
    return alan ? alan->findChild<QLineEdit *>() : nullptr;
}

QWidget *gorunen(QWidget *kok, const QString &ad) {
    for (QWidget *w : kok->findChildren<QWidget *>(ad))
        if (w->isVisible())
            return w;
    return nullptr;
}

} // namespace

class TstPencereKapanisi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void kapanis_data() {
        QTest::addColumn<QString>("pencere");
        QTest::addColumn<bool>("yazili");
        QTest::addColumn<QString>("yol");
        for (auto it = pencereler().cbegin(); it != pencereler().cend(); ++it) {
            QStringList yollar{QStringLiteral("esc")};
            for (const char *d : it->dugmeler)
                yollar << QString::fromLatin1(d);
            for (const QString &yol : std::as_const(yollar))
                for (const bool yazili : {true, false})
                    QTest::addRow("%s, %s, %s", qPrintable(it.key()), yazili ? "yazılı" : "boş",
                                  qPrintable(yol))
                        << it.key() << yazili << yol;
        }
    }
    // Typed input asks before Esc or the window's own close drops it, keeps the window and the
    // input on "Vazgeç" and goes once the user agrees; untouched, the window closes without a
    // question.
    void kapanis() {
        QFETCH(QString, pencere);
        QFETCH(bool, yazili);
        QFETCH(QString, yol);
        const Pencere &tanim = pencereler()[pencere];
        DemoOturumu o;
        QVERIFY(o.kur());
        QWidget ekran;
        ekran.resize(1400, 860);
        ekran.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ekran));
        bool kapandi = false;
        QCoro::Task<> acik = tanim.ac(&ekran, *o.oturum, &kapandi);
        QWidget *kutu = nullptr;
        QTRY_VERIFY((kutu = gorunen(&ekran, QString::fromLatin1(tanim.kutu))) != nullptr);
        // The field shows once the window has read what it needs from the stand-in.
        QWidget *alan = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((alan = gorunen(kutu, QString::fromLatin1(tanim.alan))) != nullptr, 8000);
        QLineEdit *girdi = satir(alan);
        QVERIFY(girdi);
        const QString hata =
            pencereKapanisiniDene(&ekran, kutu, girdi, yazili ? QString::fromLatin1(tanim.metin) : QString(),
                                  yol, [&] { return kapandi; });
        QVERIFY2(hata.isEmpty(), qPrintable(hata));
    }
};

} // namespace tst_pencere_kapanisi

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_pencere_kapanisi::TstPencereKapanisi)
#include "tst_pencere_kapanisi.moc"
