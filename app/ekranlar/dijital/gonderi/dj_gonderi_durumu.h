#pragma once

#include "app/ekranlar/dijital/dj_ai_kayitlari.h"
#include "app/ekranlar/dijital/dj_ajans_kayitlari.h"
#include "app/ekranlar/dijital/dj_hata.h"
#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"
#include "app/ekranlar/dijital/gonderi/dijital_gelismis_alanlar.h"
#include "app/kit/ikon.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace tarvix {

// One medium of the composer's form. A fresh anahtar for every medium added; replacing one in
// place keeps it, so an upload that ends late finds its tile and a removed tile stays removed.
// Uploading while it has neither a medium nor an error; an upload whose outcome is open
// (belirsiz) keeps its request id until the user sends the same file again or removes it.
struct DjGonderiMedyasi {
    quint64 anahtar = 0;
    QString dosyaAdi;
    QString yol; // the local file of an upload
    std::optional<DjMedya> medya;
    QString hata;
    bool belirsiz = false;
    QString kimlik; // the upload's request id

    bool hazir() const { return medya.has_value(); }
    bool basarisiz() const { return !medya && !hata.isEmpty() && !belirsiz; }
    bool yukleniyor() const { return !medya && hata.isEmpty() && !belirsiz; }
};

// A check that failed: the error box's title and text.
struct DjGonderiHatasi {
    QString baslik, mesaj;
    bool paneliAc = false;
    bool operator==(const DjGonderiHatasi &) const = default;
};

// The confirmation asked before a write.
struct DjGonderiOnayi {
    QString baslik, dugme, metin;
    QStringList maddeler;
    bool tehlike = false;
};

// A notice above the composer's cards.
struct DjGonderiUyarisi {
    QString metin;
    QRgb renk = 0;
    Ikon ikon{};
};

// What adding one file did.
enum class DjMedyaEklemesi { eklendi, desteklenmeyen, sinirDolu };

// The post composer's state and its rules, without a window: the route's values, the accounts
// chosen, the content, the publish card's choices, the post being edited and its lock, the
// checks in their order with their messages, the confirmations, the bodies, and what clearing
// the form keeps. The clock is given (tests drive it).
class DjGonderiDurumu {
public:
    using Saat = std::function<QDateTime()>;

    static constexpr int kMetinSiniri = 2200;
    static constexpr int kMedyaSiniri = 10;
    static constexpr qint64 kEnAzIleri = 300;         // seconds
    static constexpr qint64 kSecimAraligi = 31536000; // seconds

    DjGonderiDurumu(qint64 cariId, QString tarih, qint64 duzenle, Saat saat = {});

    // The content types in their order, with their labels.
    static QList<std::pair<QString, QString>> turler();
    static bool turGecerli(const QString &tur);
    static QString turIpucu(const QString &tur);

    // The next 5-minute mark strictly after t's minute.
    static QDateTime yuvarla(const QDateTime &t);
    // "2025-03-14 09:05", the form the server takes.
    static QString zamanMetni(const QDateTime &t);
    static QString hesapEtiketi(const DjHesap &h);
    // "@" and the user name, once.
    static QString kullaniciEtiketi(const QString &ad);
    static bool bagli(const DjHesap &h);
    static QString bagliDegilNedeni(const DjHesap &h);
    static QString saltOkunurNedeni(const DjGonderiDetay &g);
    // The last path segment of an address ("medya" without one).
    static QString dosyaAdi(const QString &url);

    QDateTime simdi() const { return saat_(); }
    bool duzenleme() const { return duzenleId > 0; }

    // The route's day: 12:00 of it, or the earliest allowed time when that is sooner.
    void tarihOnDoldur(const QString &tarih);
    // The post read for editing fills the form.
    void doldur(const DjGonderiDetay &g);
    // The time the pickers open at, and their last day.
    QDateTime zamanOnerisi() const;
    QDate sonGun() const;
    void zamanSecildi(const QDateTime &t);

    // edit / create: the rights the server gave.
    QString kilitNedeni(bool duzenlemeYetkisi, bool olusturmaYetkisi) const;
    bool kilitli(const QString &kilitNedeni) const;
    QList<DjGonderiUyarisi> uyarilar(const QString &kilitNedeni) const;

    // The loaded post needs the client's approval.
    bool onayaBagli() const;
    bool onayGosterilir() const { return onay || onayaBagli(); }
    // "Hemen" is offered: always for a new post; for an edit with the right to create and a post
    // not waiting for AI approval.
    bool hemenSunulur(bool olusturmaYetkisi) const;
    QString gonderEtiketi() const;
    Ikon gonderSimgesi() const;
    void onayElleAyarla(bool deger);

    // The accounts shown: the list (new post), or the post's own account (edit).
    QList<DjHesap> gosterilenler(const QList<DjHesap> &liste) const;
    QList<DjHesap> seciliHesaplar(const QList<DjHesap> &gosterilen) const;
    // What is chosen but not a connected account of the list goes.
    void secimiBuda(const QList<DjHesap> &liste);
    void hesapSec(const DjHesap &h);

    QList<DjMedya> hazirMedya() const;
    std::optional<DjGonderiHatasi> dogrula(const QList<DjHesap> &secili) const;
    DjGonderiOnayi gonderOnayi(const QList<DjHesap> &secili) const;
    DjGonderiOnayi kaydetOnayi(const DjHesap &h) const;
    bool kaydetOnayaBagli() const { return onay || onayaBagli(); }
    Json ortakGovde() const;
    Json yayinGovdesi(const QList<DjHesap> &secili) const;
    Json duzenleGovdesi() const;
    // After a successful publish: the content goes, the accounts, client and type stay.
    void formuTemizle(const QList<DjHesap> &gosterilen);

    // A file picked or dropped: checked, then added as uploading.
    DjMedyaEklemesi medyaEkle(const QString &yol, quint64 *anahtar = nullptr);
    static bool uzantiGecerli(const QString &dosyaAdi);
    DjGonderiMedyasi *medyaBul(quint64 anahtar);
    void medyaSil(quint64 anahtar);
    // An AI result taken into the form; false when a picture did not fit the gallery.
    bool aiUygula(const DjAiSonucu &s);
    // A new AI picture in place of the AI one.
    void yenidenUretildi(const DjMedya &m, const DjAiGorselIstegi &istek);
    int aiGorselIndeksi() const;

    // Whether the form holds input that leaving would lose.
    bool kirli() const;

    qint64 duzenleId = 0;
    qint64 cariId = 0;
    QList<qint64> secili;
    QString tur = QStringLiteral("post");
    QList<DjGonderiMedyasi> medyalar;
    QString metin;
    DjGelismisAlanlar alanlar;
    bool gelismisAcik = false;
    bool zamanla = false;
    std::optional<QDateTime> planlanan;
    bool onay = false;
    bool onayElle = false;
    bool gonderiliyor = false;
    std::optional<DjAiGorselIstegi> aiIstegi;
    QString aiMedyaUrl;
    bool yenidenUretiliyor = false;
    std::optional<DjGonderiDetay> yuklenen;
    std::optional<DjHata> yuklemeHatasi;
    bool yukleniyor = false;
    QString kilitMetni;
    QString gecmisZaman;

private:
    DjGonderiMedyasi hazirMedyasi(const DjMedya &m);

    Saat saat_;
    quint64 sonrakiAnahtar_ = 1;
};

// The result dialog's reading of a publish or edit answer.
struct DjSonucBasligi {
    Ikon ikon{};
    QRgb renk = 0;
    QString metin;
};
DjSonucBasligi djSonucBasligi(const DjYayinSonucu &s, bool duzenleme);
// One account's line: "@name · message" without the retry remark, "Tamam"/"Hata" when empty.
QString djSonucSatiri(const DjYayinSatiri &s);
// The orange note under the rows; empty for none.
QString djSonucNotu(const DjYayinSonucu &s);

} // namespace tarvix
