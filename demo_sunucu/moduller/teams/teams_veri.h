#pragma once

// The stand-in's team workspace: members, conversations (direct, groups, project sections,
// meetings), their messages, projects, meetings, favourites, read marks and typing, made on the
// first request from a fixed seed with the stand-in's clock.
#include "demo_sunucu/demo_json.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

#include <optional>

namespace tarvix::demo::teams {

// The ids of the company's demo project manager and plain member in the user list.
inline constexpr qint64 kProjeYoneticisi = 201;
inline constexpr qint64 kEkipUyesi = 202;

struct Uye {
    qint64 id = 0;
    QString ad, soyad, eposta;
    QString durum = QStringLiteral("online");
    QString tamAd() const { return (ad + QLatin1Char(' ') + soyad).trimmed(); }
};

struct Mesaj {
    qint64 id = 0, sohbet = 0, gonderen = 0;
    QString govde;
    QDateTime zaman;
    std::optional<qint64> yanit, iletilen;
    QString ekYolu, ekAdi, ekTuru;
    qint64 ekBoyu = 0;
    bool ekResim = false;
    std::optional<QDateTime> sabitlendi, duzenlendi;
};

struct Sohbet {
    qint64 id = 0;
    QString tur; // "direct", "group", "section", "meeting"
    QString baslik;
    QList<qint64> uyeler;
    QList<Mesaj> mesajlar;        // oldest first
    QHash<qint64, qint64> okunan; // member → the last message id read
    qint64 yazan = 0;
    QDateTime yaziyorBitis;
};

struct Bolum {
    qint64 id = 0;
    QString anahtar, etiket;
    qint64 sohbet = 0;
};

struct Proje {
    qint64 id = 0;
    QString ad;
    std::optional<qint64> erp;
    QMap<qint64, QString> roller; // member → "manager" / "member"
    QList<Bolum> bolumler;
    bool arsiv = false;
};

struct Toplanti {
    qint64 id = 0;
    QString baslik, aciklama, baglanti, notlar, kararlar;
    QDateTime baslangic, bitis;
    qint64 duzenleyen = 0, sohbet = 0;
    std::optional<qint64> proje;
    QMap<qint64, QString> katilimcilar; // member → "invited", "accepted", "declined"
    bool iptal = false;
};

struct Teams {
    bool hazir = false;
    QMap<qint64, Uye> uyeler;
    QMap<qint64, Sohbet> sohbetler;
    QMap<qint64, Proje> projeler;
    QMap<qint64, Toplanti> toplantilar;
    QHash<qint64, QList<QPair<QString, qint64>>> favoriler; // member → (type, id)
    QHash<qint64, QSet<qint64>> engellenen;
    QList<Json> bildirimler;
    qint64 sonMesaj = 0, sonSohbet = 0, sonProje = 0, sonToplanti = 0;
    int mesajSayisi = 0; // --teams-mesaj: this many in the owner's first direct conversation

    // Fills everything from the company's users (the stand-in's user list).
    void hazirla(const Json &kullanicilar);
    Sohbet *sohbet(qint64 id);
    // The direct conversation of two members, made when there is none.
    Sohbet &dogrudan(qint64 a, qint64 b);
    Mesaj &yaz(Sohbet &s, qint64 gonderen, QString govde, std::optional<qint64> yanit = std::nullopt);
    qint64 okunmamis(const Sohbet &s, qint64 uye) const;
    qint64 toplamOkunmamis(qint64 uye) const;
};

// The record of a message as the workspace's replies carry it.
Json mesajJson(const Teams &t, const Mesaj &m);

} // namespace tarvix::demo::teams
