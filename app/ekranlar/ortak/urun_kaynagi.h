#pragma once

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>

class QWidget;

namespace tarvix {

class Kapsayici;

// A product card another module may link (the cafe's stock link), with what a picker shows of it.
struct UrunAday {
    qint64 id = 0;
    QString ad{};
    QString kod{};
    QString barkod{};
    QString birim{};
    double stok = 0; // the quantity on hand over every warehouse

    bool operator==(const UrunAday &) const = default;
};

// The product lookups another module uses without linking the warehouse module: the warehouse
// puts the session's source in place (its registration's oturumHizmetleri), a test its own.
// Without one a search fails with kYok, a text fit to show, and no card opens.
class UrunKaynagi {
public:
    static constexpr bool kOturumaAit = true;
    static inline const QString kYok = QStringLiteral("Depo ürünleri bu oturumda kullanılamıyor.");

    // Product cards whose name, code or barcode holds the text, at most enFazla.
    using Arama = std::function<QCoro::Task<QList<UrunAday>>(QString metin, int enFazla)>;
    // Opens the product card of that card over baglam's window: true when it was closed after a
    // change.
    using KartAcici = std::function<QCoro::Task<bool>(QWidget *baglam, qint64 kartId)>;

    UrunKaynagi() = default;
    UrunKaynagi(Arama ara, KartAcici kartAc) : ara_(std::move(ara)), kartAc_(std::move(kartAc)) {}

    bool var() const { return bool(ara_); }
    // The calls touch the source only until their first wait.
    QCoro::Task<QList<UrunAday>> ara(QString metin, int enFazla) const;
    // False at once without an opener or for a card id below 1.
    QCoro::Task<bool> kartiAc(QWidget *baglam, qint64 kartId) const;

private:
    Arama ara_;
    KartAcici kartAc_;
};

// The session's product source.
UrunKaynagi &urunKaynagi(Kapsayici &oturum);

} // namespace tarvix
