#pragma once

// The stored Z closings in the reports: the list panel, the detail panel with its figure boxes,
// cash reconciliation, payment, VAT, user and finance cards, the day report's row of a closing,
// the report's VAT table and the reprint of a stored Z, marked as a reprint.

#include "app/ekranlar/kafe/kafe_hata.h"
#include "app/ekranlar/kafe/kafe_rapor_veri.h"
#include "app/ekranlar/kafe/kit/kf_palet.h"
#include "app/ekranlar/kasa/cekirdek/kasa_fis.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace tarvix {

class Kapsayici;

// The label of a finance state and its tone key ("basari", "uyari", "tehlike", "notr"); anything
// but the four known words is "Aktarılmadı".
std::pair<QString, QString> kafeFinansDurumu(const QString &durum);
// The short label of a list row.
QString kafeFinansKisa(const QString &durum);
KfTon kafeFinansTonu(const QString &durum);
// "14:07" of a server date-time; an unreadable text as it is.
QString kafeSaatDakika(const QString &metin);

// A small table: headers in capitals on the soft ground, rows of cells by their flexes (the first
// cell left, the others right), an optional total row over a line. Cells are taken over.
QWidget *kafeMiniTablo(const QStringList &basliklar, const QList<int> &esneklikler,
                       const QList<QList<QWidget *>> &satirlar,
                       std::optional<QList<QWidget *>> toplam = std::nullopt);
// "%8" for a whole rate, "%8,50" otherwise.
QString kafeKdvOrani(double oran);
// The report's VAT table: one row per rate, a total row from two rates, "KDV kaydı yok" without.
QWidget *kafeKdvTablosu(const QList<KafeKdvSatiri> &satirlar);

// One row of the day's closings.
class KafeGunZSatiri : public QWidget {
    Q_OBJECT
public:
    KafeGunZSatiri(KafeZOzeti ozet, std::function<void()> dokun, QWidget *ust = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent *olay) override;

private:
    std::function<void()> dokun_;
};

class KafeZListesiPaneli : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        std::optional<KafeZListesi> liste{};
        std::optional<KafeHata> hata{};
        bool yukleniyor = false;
        bool dahaYukleniyor = false;
        // The next page's failure, over the load-more foot; empty: none.
        QString dahaHatasi{};
        std::optional<qint64> secili{};
        std::function<void(qint64)> sec{};
        std::function<void()> daha{};
        std::function<void()> tekrar{};
    };
    explicit KafeZListesiPaneli(Ayar ayar, QWidget *ust = nullptr);
};

class KafeZDetayPaneli : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        std::optional<KafeZDetay> detay{};
        std::optional<KafeHata> hata{};
        bool yukleniyor = false;
        std::function<void()> yazdir{};
        std::function<void()> tekrar{};
    };
    explicit KafeZDetayPaneli(Ayar ayar, QWidget *ust = nullptr);
};

// What a reprint prints: a payload naming its Z number as the server stored it with "yeniden_basim";
// another non-empty payload from the closing's figures; either way marked as a reprint.
KafeKapanisSonucu kafeRaporZSonucu(const KafeZDetay &detay);
KasaFis kafeRaporZFisi(const KafeZDetay &detay);
// Prints it on this computer's receipt printer; the outcome as a toast.
QCoro::Task<> kafeRaporZYazdir(QWidget *baglam, Kapsayici &oturum, KafeZDetay detay);

} // namespace tarvix
