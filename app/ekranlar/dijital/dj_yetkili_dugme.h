#pragma once

#include "app/ekranlar/dijital/dj_yetki.h"
#include "app/kit/dpx_dugme.h"

namespace tarvix {

class Kapsayici;

// A button that needs an agency right ("view" … "manage", with or without "dijital."): hidden,
// taking no room, until the rights are loaded and hold it, and again when a reload takes it away.
// The server checks every request anyway; the button only keeps a user from a press that would be
// refused.
class DjYetkiliDugme : public DpxDugme {
    Q_OBJECT
public:
    DjYetkiliDugme(Kapsayici &oturum, QString yetki, DpxDugmeAyari ayar, QWidget *ust = nullptr);

    bool izinli() const;

protected:
    bool event(QEvent *olay) override;

private:
    void yenile();

    QString yetki_;
    DijitalYetkiSaglayici::Izleme izleme_;
};

} // namespace tarvix
