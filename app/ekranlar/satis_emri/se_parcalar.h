#pragma once

// What the three sales-order screens share on screen: the tab chips with their counts, the error
// box with "Yeniden dene", the status pill and the card every part of their page sits in.

#include "app/kit/dpx_pill.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace tarvix {

struct SatisEmri;
class DepoFiltrePili;

// One chip per entry, "Hazırlanacak (3)", wrapping with 6 px between them; the one whose key is
// the selected key is drawn selected. Choosing any chip, the selected one too, reports its key.
// Each chip is named "se-sekme-" + its key.
class SeSekmeler : public QWidget {
    Q_OBJECT
public:
    struct Sekme {
        QString anahtar;
        QString baslik;
        qint64 sayi = 0;
    };
    SeSekmeler(QString secili, QList<Sekme> sekmeler, std::function<void(const QString &)> secildi,
               QWidget *ust = nullptr);
    // The chips again for a new selection or new counts.
    void ayarla(const QString &secili, const QList<Sekme> &sekmeler);
    QList<DepoFiltrePili *> cipler() const { return cipler_; }

private:
    std::function<void(const QString &)> secildi_;
    QList<DepoFiltrePili *> cipler_;
};

// The error box: a warning icon over the message, "Yeniden dene" under it, then 24 px of space.
QWidget *seHataKutusu(const QString &mesaj, std::function<void()> yenidenDene, QWidget *ust = nullptr);

// The status pill of an order: the server's label (the code when it sent none) in the code's tone.
DpxPill::Veri seDurumPili(const SatisEmri &emir);

// A white card with 16 px inside, its body laid out top to bottom; the card is the body's parent.
QWidget *seKart(QVBoxLayout *&govde, QWidget *ust = nullptr);

} // namespace tarvix
