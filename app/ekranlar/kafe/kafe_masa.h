#pragma once

// Halls and tables as the point of sale shows them, the table plan with the user's place in it,
// and the record of a ticket moved or merged by dragging one table onto another.

#include "app/ekranlar/kafe/kafe_adisyon.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace tarvix {

enum class KafeMasaDurumu { bos, dolu, rezerve, temizlik };
KafeMasaDurumu kafeMasaDurumuOku(const Json &v);

struct KafeMasaRezervasyonu {
    qint64 id = 0;
    QString ad;
    QString saat;
    qint64 kisi = 0;
    QString durum;

    // The time and the name joined with " · ", empty ones left out.
    QString metin() const;
    bool onaylandi() const { return durum == u"confirmed"; }
    QString durumEtiketi() const;
    // Only from a map, and only when the id is above 0 or the name or time is not empty.
    static std::optional<KafeMasaRezervasyonu> json(const Json &v);
    bool operator==(const KafeMasaRezervasyonu &) const = default;
};

struct KafeMasa {
    qint64 id = 0;
    qint64 salonId = 0;
    QString ad;
    QString kod;
    qint64 kapasite = 0;
    qint64 sira = 0;
    KafeMasaDurumu durum = KafeMasaDurumu::bos;
    std::optional<KafeMasaAdisyonu> adisyon;
    QString rezervasyonMetni;
    std::optional<KafeMasaRezervasyonu> rezervasyon;

    // A copy with the open ticket replaced: with one the table is dolu; without one a dolu table
    // becomes bos and a reserved or cleaning one stays as it is.
    KafeMasa adisyonla(const std::optional<KafeMasaAdisyonu> &ozet) const;
    static KafeMasa json(const Json &m, qint64 salonId);
    bool operator==(const KafeMasa &) const = default;
};

struct KafeSalon {
    qint64 id = 0;
    QString ad;
    QString aciklama;
    qint64 sira = 0;
    QList<KafeMasa> masalar; // by order, then id

    static KafeSalon json(const Json &m);
    bool operator==(const KafeSalon &) const = default;
};

// The reply of the hall list.
struct KafeSalonlar {
    QList<KafeSalon> salonlar; // by order, then id
    QString rev;
    std::optional<QDateTime> sunucuZamani;

    static KafeSalonlar json(const Json &veri);
    bool operator==(const KafeSalonlar &) const = default;
};

enum class MasaSuruklemeTuru { tasi, birlestir };

// A table dragged onto another: a move (the source's ticket to an empty table) or a merge (into
// the target's ticket).
struct MasaSurukleme {
    MasaSuruklemeTuru tur = MasaSuruklemeTuru::tasi;
    KafeMasa kaynak;
    KafeMasa hedef;
    qint64 adisyonId = 0;

    QString baslik() const;
    QStringList maddeler() const;
    bool operator==(const MasaSurukleme &) const = default;
};

// The halls, the selected hall and the selected table. Every operation gives a new plan.
struct MasaPlani {
    QList<KafeSalon> salonlar;
    qint64 seciliSalonId = 0;
    std::optional<qint64> seciliMasaId;

    static MasaPlani ilk(const QList<KafeSalon> &salonlar);
    // Fresh halls, keeping the user's place: the hall while it is still there, the table while
    // some hall still has it (never another table instead).
    MasaPlani guncelle(const QList<KafeSalon> &yeni) const;
    MasaPlani masaSec(qint64 masaId) const;
    MasaPlani salonSec(qint64 salonId) const;
    MasaPlani masaAdisyonu(qint64 masaId, const std::optional<KafeMasaAdisyonu> &ozet) const;

    std::optional<KafeMasa> masa(qint64 masaId) const;
    std::optional<KafeMasa> adisyonunMasasi(qint64 adisyonId) const;
    std::optional<KafeMasa> seciliMasa() const;
    std::optional<KafeSalon> seciliSalon() const;
    QList<KafeMasa> masalar() const;
    // Table counts by status, all four present.
    QMap<KafeMasaDurumu, int> sayilar() const;
    QMap<KafeMasaDurumu, int> salonSayilari() const;
    int acikAdisyon() const;
    // None for the same table or a source without a ticket; a move onto an empty table, a merge
    // onto one with a ticket.
    std::optional<MasaSurukleme> surukle(qint64 kaynakId, qint64 hedefId) const;

    bool operator==(const MasaPlani &) const = default;
};

} // namespace tarvix
