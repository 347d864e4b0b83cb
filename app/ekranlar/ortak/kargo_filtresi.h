#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QPushButton;

namespace tarvix {

// The chips the carrier strip shows, worked out from the raw carrier texts of a list.
struct KargoSeridiPlani {
    struct Kargo {
        QString ad;
        int adet = 0;
        bool operator==(const Kargo &) const = default;
    };
    int toplam = 0;                    // all orders
    QList<Kargo> cipler;               // at most seven, most orders first
    QList<Kargo> digerleri;            // behind the others button; "Belirtilmemiş" last
    int digerToplam = 0;               // orders of the others list
    std::optional<QString> etkinSecim; // the selection, or none when it no longer applies
};

// The carrier chips over an order list: "Tümü", a chip for each of the busiest seven carriers and
// a button with the rest. It holds no selection of its own: the list keeps it, replaces one that
// gecerli() refuses by none, filters by kargoAdi() and stores what the callback hands back.
class KargoFiltreSeridi : public QWidget {
    Q_OBJECT
public:
    using Secim = std::optional<QString>;
    using Degisti = std::function<void(Secim)>;

    // Always offered, in this order, which also breaks ties.
    static const QStringList &sabitKargolar();

    // Whether a selection still applies to these raw carrier texts: none and the six fixed
    // carriers always do; any other only while some order has it.
    static bool gecerli(const Secim &secim, const QStringList &hamlar);
    static KargoSeridiPlani planla(const QStringList &hamlar, const Secim &secim);

    KargoFiltreSeridi(QStringList hamlar, Secim secim, Degisti degisti, QColor vurgu, QWidget *ust = nullptr);

    // Shows the strip for new texts or a new selection.
    void ayarla(QStringList hamlar, Secim secim);
    const KargoSeridiPlani &plan() const { return plan_; }

private:
    void kur();
    void digerleriMenusu();
    void bildir(Secim secim);

    QStringList hamlar_;
    Secim secim_;
    Degisti degisti_;
    QColor vurgu_;
    KargoSeridiPlani plan_;
};

} // namespace tarvix
