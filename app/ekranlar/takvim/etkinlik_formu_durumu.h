#pragma once

// What the event form holds and how it turns into request bodies: filling it for a new event, from
// a prefill map or from a loaded event, the current values, the local checks, the create body and
// the update body of only the changed keys. No widget here, so all of it is checked as tables.

#include "app/ekranlar/takvim/ortak/tk_dagitim.h"
#include "app/ekranlar/takvim/ortak/tk_etkinlik.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace tarvix {

// An extra reminder row. The channel is kept as it came: a channel the form does not offer (an
// "sms" one) is shown read-only under its own name and sent back unchanged.
struct TkEkSatir {
    QString kanal = QStringLiteral("panel");
    qint64 dakika = 30;

    bool duzenlenebilir() const;
    bool operator==(const TkEkSatir &) const = default;
};

inline constexpr int kEnFazlaEkBildirim = 20;
inline constexpr qint64 kEnFazlaHatirlatmaDk = 10080;
inline constexpr int kBaslikSiniri = 255;
inline constexpr int kKonumSiniri = 255;
inline constexpr int kAciklamaSiniri = 2000;

struct EtkinlikFormuDurumu {
    qint64 id = 0; // below 1 for a new event
    QString kategori = QStringLiteral("toplanti");
    QString baslik;
    QString konum;
    QString aciklama;
    bool tumGun = false;
    QDate baslangic;
    QString baslangicSaati = QStringLiteral("09:00");
    qint64 sistemDk = 30;
    bool sistemSecildi = false;
    bool bitisVar = false;
    std::optional<QDate> bitis;
    QString bitisSaati = QStringLiteral("10:00");
    QString tekrar = QStringLiteral("none");
    std::optional<QDate> tekrarBitis;
    QString gorunurluk = QStringLiteral("company");
    QList<TkEkSatir> ekler;
    bool eklerDokunuldu = false;
    std::optional<QString> hazirTur;
    std::optional<QString> hazirRenk;
    std::optional<QString> hazirOncelik;
    Json ilkDegerler = Json::object();
    QString ilkKategori = QStringLiteral("toplanti");
    std::optional<TkEtkinlik> yuklenen;

    bool yeni() const { return id < 1; }

    // A new event starting today (or at tarih); saatVar unset means "a time other than 00:00
    // carries one". The prefill is applied last.
    void yeniDoldur(const QDate &bugun, const std::optional<QDateTime> &tarih,
                    const std::optional<QDateTime> &bitisAni, std::optional<bool> saatVar,
                    const Json &onDoldur = Json());
    // Applies the usable keys of a prefill map; the others leave their field as it is.
    void hazirDoldur(const Json &onDoldur);
    void detaydanDoldur(const TkEtkinlik &e, const QDate &bugun);
    // A new event's form again from the body of a create whose outcome stayed open, so that the
    // same body can go again under its id.
    void govdedenDoldur(const Json &govde);
    // The current values as the initial ones: what an update compares against.
    void ilkAniAl();
    // The company's default reminder for a new event, until the user or the prefill chose one;
    // it is written into the initial values too, so it is no change. True when the offset moved.
    bool varsayilanHatirlatmaUygula(qint64 dakika);

    // Start date chosen: a set end before it follows it.
    void baslangicSec(const QDate &gun);
    void bitisAc(bool acik);

    Json degerler() const;
    // Field key → message; empty when the form may be sent.
    QMap<QString, QString> dogrula() const;
    Json ekGovdesi() const;
    QString kategoriRengiHex(const TkOzelRenkler &ozel) const;
    Json yeniGovde(const TkOzelRenkler &ozel) const;
    // The changed keys only; the client adds "id".
    Json degisenler(const TkOzelRenkler &ozel) const;
    // The visibility's help line: only the owner may make an event private.
    QString gorunurlukYardimi() const;
    // The reason the form is read-only, or "" (none while an existing event still loads).
    QString kilitNedeni(bool olusturabilir, bool duzenleyebilir) const;
};

// The event type a category stands for ("meeting" for an unknown key).
QString tkKategoriTuru(const QString &kategori);
// The field key a server message speaks about, or "".
QString tkHataAlani(const QString &mesaj);
// 0 .. 10080.
qint64 tkHatirlatmaSinirla(qint64 dakika);
// Whether the event holds every key of a write's body as sent (days, times, reminders and colours
// compared in the form the server gives them back); keys the event does not carry are not asked.
bool tkGovdeUygulandi(const Json &govde, const TkEtkinlik &e);

} // namespace tarvix
