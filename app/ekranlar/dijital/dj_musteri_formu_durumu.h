#pragma once

#include "app/ekranlar/dijital/dj_ajans_kayitlari.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace tarvix {

struct DjSecenek;

// What the client form holds, apart from its widgets: the values a new or an edited profile
// opens with, the checks before a save and the body it sends. -1 as the responsible person keeps
// a name-only assignment the server holds (never sent); 0 is nobody.
struct DjMusteriFormuDurumu {
    qint64 id = 0; // 0: a new profile
    std::optional<DjCari> cari;
    QString cariMetni;
    QList<std::pair<QString, QString>> hizmetler; // code, label
    QString hizmet = QStringLiteral("sosyal_medya");
    qint64 sorumluId = 0;
    bool sorumluVar = false; // the edited profile's answer named "sorumlu_personel_id"
    QString sorumluAd;
    bool sorumluDegisti = false;
    QDateTime baslangic;
    std::optional<QDateTime> bitis;
    QString ucret, butce, icerik, story, reels;
    int raporGunu = 0;
    bool onay = true;
    bool aktif = true;
    bool kayitliPasif = false; // the stored status is "pasif"
    QString notlar;

    static DjMusteriFormuDurumu yeni(const QDateTime &simdi);
    static DjMusteriFormuDurumu duzenlenen(const DjMusteriDetay &m, const QDateTime &simdi);
    bool yeniMi() const { return id <= 0; }
    // The values a save sent (its pending record), over the form: the account by its id and the
    // name kept beside the body.
    void govdedenDoldur(const Json &govde, const QString &cariAdi);

    // The responsible person's choices: nobody, the one held, the name-only assignment
    // ("… (mevcut)"), then the staff list (ids from 1; a later entry of an id renames it in place).
    QList<std::pair<qint64, QString>> sorumluSecenekleri(const QList<DjSecenek> &personel) const;

    // The field errors a save is refused with, by the body's keys: no account, an end before
    // the start (by dates: a start left at its default carries the time the window opened), an
    // amount or a quota that does not read (a quota must be a whole number). Empty: it may go.
    QList<std::pair<QString, QString>> hatalar() const;
    // The body of the save (hatalar() empty).
    Json govde() const;

    // An amount as typed ("1.250,50" is 1250,5, "1.250" is 1,25): 0 when blank, none when it
    // does not read or is below 0.
    static std::optional<double> tutarOku(const QString &metin);
    // What the amount field will store, shown under it while it holds text: "1,25 ₺", or why it
    // will not be stored.
    static QString tutarOkunusu(const QString &metin);
    // A monthly quota: 0 when blank, none when it is no whole number of 0 or more ("12,5", "1.000").
    static std::optional<qint64> adetOku(const QString &metin);
};

} // namespace tarvix
