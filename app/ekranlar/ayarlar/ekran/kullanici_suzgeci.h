#pragma once

// What the users page decides without drawing: the filters and who they show, the figures, the
// actions a row offers to the signed-in user, and the avatar's colour and letter.

#include "app/ekranlar/ayarlar/veri/ay_kullanici.h"

#include <QColor>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace tarvix {

struct KullanicilarEkraniState {
    QString arama;                              // as typed
    qint64 grup = 0;                            // 0 all, -1 without a group, else a group id
    qint64 departman = 0;                       // 0 all, -1 without a department, else a department id
    QString durum;                              // empty: every status
    QSet<qint64> mesgul;                        // users with an action running
    std::optional<QList<AyKullanici>> sonListe; // the last list that arrived

    // A blank search is no filter.
    bool suzuluyor() const;
    bool gosterir(const AyKullanici &k) const;
    QList<AyKullanici> gosterilenler() const;
};

struct AyKullaniciSayilari {
    int toplam = 0;
    int aktif = 0;
    int pasif = 0; // suspended users count here too
    int grup = 0;  // distinct group ids among the users
};
AyKullaniciSayilari ayKullaniciSayilari(const QList<AyKullanici> &liste);

// The buttons of one row for the signed-in user (benimId). The owner's row seen by anyone else
// has edit and password disabled with the reason; the owner's own edit opens the password
// dialog. Nobody deactivates or removes the owner or themselves.
struct AySatirEylemleri {
    bool duzenleEtkin = false;
    QString duzenleIpucu;
    bool duzenleSifreyiAcar = false;
    bool sifreEtkin = false;
    QString sifreIpucu;
    bool pasiflestir = false;
    bool kaldir = false;
};
AySatirEylemleri aySatirEylemleri(const AyKullanici &k, qint64 benimId);

// The avatar's tone by the sum of the text's code points, and its letter ("?" for no text).
QColor ayAvatarRengi(const QString &metin);
QString ayAvatarHarfi(const QString &metin);

} // namespace tarvix
