#pragma once

// An order's actions in the store: the store's statuses, the order's status, cancel state and
// member-cancel lock, its notes and each line's state and return lock (SsIslem), read and changed
// through SsIslemIstemci under "/eticaret/siparis/<no>/…". Flags travel as the integers 1 and 0.

#include "app/ekranlar/eticaret/site_siparis_istemci.h"
#include "app/tarvix_shared/core/json_fwd.h"
#include "app/tarvix_shared/core/providers/oturum_saglayicisi.h"

#include <QList>
#include <QPair>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace tarvix {

class HttpClient;
class Kapsayici;

struct SsIslemDurumu {
    qint64 id = 0;
    QString baslik{};
};

struct SsNot {
    qint64 id = 0;
    QString icerik{};
    QString operator_{};
    QString tarih{}; // already formatted
    bool musteriGorebilir = false;
};

struct SsKalemDurumu {
    qint64 id = 0;
    QString durum{};
    bool iadeKilit = false;
};

struct SsIslem {
    qint64 mevcutDurum = 0;
    bool iptal = false;
    bool iptalAksiyon = false;
    QList<SsIslemDurumu> durumlar{};
    QList<SsNot> notlar{};
    QList<SsKalemDurumu> kalemler{};
    QList<QPair<QString, QString>> kalemDurumlari{}; // (code, label), in the answer's order

    static SsIslem oku(const Json &veri);
};

// The readers of the action answers: not trimmed, "true" is a flag, digits only.
namespace ss_islem {
qint64 tam(const Json &v);
bool bayrak(const Json &v);
QString metin(const Json &v);
// A note's date: seconds since 1970 shown in local time, a server date-time as dd.MM.yyyy HH:mm,
// anything else trimmed as it came.
QString tarih(const Json &v);
} // namespace ss_islem

class SsIslemIstemci {
public:
    static constexpr bool kOturumaAit = true;

    explicit SsIslemIstemci(Kapsayici &oturum);
    SsIslemIstemci(HttpClient &istemci, EtAktarim::ReddiBildir reddiBildir);

    static QString yol(const QString &no, const QString &ek);

    static Json durumGovdesi(qint64 durum, bool sms, bool eposta, bool bildirim, bool kilit);
    static Json iptalGovdesi(bool iptal);
    static Json notEkleGovdesi(const QString &icerik, bool musteriGorebilir);
    static Json notSilGovdesi(qint64 notId);
    static Json kalemGovdesi(const QString &durum, std::optional<bool> iadeKilit,
                             std::optional<qint64> kalemId);

    QCoro::Task<SsIslem> oku(QString no) const;
    // A write of one of the bodies above with its suffix ("durum", "iptal", "not-ekle", "not-sil",
    // "kalem") under the request id; the server's message.
    QCoro::Task<QString> yaz(QString no, QString ek, Json govde, QString kimlik) const;

private:
    EtAktarim aktarim_;
};

SsIslemIstemci &ssIslemIstemciProvider(Kapsayici &oturum);

TARVIX_OTURUM_SAGLAYICISI(SsIslemSaglayici, ssIslemProvider, SaglayiciAilesi<QString, SsIslem>);

} // namespace tarvix
