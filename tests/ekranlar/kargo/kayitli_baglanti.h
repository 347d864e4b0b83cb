#pragma once

// A stand-in of the automatic print service for the label screens' tests: the state the test
// sets, and every call it receives in order.

#include "app/ekranlar/kargo/oto_baski_baglantisi.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/kutu_dugmesi.h"

#include <QStringList>

#include <exception>

namespace tarvix::test {

class KayitliBaglanti : public OtoBaskiBaglantisi {
public:
    OtomatikBaskiDurumu d{};
    QStringList cagrilar;
    qint64 atlanan = 0;
    std::exception_ptr atlaHatasi{};

    OtomatikBaskiDurumu durum() const override { return d; }
    void durumKoy(OtomatikBaskiDurumu yeni) {
        d = std::move(yeni);
        Q_EMIT degisti();
    }
    void yoklaSimdi() override { cagrilar << QStringLiteral("yokla"); }
    void yaziciyiYenidenDene() override { cagrilar << QStringLiteral("yaziciyiYenidenDene"); }
    void birikmisiYazdir() override { cagrilar << QStringLiteral("yazdir"); }
    QCoro::Task<qint64> birikmisiAtla() override {
        cagrilar << QStringLiteral("atla");
        if (atlaHatasi)
            std::rethrow_exception(atlaHatasi);
        co_return atlanan;
    }
    void sonraSor() override { cagrilar << QStringLiteral("sonra"); }
};

// A backlog of n listed orders out of toplam, on a printer computer that may print.
inline OtomatikBaskiDurumu birikmisDurumu(int n, qint64 toplam, bool duzenleyebilir = true) {
    OtomatikBaskiDurumu d;
    d.etkin = true;
    d.gorebilir = true;
    d.duzenleyebilir = duzenleyebilir;
    d.buCihaz = true;
    d.otoYetki = true;
    d.yazdirabilir = true;
    d.firmaAktif = true;
    d.yazici = QStringLiteral("Etiket");
    d.sonYoklama = QDateTime(QDate(2026, 5, 10), QTime(12, 0));
    for (int i = 1; i <= n; ++i)
        d.birikmis << BekleyenSiparis{
            QStringLiteral("trendyol"),        QStringLiteral("Trendyol"),
            QStringLiteral("B%1").arg(i),      QStringLiteral("2026-05-08 10:00:00"),
            QStringLiteral("Alıcı %1").arg(i), QString()};
    d.toplamBirikmis = toplam;
    d.birikmisOnayBekliyor = n > 0;
    return d;
}

// A shown button of the box on top of the window, by its label (the kit's buttons and the boxes'
// own); none without a box.
inline QAbstractButton *kutuDugmesi(QWidget *pencere, const QString &etiket) {
    DpxDiyalogKatmani *k = DpxDiyalogKatmani::enUstteki(pencere);
    if (!k)
        return nullptr;
    for (QAbstractButton *b : k->kutu()->findChildren<QAbstractButton *>()) {
        if (!b->isVisible())
            continue;
        if (auto *d = qobject_cast<DpxDugme *>(b); d && d->etiket() == etiket)
            return b;
        if (auto *d = qobject_cast<KutuDugmesi *>(b); d && d->etiket() == etiket)
            return b;
    }
    return nullptr;
}

} // namespace tarvix::test
