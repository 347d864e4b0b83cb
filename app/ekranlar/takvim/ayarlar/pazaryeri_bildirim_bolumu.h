#pragma once

// This computer's marketplace alert switches in the calendar settings: new orders and customer
// questions, each stored at once for the signed-in user (never with the company's form); both
// disabled with a note while the user gets no marketplace alerts (no right to view orders).

#include <QWidget>

class QLabel;

namespace tarvix {

class DpxAnahtar;
class Kapsayici;

class PazaryeriBildirimBolumu : public QWidget {
    Q_OBJECT
public:
    explicit PazaryeriBildirimBolumu(Kapsayici &oturum, QWidget *ust = nullptr);

    DpxAnahtar *siparis() const { return siparis_; }
    DpxAnahtar *soru() const { return soru_; }
    // The note as shown (empty when hidden).
    QString not_() const;
    // The sample order card, with the sound the user's order alerts play; it works without the
    // right to view orders too.
    void ornekGoster();

protected:
    void showEvent(QShowEvent *olay) override;

private:
    void ciz();

    Kapsayici &oturum_;
    QLabel *not__;
    DpxAnahtar *siparis_;
    DpxAnahtar *soru_;
};

} // namespace tarvix
