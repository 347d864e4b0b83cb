#pragma once

// The plan window's values and rules without a window: the start of a new or an existing plan,
// filling from a record, the choices of its drop-downs, the checks in their order, the body in
// the server's key order, the summary line and the subtitle.

#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

#include <optional>
#include <utility>

namespace tarvix {

using DjSayiSecenekleri = QList<std::pair<qint64, QString>>;

struct DjPlanFormu {
    static constexpr int kBaslikSiniri = 255;
    static constexpr int kHashtagSiniri = 500;

    std::optional<DjPlan> plan; // the record, once held
    qint64 id = 0;              // 0: a new plan
    qint64 cariId = 0;
    QString cariAdi;
    qint64 platformId = 0;
    QString platformAdi;
    QString tur = QStringLiteral("post");
    QString durum = QStringLiteral("taslak");
    QString kayitliDurum; // the status the record had; empty for a new plan
    std::optional<QDate> tarih;
    std::optional<QTime> saat;
    qint64 sorumluId = 0;
    QString sorumluAd;
    QString baslik, metin, hashtag, notlar;

    // A new plan on the day read from gun (today when unreadable), for the client cariId.
    static DjPlanFormu yeni(const QString &gun, qint64 cariId, const QDate &bugun = {});
    // A plan to look up by its id; its day from gun, none when unreadable.
    static DjPlanFormu arananPlan(qint64 planId, const QString &gun, qint64 cariId);
    static DjPlanFormu kayittan(const DjPlan &plan);

    bool yeniMi() const { return id <= 0; }
    void doldur(const DjPlan &p);

    DjSayiSecenekleri musteriSecenekleri(const std::optional<DjPlanMeta> &meta) const;
    DjSayiSecenekleri platformSecenekleri(const std::optional<DjPlanMeta> &meta) const;
    DjSayiSecenekleri personelSecenekleri(const std::optional<DjPlanMeta> &meta) const;
    DjSozluk turSecenekleri(const std::optional<DjPlanMeta> &meta) const;
    DjSozluk durumSecenekleri(const std::optional<DjPlanMeta> &meta) const;

    struct Red {
        QString alan; // the body key it belongs to
        QString baslik;
        QString metin;
    };
    // The first failing check, in the window's order; lengths in UTF-16 units of the trimmed text.
    std::optional<Red> denetle() const;
    // Saving turns the plan to "iptal" (a new plan, or one that was not cancelled): asked first.
    bool iptalSorulur() const;
    Json govde() const;
    // The trimmed title, the chosen day as dd.MM.yyyy and the record's client name, joined by " · ".
    QString ozet() const;
    // The record's client and platform names, joined by " · "; empty without a record.
    QString altBaslik() const;
};

// The message of a field too long: "En fazla 255 karakter (şu an 256)."
QString djUzunlukMetni(int sinir, int uzunluk);

} // namespace tarvix
