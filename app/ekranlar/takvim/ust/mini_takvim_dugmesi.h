#pragma once

#include "app/kit/dpx_acilir_dugme.h"

#include <QDate>
#include <QLabel>
#include <QPointer>

#include <functional>

namespace tarvix {

class Kapsayici;
class DpxKoseRozeti;
class MiniTakvimAylari;
class MiniTakvimKaynagi;
class MiniTakvimPaneli;

// The top bar's calendar button: today's event count as a badge, and the mini calendar as a popup
// under it. It takes no room while the user may not see the calendar.
class MiniTakvimDugmesi : public DpxAcilirDugme {
    Q_OBJECT
public:
    using Git = std::function<void(const QString &rota)>;

    explicit MiniTakvimDugmesi(Kapsayici &oturum, QWidget *ust = nullptr);
    MiniTakvimDugmesi(MiniTakvimAylari &aylar, MiniTakvimKaynagi &kaynak, Git git, QWidget *ust = nullptr);
    ~MiniTakvimDugmesi() override;

    MiniTakvimPaneli *panel() const;
    int rozetSayisi() const { return rozetSayisi_; }
    // The badge while it shows, else null.
    QLabel *rozet() const;

protected:
    QWidget *paneliKur(QWidget *acilir) override;

private:
    void yetkiGuncelle();
    void rozetGuncelle();

    MiniTakvimAylari &aylar_;
    MiniTakvimKaynagi &kaynak_;
    Git git_;
    QDate izlenenAy_;
    int rozetSayisi_ = 0;
    QPointer<DpxKoseRozeti> rozet_;
    QPointer<MiniTakvimPaneli> panel_;
};

} // namespace tarvix
