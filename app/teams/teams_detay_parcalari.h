#pragma once

// What the project and the meeting views are both made of: the "…" menu's entries, plain labels,
// the place shown while the detail is not there, the "Ekle" button of a member list, the question
// of whom to add, a request read with its error's words and an ending of the item asked first.

#include "app/tarvix_shared/core/json_fwd.h"
#include "app/teams/teams_ortak.h"

#include <qcoro/qcorotask.h>

#include <QFont>
#include <QList>
#include <QSet>
#include <QString>
#include <QtGui/qrgb.h>

#include <functional>
#include <optional>
#include <utility>

class QLabel;
class QMenu;
class QObject;
class QWidget;

namespace tarvix {
class DpxDugme;
class Kapsayici;
} // namespace tarvix

namespace tarvix::teams {

// An entry of a view's "…" menu: an empty value is a separator, a red one a destructive choice.
struct TeamsMenuOgesi {
    QString etiket, deger;
    bool kirmizi = false;
};

// Fills menu with ogeler; choosing one calls secildi with its value while baglam lives.
void teamsMenuDoldur(QMenu *menu, const QList<TeamsMenuOgesi> &ogeler, QObject *baglam,
                     std::function<void(const QString &)> secildi);

// A plain-text label at piksel px in agirlik and renk.
QLabel *teamsEtiketi(const QString &metin, int piksel, QFont::Weight agirlik, QRgb renk, QWidget *ust);

// The place of a detail not read yet, named "durum": the error with "Tekrar dene" (tekrar), else
// a centred spinner.
QWidget *teamsDurumYeri(const std::optional<QString> &hata, std::function<void()> tekrar, QWidget *ust);

// The "Ekle" button of a member list, named ad, disabled while a change is on its way.
DpxDugme *teamsEkleDugmesi(const QString &ad, bool mesgul, std::function<void()> eylem);

// Whom to add (titled baslik): the workspace's contacts but those in haric; nothing when the
// question was left or nobody was picked.
QCoro::Task<std::optional<QList<qint64>>> teamsEklenecekler(QWidget *baglam, Kapsayici &kapsayici,
                                                            QString baslik, QSet<qint64> haric);

// A request's answer, or the words of what went wrong.
template <class T> struct TeamsYanit {
    std::optional<T> deger;
    QString hata;
};
template <class T> QCoro::Task<TeamsYanit<T>> teamsIste(QCoro::Task<T> is) {
    TeamsYanit<T> y;
    try {
        y.deger = co_await std::move(is);
    } catch (const std::exception &h) {
        y.hata = hataMetni(h);
    }
    co_return y;
}

// An ending of the item asked first (archive, leave, cancel): the question over gorunum, then
// istek; refused, its words; done, the workspace read again and the toast tamam. True once it
// went through while gorunum is still there.
QCoro::Task<bool> teamsOnayliIstek(QWidget *gorunum, Kapsayici &kapsayici, QString baslik, QString metin,
                                   QString onay, std::function<QCoro::Task<Json>()> istek, QString tamam);

} // namespace tarvix::teams
