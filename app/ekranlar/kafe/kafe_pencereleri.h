#pragma once

// The cafe's small modal dialogs. Each gives one value back to the screen that opened it and
// never writes to the server: the opener sends the write. Esc, a click outside and "Vazgeç" give
// nothing (false for the confirmation).

#include "app/kit/ikon.h"

#include <qcoro/qcorotask.h>

#include <QAbstractButton>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace tarvix {

struct KafeAdisyon;
class KfRenkGecisi;

// The discount dialog's answer: a percentage or an amount in lira, and the trimmed reason. A rate
// of 0 with no amount and no reason asks for the discount to be removed.
struct KafeIndirimSecimi {
    std::optional<double> oran{};
    std::optional<double> tutar{};
    QString sebep{};

    bool kaldir() const { return oran && *oran == 0; }
    bool operator==(const KafeIndirimSecimi &) const = default;
};

// A yes/no question, at most 460 wide: the icon (the given one, else a warning sign when tehlike,
// a question mark otherwise), the title, the message, "Vazgeç" ("kf-onay-vazgec") and the confirm
// label ("kf-onay-tamam", red when tehlike). True only when confirmed.
QCoro::Task<bool> kfOnayIste(QWidget *baglam, QString baslik, QString mesaj, QString onay, Ikon ikon = {},
                             bool tehlike = false);

// The reason asked before a cancellation or a rejection: the ready reasons as pills, a one-to-two
// line field, "Vazgeç" and the red confirm button, enabled while the trimmed text is not empty.
// The trimmed reason, or none.
QCoro::Task<std::optional<QString>> kfSebepIste(QWidget *baglam, QString baslik, QStringList hazir,
                                                QString altBaslik, QString onay);

// A hall's name: the field filled with ilk, the suggestions as pills; an empty name is refused
// with "Salon adı yazın.". The trimmed name, or none.
QCoro::Task<std::optional<QString>> kfMetinIste(QWidget *baglam, QString altBaslik, QString ilk,
                                                QString baslik, QStringList oneriler);

// A percentage or an amount off the ticket with a reason, or the removal of the discount already
// applied. Typed numbers read in the Turkish form: "." only between groups of three, "," before
// the decimals ("1.250,5"; a plain "12.5" stays twelve and a half).
QCoro::Task<std::optional<KafeIndirimSecimi>> kafeIndirimIste(QWidget *baglam, KafeAdisyon adisyon);

// The guest count, starting at sayi (2 when it is not above 0), kept within 1 to 500.
QCoro::Task<std::optional<int>> kafeMisafirIste(QWidget *baglam, int sayi);

namespace kafe {

// The two-way choice of the discount dialog: a 44 high box, dark with white text when selected,
// white with a line border otherwise.
class Secim : public QAbstractButton {
    Q_OBJECT
public:
    Secim(QString etiket, bool secili, std::function<void()> eylem, QWidget *ust = nullptr);

    bool secili() const { return secili_; }
    void seciliAyarla(bool secili);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    void durumuUygula();

    bool secili_;
    std::function<void()> eylem_;
    KfRenkGecisi *gecis_;
};

} // namespace kafe

} // namespace tarvix
