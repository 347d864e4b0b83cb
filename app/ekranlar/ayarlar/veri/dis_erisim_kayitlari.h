#pragma once

// What the outside-access pages read of the server's replies and decide without drawing: the
// web-service agreement and users, webhook endpoint lines, the AI connections' tiles and logs,
// moderation records and pages, business partners' statuses and the rights grid. Every value is
// read leniently (az… readers); nothing here keeps a secret.

#include "app/kit/dpx_sayfa_hesabi.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace tarvix {

// The failure text of the outside-access pages when the error carries none of its own.
extern const QString kDisGenelHata;
// The message of any failure: an ApiException's, else kDisGenelHata.
QString disHataMetni(const std::exception_ptr &hata);

// ---- web service

// The agreement counts as accepted for any "onay" that is not null (false and 0 too); a reply
// without "sozlesme" or with "onay" null shows the agreement.
bool wsSozlesmeOnayli(const Json &veri);
// The agreement's simple HTML as plain text: block ends and line breaks to line breaks, other tags
// dropped, "&nbsp;" then "&amp;" replaced once each, trimmed.
QString wsSozlesmeMetni(const QString &html);
// A user's endpoint count ("webhook"."toplam", a numeric text counts).
qint64 wsWebhookSayisi(const Json &kullanici);
// The number of scope keys (0 when "kapsamlar" is no list).
int wsKapsamSayisi(const Json &kullanici);
// The scope groups in the order sent: group caption → (key, label) pairs.
QList<std::pair<QString, QList<std::pair<QString, QString>>>> wsKapsamGruplari(const Json &veri);

// The user window's check, in order: the name, then the e-mail (when given), then one scope.
std::optional<QString> wsKullaniciDenetle(const QString &ad, const QString &eposta,
                                          const QStringList &kapsamlar);
// The body of a user's save: "id" only when editing.
Json wsKullaniciGovdesi(std::optional<qint64> id, const QString &ad, const QString &eposta,
                        const QStringList &kapsamlar, const QString &ipListesi);

// The key reply's rows, in order: (label, value); the company and client id only when given, the
// secret always.
QList<std::pair<QString, QString>> wsAnahtarSatirlari(const Json &data);

// A webhook endpoint: "aktif" 1 (or the text "1") delivers, anything else (true too) is paused.
bool wsUcAktif(const Json &uc);
// "Aktif"/"Durduruldu", the consecutive failures when above 0, the server's reason when given,
// joined by " · ".
QString wsUcAltSatiri(const Json &uc);
// Whether an address a user may be shown as an endpoint's is a web address: http or https, a
// host, no user part. The client never sends one; the row shows other text as sent.
bool wsWebhookAdresiGecerli(const QString &adres);

// ---- AI connections

// Only the JSON true.
bool yzYonetici(const Json &veri);
// Connections whose "durum" is exactly "aktif".
int yzAktifSayisi(const Json &veri);
// A log row's action and result texts: the changes' or the security records'.
QString yzDegisiklikIslemi(const Json &kayit);
QString yzDegisiklikSonucu(const Json &kayit);
QString yzGuvenlikIslemi(const Json &kayit);
QString yzGuvenlikSonucu(const Json &kayit);

// ---- moderation

// A reported message of a deleted message: "mesaj_silindi" read as a truth value, so 0, false, ""
// and "0" leave the text shown.
bool modMesajSilindi(const Json &kayit);
// The pages of a reply: ceil(toplam / sayfa_boyutu) when both are at least 1, else 1.
DpxSayfaHesabi modSayfaHesabi(int sayfa, qint64 toplam, qint64 sayfaBoyutu);
// The count text of a page: "45 kayıt · Sayfa 1/3".
QString modSayimMetni(const DpxSayfaHesabi &h);
// A label from a map key → label, else the key itself.
QString modEtiket(const Json &harita, const QString &anahtar);
// Which marks a report offers by its state: "İncelendi" only for "yeni", "İşlem Yapıldı" unless
// already "islem_yapildi".
bool modIncelenebilir(const QString &durum);
bool modIslemYapilabilir(const QString &durum);

// ---- business partners

// The rights of one module, in the order they are sent, with their captions.
extern const std::pair<const char *, const char *> kIoHaklar[5];

struct IoDurum {
    QString metin;
    QString ton; // the kit's pill tone key
};
IoDurum ioDurum(const Json &talep);
// "eposta · telefon", the empty ones left out.
QString ioIletisim(const Json &talep);
// A module's label: a text, or of a map its "label", else "ad", else its first value.
QString ioModulEtiketi(const Json &etiket);
// A right is on only for the integer 1 or a text that reads as 1.
bool ioHakAcik(const Json &deger);

// The rights grid of the rights window: every module of the modules map × the five rights.
class IoIzinler {
public:
    IoIzinler(const Json &moduller, const Json &mevcut);
    const QStringList &moduller() const { return moduller_; }
    bool acik(const QString &modul, const QString &hak) const;
    // A box clicked to deger: "full_access" turned on turns all five on; any box turned off turns
    // "full_access" off.
    void ayarla(const QString &modul, const QString &hak, bool deger);
    // Every module, each right as 1 or 0 in the fixed order.
    Json govde() const;
    bool operator==(const IoIzinler &) const = default;

private:
    QStringList moduller_;
    QList<QList<bool>> haklar_;
};

} // namespace tarvix
