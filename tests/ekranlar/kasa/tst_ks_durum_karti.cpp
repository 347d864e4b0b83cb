/*
 * Checks the card the till shows when a load fails: ksHataKarti turns a KsHata into a titled,
 * coloured card with the buttons that suit the failure. A data row names a kind of failure,
 * hataKur builds the error for it, and the card's texts, colour and button labels are compared
 * before its buttons are clicked. An https handler, set before a test and removed after it,
 * collects the opened addresses in acilanlar, so the web button can be checked without a browser.
 */
#include "app/core/siteyi_ac.h"
#include "app/ekranlar/kasa/cekirdek/ks_hata.h"
#include "app/ekranlar/kasa/ks_durum_karti.h"
#include "app/kit/dpx_dugme.h"

#include <QDesktopServices>
#include <QLabel>
#include <QtTest>

#include <memory>

using namespace tarvix;

namespace tst_ks_durum_karti {

namespace {

enum class Tur { ucYok, yetkisiz, zamanAsimi, sunucu };

KsHata hataKur(Tur tur) {
    switch (tur) {
    case Tur::ucYok:
        return KsHata(KsHata::kUcYok, 404, ApiErrorKind::notFound, Json::object(), {}, false, true);
    case Tur::yetkisiz:
        return KsHata(QStringLiteral("Bu işlem için kasa yetkiniz yok."), 403, ApiErrorKind::forbidden);
    case Tur::zamanAsimi:
        return KsHata(QStringLiteral("Sunucu zamanında yanıt vermedi."), std::nullopt, ApiErrorKind::timeout);
    case Tur::sunucu:
        return KsHata(QStringLiteral("Sunucu hatası."), 500, ApiErrorKind::server);
    }
    return KsHata(QString(), std::nullopt, ApiErrorKind::unknown);
}

DpxDugme *dugme(QWidget *kart, const QString &etiket) {
    for (DpxDugme *d : kart->findChildren<DpxDugme *>())
        if (d->etiket() == etiket)
            return d;
    return nullptr;
}

} // namespace

} // namespace tst_ks_durum_karti

// The macro specialises a Qt template and has to stand at global scope, which is why the namespace
// is closed above and reopened below.
Q_DECLARE_METATYPE(tst_ks_durum_karti::Tur)

namespace tst_ks_durum_karti {

class TstKsDurumKarti : public QObject {
    Q_OBJECT
public:
    QList<QUrl> acilanlar;

public Q_SLOTS:
    // Has to be a slot: QDesktopServices calls it by the name given in init.
    void ac(const QUrl &adres) { acilanlar << adres; }

private Q_SLOTS:
    // Runs before each data row, so an address opened by one row isn't counted in the next.
    void init() {
        acilanlar.clear();
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "ac");
    }
    // The handler points at this object and mustn't stay registered after it is gone.
    void cleanup() { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }

    void hatadan_data() {
        QTest::addColumn<Tur>("tur");
        QTest::addColumn<bool>("yenileVar");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("metin");
        // An opaque ARGB value such as 0xFFD97706 is above the range of int, and QTest wants the
        // row's type to match the column's exactly, hence the uint casts below.
        QTest::addColumn<uint>("renk");
        QTest::addColumn<QStringList>("eylemler");
        const QString ucYokMetni = QStringLiteral("Zelpa Market masaüstü uçları sunucuda henüz etkin değil.\n"
                                                  "Yayın tamamlanınca bu ekran kendiliğinden çalışır.");
        QTest::newRow("uç yok, yenilemeli")
            << Tur::ucYok << true << "Sunucuda henüz etkin değil" << ucYokMetni << uint(0xFFD97706)
            << QStringList{"Tekrar dene", "Web panelinde aç"};
        QTest::newRow("uç yok, yenilemesiz")
            << Tur::ucYok << false << "Sunucuda henüz etkin değil" << ucYokMetni << uint(0xFFD97706)
            << QStringList{"Web panelinde aç"};
        // A retry function is passed in here, and the card must still offer no button.
        QTest::newRow("403 yenileme verilse de")
            << Tur::yetkisiz << true << "Yetkiniz yok"
            << "Bu işlem için kasa yetkiniz yok." << uint(0xFFDC2626) << QStringList{};
        QTest::newRow("zaman aşımı") << Tur::zamanAsimi << true << "Yüklenemedi"
                                     << "Sunucu zamanında yanıt vermedi." << uint(0xFFDC2626)
                                     << QStringList{"Tekrar dene"};
        QTest::newRow("500 yenilemesiz") << Tur::sunucu << false << "Yüklenemedi"
                                         << "Sunucu hatası." << uint(0xFFDC2626) << QStringList{};
    }

    void hatadan() {
        QFETCH(Tur, tur);
        QFETCH(bool, yenileVar);
        QFETCH(QString, baslik);
        QFETCH(QString, metin);
        QFETCH(uint, renk);
        QFETCH(QStringList, eylemler);
        int yenilendi = 0;
        // Stays empty when the row has no retry; the card must then leave out "Tekrar dene".
        std::function<void()> yenile;
        if (yenileVar)
            yenile = [&yenilendi] {
                ++yenilendi;
            };
        std::unique_ptr<DpxDurumKarti> kart(
            ksHataKarti(hataKur(tur), yenile, QStringLiteral("/kasa-satis/day-end")));
        QCOMPARE(kart->baslik(), baslik);
        QCOMPARE(kart->metin(), metin);
        QCOMPARE(kart->ton(), QRgb(renk));
        QCOMPARE(kart->eylemEtiketleri(), eylemler);
        // Reads the label itself, since metin() could be right while the card shows something
        // else.
        QCOMPARE(kart->findChild<QLabel *>(QStringLiteral("dpx-durum-metni"))->text(), metin);
        // Which buttons exist was settled by eylemEtiketleri above, so a missing one is just
        // skipped.
        if (DpxDugme *d = dugme(kart.get(), QStringLiteral("Tekrar dene"))) {
            QTest::mouseClick(d, Qt::LeftButton);
            QCOMPARE(yenilendi, 1);
        }
        if (DpxDugme *d = dugme(kart.get(), QStringLiteral("Web panelinde aç"))) {
            QTest::mouseClick(d, Qt::LeftButton);
            QCOMPARE(acilanlar.size(), 1);
            QCOMPARE(acilanlar.first(), *siteAdresi(QStringLiteral("/kasa-satis/day-end")));
        }
    }

    // With the path left out, the web button must lead to the sales history page.
    void varsayilanWebYolu() {
        std::unique_ptr<DpxDurumKarti> kart(ksHataKarti(hataKur(Tur::ucYok)));
        QTest::mouseClick(dugme(kart.get(), QStringLiteral("Web panelinde aç")), Qt::LeftButton);
        QCOMPARE(acilanlar, QList<QUrl>{*siteAdresi(QStringLiteral("/kasa-satis/history"))});
    }
};

} // namespace tst_ks_durum_karti

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_ks_durum_karti::TstKsDurumKarti)
#include "tst_ks_durum_karti.moc"
