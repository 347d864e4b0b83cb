#pragma once

#include "app/ekranlar/ayarlar/veri/ay_kayitlari.h"
#include "app/ekranlar/ayarlar/veri/ay_cihaz.h"
#include "app/ekranlar/ayarlar/veri/ay_kullanici.h"
#include "app/ekranlar/ayarlar/veri/ay_yetkiler.h"
#include "app/ekranlar/ortak/modul_aktarim.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace tarvix {

class HttpClient;
class Kapsayici;
class YetkiReddi;

// The outcome of a company save: the new view when the answer carried one (else the caller
// fetches it again) and the message to show.
struct AyFirmaKayitSonucu {
    std::optional<AyFirmaGorunumu> gorunum;
    QString mesaj;
};

// What the company save sends besides the field values.
struct AyFirmaKaydi {
    QHash<QString, QString> degerler; // by the keys of ayFirmaAlanlari()
    QString istekKimligi;             // "X-Istek-Kimligi"; the caller keeps it for a retry
    QString dosyaAdi = QStringLiteral("logo.png");
    std::optional<QByteArray> dosya; // a picked logo's bytes
    bool logoKaldir = false;
    QString logoUrl;
};

// The settings area's client, over the module transport: reads are GET requests, writes
// form-encoded POST requests with a request id, the company save a multipart form. Every failure
// arrives as AyarHata; a 403 also marks the right it names as refused for the session. No write
// is sent twice by itself.
class AyarlarIstemci {
public:
    static constexpr bool kOturumaAit = true;
    static inline const QString kYonetimYetkisi = QStringLiteral("settings.manage_users");

    explicit AyarlarIstemci(Kapsayici &oturum);
    AyarlarIstemci(HttpClient &client, YetkiReddi *ret);

    QCoro::Task<AyFirmaGorunumu> firma() const;
    QCoro::Task<AyFirmaKayitSonucu> firmaKaydet(AyFirmaKaydi kayit) const;

    QCoro::Task<QList<AyKullanici>> kullanicilar() const;
    QCoro::Task<QList<AyGrup>> gruplar() const;
    QCoro::Task<QSet<qint64>> grupYetkileri(qint64 id) const;
    QCoro::Task<QList<AyYetkiModulu>> katalog() const;
    QCoro::Task<AyKullaniciDetay> kullanici(qint64 id) const;
    QCoro::Task<AyKullaniciSecenekleri> secenekler() const;
    // A new user (id below 1) to "/settings/user/create" under istekKimligi, which the caller
    // keeps while the input is unchanged; an edit to "/settings/user/save" with a fresh one.
    QCoro::Task<AyKayitSonucu> kullaniciKaydet(AyKullaniciKaydi kayit, QString istekKimligi = {}) const;
    // The same send from a body already made (a create taken up again from the pending file).
    QCoro::Task<AyKayitSonucu> kullaniciGonder(bool yeni, QList<std::pair<QString, QString>> govde,
                                               QString istekKimligi) const;
    // A new group under istekKimligi (kept by the caller as above; a fresh one when empty).
    QCoro::Task<QString> grupOlustur(QString ad, QString aciklama, QSet<qint64> secili,
                                     QString istekKimligi = {}) const;
    QCoro::Task<AyCihazListesi> cihazlar() const;
    QCoro::Task<QString> grupGuncelle(qint64 id, QString ad, QString aciklama, QSet<qint64> secili) const;
    QCoro::Task<QString> grupSil(qint64 id) const;
    QCoro::Task<QString> sifreBelirle(qint64 id, QString yeni, QString tekrar,
                                      std::optional<QString> eski = std::nullopt) const;
    QCoro::Task<QString> pasiflestir(qint64 id) const;
    QCoro::Task<QString> kaldir(qint64 id) const;
    QCoro::Task<QString> cihazKes(QString tur, qint64 id) const;

    // The group body: name, description and one "permission_ids[]" per right, ascending.
    static QList<std::pair<QString, QString>> grupGovdesi(const QString &ad, const QString &aciklama,
                                                          const QSet<qint64> &secili);
    // The company save's parts, in the order they go.
    static HttpCokParca firmaParcalari(const AyFirmaKaydi &kayit);

private:
    QCoro::Task<QString> yaz(QString yol, QList<std::pair<QString, QString>> alanlar, QString varsayilan,
                             QString kimlik = {}) const;

    ModulAktarim aktarim_;
};

AyarlarIstemci &ayarlarIstemciProvider(Kapsayici &oturum);

// The ids of a list, or of an object's values, that read as whole numbers of 1 or more.
QSet<qint64> ayKimlikKumesi(const Json &deger);

} // namespace tarvix
