#pragma once

#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/ekranlar/takvim/tk_bildirim.h"
#include "app/ekranlar/takvim/tk_etkinlik.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <qcoro/qcorotask.h>

#include <utility>

namespace tarvix {

class HttpClient;
class Kapsayici;
class YetkiReddi;

// The due reminders and when to ask again.
struct TkVadesiGelenler {
    QList<TkBildirim> items;
    int aralikSn = 60; // the next poll, in seconds (10–300)
    qint64 okunmamis = 0;
    QString sunucuZamani;
};

// The recent reminders, unread and read, in the server's order.
struct TkYakinGecmis {
    QList<TkBildirim> okunmamis;
    QList<TkBildirim> okunan;
};

// The result of a calendar write.
struct TkKayit {
    QString mesaj;
    Json veri = Json::object();

    qint64 guncellenen() const;
    bool etkinlikTamamlandi() const;
};

// A GET query cleaned: null values, blank texts and empty lists left out; texts trimmed; lists as
// their trimmed non-empty items joined by ","; dates yyyy-MM-dd; flags 1 or 0.
QList<std::pair<QString, QString>> tkSorguTemizle(const QList<std::pair<QString, QVariant>> &sorgu);

// The company calendar's client over the module transport. Every failure is thrown as TkHata;
// a 403 that refuses a right is noted in the session's refused set.
class TakvimIstemci {
public:
    static constexpr bool kOturumaAit = true;
    explicit TakvimIstemci(Kapsayici &kapsayici);
    explicit TakvimIstemci(HttpClient &client, YetkiReddi *ret = nullptr);

    QCoro::Task<TkVadesiGelenler> vadesiGelenler();
    QCoro::Task<TkYakinGecmis> yakinGecmis();
    QCoro::Task<TkKayit> gosterildi(qint64 id);
    QCoro::Task<TkKayit> okundu(qint64 id);
    // Minutes outside 1–1440 are refused before any request.
    QCoro::Task<TkKayit> ertele(qint64 id, qint64 dakika);
    QCoro::Task<TkKayit> tamamla(qint64 id);
    QCoro::Task<TkKayit> tumunuOku();
    QCoro::Task<QList<TkEtkinlik>> etkinlikler(QDateTime baslangic, QDateTime bitis, QStringList turler = {},
                                               QString arama = {});
    QCoro::Task<QList<TkEtkinlik>> yaklasan(int limit);
    QCoro::Task<QList<TkOzelGun>> ozelGunler();
    QCoro::Task<TkKayit> olustur(Json govde);

    // The right a request needs: "calendar.create" for a new event, else "calendar.view".
    static QString yetenekIcin(const QString &yol, const QByteArray &yontem);

private:
    QCoro::Task<Json> oku(QString yol, QList<std::pair<QString, QVariant>> sorgu);
    QCoro::Task<TkKayit> yaz(QString yol, Json govde);

    ModulAktarim aktarim_;
};

TakvimIstemci &takvimIstemciProvider(Kapsayici &kapsayici);

} // namespace tarvix
