#pragma once

#include "app/kit/dpx_liste_ekrani.h"

#include <QList>
#include <QString>

namespace tarvix {

class Kapsayici;
class DpxModulBaslik;

// The page every staff screen stands on: the staff header for its tab with the screen's actions,
// the thin line while a newer read is on its way, the body scrolling under them; F5 anywhere in
// the window reloads every staff read of the session (the staff refresh counter). A list screen
// puts its card in with kartKoy, any other its body with ustuneEkle.
class PersonelIskelet : public DpxListeEkrani {
    Q_OBJECT
public:
    PersonelIskelet(Kapsayici &oturum, const QString &sekme, QList<QWidget *> eylemler = {},
                    QWidget *ust = nullptr);

    DpxModulBaslik *personelBasligi() const { return baslik_; }
    // The header's actions change (a button that shows only with a right, or once data is in).
    void eylemleriAyarla(QList<QWidget *> eylemler);

private:
    Kapsayici &oturum_;
    QString sekme_;
    DpxModulBaslik *baslik_;
};

} // namespace tarvix
