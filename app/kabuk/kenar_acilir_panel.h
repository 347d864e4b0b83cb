#pragma once

#include "app/kabuk/kenar_gecisi.h"
#include "app/kabuk/kenar_ogeleri.h"

#include <QWidget>

class QScrollArea;

namespace tarvix {

class SeciliRota;

// The rail's pop-up beside a module icon, laid over the window. A module with sub items gets a
// panel of its items (scrolling when the window is too short); one without gets only its name
// in a label that lets the pointer through, so the icon's own exit closes it.
class KenarAcilirPanel : public QWidget {
    Q_OBJECT
public:
    // ust is the window the panel lies over; satir is the rail row in its coordinates.
    KenarAcilirPanel(const SunucuMenuModul &modul, const QRectF &satir, SeciliRota &rota, QWidget *ust);

    const SunucuMenuModul &modul() const { return modul_; }
    bool yalnizEtiket() const { return yerlesim_.yalnizEtiket; }
    const kenar::AcilirYerlesim &yerlesim() const { return yerlesim_; }
    // Where an item lies in this panel; empty when the panel holds no such item.
    QRect maddeKutusu(int altIndeksi) const;

Q_SIGNALS:
    void girdi();
    void cikti();
    void secildi(const QString &rota);

protected:
    void enterEvent(QEnterEvent *olay) override;
    void leaveEvent(QEvent *olay) override;
    void paintEvent(QPaintEvent *olay) override;
    bool event(QEvent *olay) override;

private:
    class Liste;

    SunucuMenuModul modul_;
    kenar::AcilirYerlesim yerlesim_;
    QString etiket_;
    QRectF kesikBaslik_; // where the last paint cut the heading; null when it fit
    Liste *liste_ = nullptr;
    QScrollArea *kaydirma_ = nullptr;
};

} // namespace tarvix
