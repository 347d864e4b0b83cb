#pragma once

// The user's own notification sounds in the calendar settings: a sound per kind of notification,
// saved at once on the server when chosen (never with the company's form), played as it is
// chosen; each box's listen button plays its sound through the program's sound layer and chooses
// nothing; a warning while the stored choice could not be read.

#include "app/bildirim/bildirim_olayi.h"

#include <qcoro/qcorotask.h>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

namespace tarvix {

class Kapsayici;
class SarmaliAlan;

class BildirimSesiBolumu : public QWidget {
    Q_OBJECT
public:
    explicit BildirimSesiBolumu(Kapsayici &oturum, QWidget *ust = nullptr);
    ~BildirimSesiBolumu() override;

    QString seciliTur() const { return tur_; }
    void turSec(const QString &tur);
    // A box was chosen: played, and saved unless it is the kind's stored choice or a save runs.
    void sec(const QString &kod);
    bool kaydediyor() const { return !kaydedilen_.isEmpty(); }
    // A box's listen button: the sound played, nothing chosen or saved ("sistem" plays the
    // calendar's sound).
    void dinle(const QString &kod);
    // The warning strip as shown (empty when hidden).
    QString uyari() const;
    // The sample reminder card with the sound that really plays for the selected kind.
    void deneme();
    // The source of the sample cards, whose actions come back to this card's handler.
    static constexpr const char *kDenemeKaynagi = "deneme";

private:
    void ciz();
    QString calinacak(const QString &kod) const;
    QCoro::Task<> denemeOlayi(BildirimOlayi olay);

    Kapsayici &oturum_;
    QString tur_;
    QString kaydedilen_;
    QLabel *uyari_;
    QLabel *yukleniyor_;
    QWidget *turler_;
    QList<QPushButton *> turDugmeleri_;
    SarmaliAlan *kutular_;
    quint64 denemeKaydi_ = 0;
};

} // namespace tarvix
