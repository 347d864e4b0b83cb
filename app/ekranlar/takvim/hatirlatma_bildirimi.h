#pragma once

#include "app/bildirim/bildirim_merkezi.h"
#include "app/bildirim/zelpa_bildirim.h"
#include "app/ekranlar/takvim/tk_bildirim.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

namespace tarvix {

class Kapsayici;

// What a reminder card carries back when the user acts on it.
struct HatirlatmaYuku {
    qint64 ev = 0; // the event
    QString g;     // its day, yyyy-MM-dd or ""
    qint64 id = 0; // the reminder

    bool operator==(const HatirlatmaYuku &) const = default;
};

// A due reminder as a desktop card of the source "takvim", and back.
class HatirlatmaBildirimi {
public:
    static constexpr const char *kKaynak = "takvim";
    static constexpr int kKisaltmaSiniri = 160;

    static ZelpaBildirim kart(const TkBildirim &item, const std::optional<QString> &ses,
                              const QDateTime &simdi = QDateTime::currentDateTime());
    // Whether the centre showed it; never fails (a failure is logged and counts as not shown).
    static QCoro::Task<bool> goster(BildirimMerkezi &merkez, TkBildirim item, std::optional<QString> ses);
    static QString kartId(qint64 id);
    // None when the card's "id" is below 1.
    static std::optional<HatirlatmaYuku> yuk(const ZelpaBildirim &kart);
    // Over 160 characters: the first 159 and "…".
    static QString kisalt(const QString &metin);
};

// The reminder bell's place in the window (one per process), and the in-app display of cards the
// notification window could not take: a toast over that place while the main window is on the
// screen.
class HatirlatmaBaglami : public QObject {
    Q_OBJECT
public:
    explicit HatirlatmaBaglami(Kapsayici &kapsayici);
    ~HatirlatmaBaglami() override;

    QWidget *baglam() const { return baglam_.data(); }
    void kaydet(QWidget *baglam);
    // Only when the slot still holds this context.
    void birak(QWidget *baglam);

    // True when the card was shown as a toast.
    QCoro::Task<bool> uygulamaIciBildirim(ZelpaBildirim kart);

private:
    Kapsayici &kapsayici_;
    QPointer<QWidget> baglam_;
    QPointer<BildirimMerkezi> merkez_;
    std::optional<BildirimMerkezi::Kayit> gosterici_;
};

// Called by the bell when it is built and when it goes.
void hatirlatmaBaglamiKaydet(Kapsayici &kapsayici, QWidget *baglam);
void hatirlatmaBaglamiBirak(Kapsayici &kapsayici, QWidget *baglam);

} // namespace tarvix
