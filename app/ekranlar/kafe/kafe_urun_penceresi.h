#pragma once

// The product options window: which variant, which options, how many and with which kitchen note,
// before a product goes onto a ticket. It computes no total: the server adds the price
// differences of the choices to the line, and the window says so.

#include "app/ekranlar/kafe/kafe_menu.h"
#include "app/ekranlar/kafe/kafe_pencere_parcalari.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>
#include <utility>

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace tarvix {

class KfDugme;
class KfGirdi;

struct KafeUrunSecimi {
    double adet = 1;
    std::optional<qint64> varyantId{};
    QList<qint64> opsiyonIds{}; // in the order they were chosen
    QString not_{};

    bool operator==(const KafeUrunSecimi &) const = default;
};

// A group's limit: the largest "at most" of its options, at least 1.
int kafeGrupSiniri(const QList<KafeOpsiyon> &opsiyonlar);
// The product's active options by group (an empty group name counting as "Seçenekler"), groups
// in the order of their first option.
QList<std::pair<QString, QList<KafeOpsiyon>>> kafeOpsiyonGruplari(const KafeUrun &urun);
// The first active variant marked default, else the first active one; none without variants.
std::optional<qint64> kafeVarsayilanVaryant(const KafeUrun &urun);
// A choice's price suffix: none for 0, "+" and the amount for more, the amount with its minus for
// less.
QString kafeFiyatEki(double fark);
// A group's title: the name upper-cased, with " (EN ÇOK n)" for a limit of 2 or more.
QString kafeGrupBasligi(const QString &grup, int sinir);

class KafeUrunPenceresi : public kafe::PencereIcerigi {
    Q_OBJECT
public:
    explicit KafeUrunPenceresi(KafeUrun urun);

    const std::optional<qint64> &varyant() const { return varyant_; }
    const QList<qint64> &secilenler() const { return secilenler_; }
    double adet() const { return adet_; }
    const QString &hata() const { return hata_; }
    QString not_() const;

    void varyantSec(qint64 id);
    void opsiyonDegistir(const KafeOpsiyon &opsiyon, const QList<KafeOpsiyon> &grup);
    void hazirNot(const QString &metin);
    void adetDegistir(int fark);
    // The window's answer; none with a quantity of 0 or less.
    std::optional<KafeUrunSecimi> secim() const;
    void onayla();

    // The body is made as tall as its choices within that height.
    void yuksekligiSinirla(int enCok);

    // The product's name, price line and close button.
    QWidget *baslik() const { return baslik_; }
    QWidget *altBant() const { return alt_; }

private:
    void kur();
    void altKur();

    KafeUrun urun_;
    std::optional<qint64> varyant_;
    QList<qint64> secilenler_;
    double adet_ = 1;
    QString hata_;
    bool baslangicOdagi_ = false;
    QWidget *baslik_;
    QScrollArea *govdeAlani_;
    QVBoxLayout *secimler_;
    KfGirdi *not_Girdisi_;
    QLabel *hataSatiri_;
    QWidget *alt_;
    QVBoxLayout *altDizisi_;
};

// Opens the window for the product as a dialog a click outside closes; its answer, or none.
QCoro::Task<std::optional<KafeUrunSecimi>> kafeUrunSecimiAc(QWidget *baglam, KafeUrun urun);

} // namespace tarvix
