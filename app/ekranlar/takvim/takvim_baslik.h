#pragma once

#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_modul_baslik.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <exception>
#include <functional>

namespace tarvix {

class DpxDurumKarti;
class Kapsayici;

// The calendar's five tabs: the calendar, the reminder report, special days, the notification
// history and the settings (no web tab, no pill).
QList<DpxSekme> tkSekmeleri();

// The header every calendar page opens with: "Takvim & Hatırlatma", its tabs with aktif chosen, the
// page's own actions beside the title; a tab opens its route.
class TakvimBaslik : public DpxModulBaslik {
    Q_OBJECT
public:
    TakvimBaslik(Kapsayici &oturum, const QString &aktif, QList<QWidget *> eylemler = {},
                 QWidget *ust = nullptr);
};

// A kit button shown only while the user holds its calendar right (short names taken); it takes no
// room without it and follows the rights as they change. Without an action it is disabled.
class TkYetkiliDugme : public QWidget {
    Q_OBJECT
public:
    TkYetkiliDugme(Kapsayici &oturum, QString yetenek, DpxDugme::Ayar ayar, QWidget *ust = nullptr);
    DpxDugme *dugme() const { return dugme_; }

private:
    void guncelle(bool var);

    DpxDugme *dugme_;
};

// The loading card (no error) or the error's text in red with "Tekrar dene" when yenile is given.
DpxDurumKarti *tkDurumKarti(std::exception_ptr hata, std::function<void()> yenile = {},
                            QWidget *ust = nullptr);

// The small grey chevron at the end of a report row that opens a detail, with its tooltip.
QWidget *tkDetayIsareti(const QString &ipucu, QWidget *ust = nullptr);

} // namespace tarvix
