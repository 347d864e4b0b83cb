#pragma once

#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/ekranlar/takvim/tk_bildirim.h"
#include "app/ekranlar/takvim/ortak/tk_etkinlik.h"
#include "app/ekranlar/takvim/tk_ayarlar.h"
#include "app/ekranlar/takvim/tk_kayitlar.h"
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
    // The event writes go under the caller's request id (kimlik), which it keeps while the same
    // form sends the same body, so a lost answer sent again cannot make the event twice.
    QCoro::Task<TkKayit> olustur(Json govde, QString kimlik = {});
    // Only the changed keys; "id" is added.
    QCoro::Task<TkKayit> guncelle(qint64 id, Json govde, QString kimlik);
    QCoro::Task<TkKayit> sil(qint64 id, QString kimlik);
    // An empty data object is no event.
    QCoro::Task<TkEtkinlik> detay(qint64 id);
    QCoro::Task<QList<TkTatil>> tatiller(QDate baslangic, QDate bitis);
    QCoro::Task<QList<TkUlke>> ulkeler();
    QCoro::Task<TkAyarlar> ayarlar();
    // The settings form's values (TkAyarlar::formDegerleri); the saved settings come back.
    QCoro::Task<TkAyarlar> ayarKaydet(Json degerler, QString kimlik = {});

    using Suzgec = QList<std::pair<QString, QVariant>>;
    QCoro::Task<TkSayfa<TkHatirlaticiSatiri>> hatirlaticiRaporu(Suzgec suzgec);
    QCoro::Task<TkSayfa<TkBildirimSatiri>> bildirimRaporu(Suzgec suzgec);
    QCoro::Task<TkBildirimDetayi> bildirimDetay(qint64 id);
    QCoro::Task<TkSayfa<TkOzelGun>> ozelGunRaporu(Suzgec suzgec);
    // The CSV of one report ("reminders", "notifications" or "holidays"; any other type is refused
    // before sending) with the report's filters but its page; "takvim_<type>.csv" when the server
    // names no file.
    QCoro::Task<TkIndirme> disaAktarDosya(QString tur, Suzgec suzgec);

    QCoro::Task<QList<TkAiOneri>> aiOneriler();
    QCoro::Task<QList<TkAiOneri>> aiGecmis();
    QCoro::Task<QList<TkAiOneri>> aiUret();
    // Under the caller's request id (kimlik), which it keeps while the same suggestion goes with the
    // same date, so a lost answer sent again cannot apply it twice.
    QCoro::Task<TkAiSonuc> aiUygula(qint64 id, std::optional<QDate> yeniTarih = std::nullopt,
                                    QString kimlik = {});
    // The body of that apply.
    static Json aiUygulaGovdesi(qint64 id, const std::optional<QDate> &yeniTarih);
    QCoro::Task<TkKayit> aiYoksay(qint64 id);
    QCoro::Task<TkKayit> aiGeriAl(qint64 id);

    // The right a request needs: every read "calendar.view" but the export's "calendar.export";
    // the writes by their path (an unknown one "calendar.edit").
    static QString yetenekIcin(const QString &yol, const QByteArray &yontem);
    // The file name of a "content-disposition" header, not percent-decoded, with the characters
    // a file name cannot hold made "_"; "" when it names none.
    static QString dosyaAdi(const QString &baslik);

private:
    QCoro::Task<Json> oku(QString yol, QList<std::pair<QString, QVariant>> sorgu);
    QCoro::Task<Json> yazZarf(QString yol, Json govde, QString kimlik = {}, HttpSureleri sureler = {});
    QCoro::Task<TkKayit> yaz(QString yol, Json govde, QString kimlik = {});
    // A write whose body is only the record's id.
    QCoro::Task<TkKayit> kimlikYaz(QString yol, qint64 id);
    QCoro::Task<TkIndirme> indir(QList<std::pair<QString, QVariant>> sorgu);

    ModulAktarim aktarim_;
};

TakvimIstemci &takvimIstemciProvider(Kapsayici &kapsayici);

} // namespace tarvix
