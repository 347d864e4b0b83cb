#pragma once

#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"
#include "app/ekranlar/dijital/dj_okuyucular.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <optional>
#include <utility>

namespace tarvix {

class Kapsayici;

// The task window's values without a window: what a task fills in, the status it will be saved
// with, the checks in their order and the body.
struct DjGorevFormu {
    static constexpr int kBaslikSiniri = 255;

    qint64 gorevId = 0;
    std::optional<DjGorev> gorev;
    QString baslik, aciklama;
    qint64 cariId = 0;
    QString cariAdi;
    qint64 sorumluPersonelId = 0;
    QString sorumluAd;
    QString oncelik = QStringLiteral("normal");
    QString durum;
    std::optional<QDate> teslim;
    QString ilkDurum;

    // A task's values; yedekDurum stands for an empty status.
    void doldur(const DjGorev &g, const QString &yedekDurum);
    // The status to save: the chosen one, else the first of the map that is not "iptal", else
    // "bekliyor".
    QString etkinDurum(const DjSozluk &durumlar) const;
    // The first refusal (title, text), none when it may be saved.
    std::optional<std::pair<QString, QString>> denetle() const;
    // Whether saving asks first: the status becomes "iptal" now.
    bool iptalSorulur(const DjSozluk &durumlar) const;
    // "id" (an existing task only), "baslik", "cari_id" (null below 1), "sorumlu_personel_id"
    // (null below 1), "oncelik", "teslim_tarihi" ("" for none), "durum", "aciklama".
    Json govde(const DjSozluk &durumlar) const;
};

// The request ids of the task edits, moves and deletes of the session: an action keeps its id
// while its body is unchanged and until it is settled, so pressing again after a lost answer is
// the server's first request, not a second one.
class DjGorevKimlikleri {
public:
    static constexpr bool kOturumaAit = true;
    explicit DjGorevKimlikleri(Kapsayici &) {}

    QString kimlik(const QString &eylem, const Json &govde);
    void bitti(const QString &eylem);

private:
    QHash<QString, std::pair<Json, QString>> kimlikler_;
};
DjGorevKimlikleri &djGorevKimlikleri(Kapsayici &oturum);

} // namespace tarvix
