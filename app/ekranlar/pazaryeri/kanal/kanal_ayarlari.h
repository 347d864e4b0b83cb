#pragma once

// The order settings of both channels and the Shopier categories without a window: the checks,
// the bodies, the reads and writes with their outcomes, and the open-outcome state that blocks
// further Shopier writes until a read succeeds.

#include "app/ekranlar/pazaryeri/kanal/kanal_istemci.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_siparis_denetleyici.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QObject>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <optional>
#include <variant>

namespace tarvix {

class Kapsayici;

// The interval typed: a whole number from 5 to 1440 after trimming, else none.
std::optional<int> idefixAralikOku(const QString &metin);
// The Shopier save's body (every value a text), or the first failed check's text.
std::variant<Json, QString> shopierAyarGovdesi(bool otomatik, const QString &aralik, const QString &komisyon,
                                               const QString &kargo);
// Empty, or YYYY-MM-DD by its form only.
bool shopierTarihGecerli(const QString &metin);
// A number of the settings as the inputs show it: dpxSayiYaz with "," for ".".
QString shopierSayiMetni(double sayi);

// The idefix automatic-fetch card.
class IdefixAyarDenetleyici : public QObject {
    Q_OBJECT
public:
    static inline const QString kAralikHatasi = QStringLiteral("Aralık 5-1440 dakika arasında olmalı");
    static inline const QString kOneri = QStringLiteral("\"Yenile\" ile ayarı kontrol edin");

    explicit IdefixAyarDenetleyici(HttpClient &client, QObject *ust = nullptr);
    explicit IdefixAyarDenetleyici(Kapsayici &oturum, QObject *ust = nullptr);

    const std::optional<Json> &ayar() const { return ayar_; }
    const std::optional<QString> &hata() const { return hata_; }
    bool yukleniyor() const { return yukleniyor_; }
    bool kaydediliyor() const { return kaydediliyor_; }
    bool otomatik() const { return otomatik_; }
    const QString &aralik() const { return aralik_; }
    bool yazabilir() const;
    bool kayitYok() const;

    void otomatikAyarla(bool acik);
    void aralikYaz(const QString &metin);
    QCoro::Task<> yukle();
    void doldur(const Json &ayar);
    // None while a save runs; a failed check is refused with its text and sends nothing.
    QCoro::Task<std::optional<KanalYazimSonucu>> kaydet();

Q_SIGNALS:
    void degisti();

private:
    KanalIstemci istemci_;
    std::optional<Json> ayar_;
    std::optional<QString> hata_;
    bool yukleniyor_ = true, kaydediliyor_ = false, otomatik_ = false;
    QString aralik_;
    KanalKimligi kimlik_;
};

// The Shopier settings and dated-fetch card.
class ShopierAyarDenetleyici : public QObject {
    Q_OBJECT
public:
    static inline const QString kTarihHatasi = QStringLiteral("Tarih biçimi YYYY-AA-GG olmalı.");

    explicit ShopierAyarDenetleyici(HttpClient &client, std::function<void()> listeyiYenile,
                                    QObject *ust = nullptr);
    ShopierAyarDenetleyici(Kapsayici &oturum, std::function<void()> listeyiYenile, QObject *ust = nullptr);

    bool yuklendi() const { return yuklendi_; }
    bool yazabilir() const { return yazabilir_; }
    bool belirsiz() const { return belirsiz_; }
    bool kaydediliyor() const { return kaydediliyor_; }
    bool cekiliyor() const { return cekiliyor_; }
    bool otomatik() const { return otomatik_; }
    const std::optional<QString> &hata() const { return hata_; }
    const std::optional<QString> &formHatasi() const { return formHatasi_; }
    QString aralik, komisyon, kargo, baslangic, bitis;

    void otomatikAyarla(bool acik);
    QCoro::Task<> yukle();
    QCoro::Task<std::optional<KanalYazimSonucu>> kaydet();
    QCoro::Task<std::optional<KanalYazimSonucu>> cek();

Q_SIGNALS:
    void degisti();

private:
    KanalIstemci istemci_;
    std::function<void()> listeyiYenile_;
    bool yuklendi_ = false, yazabilir_ = false, belirsiz_ = false, kaydediliyor_ = false, cekiliyor_ = false,
         otomatik_ = false;
    std::optional<QString> hata_, formHatasi_;
    KanalKimligi kayitKimligi_, cekimKimligi_;
};

// The Shopier categories tab.
class ShopierKategoriDenetleyici : public QObject {
    Q_OBJECT
public:
    static inline const QString kBelirsiz =
        QStringLiteral("Bağlantı koptu ya da sunucu yanıt vermedi; işlem Shopier'de gerçekleşmiş olabilir. "
                       "Yeniden denemeden önce durumu yenileyin.");

    explicit ShopierKategoriDenetleyici(HttpClient &client, QObject *ust = nullptr);
    explicit ShopierKategoriDenetleyici(Kapsayici &oturum, QObject *ust = nullptr);

    const std::optional<Json> &veri() const { return veri_; }
    const std::optional<QString> &hata() const { return hata_; }
    bool yukleniyor() const { return yukleniyor_; }
    bool belirsiz() const { return belirsiz_; }
    // None when idle, "yenile", "hepsi", or the opened row's "zelpa_id".
    const QString &mesgul() const { return mesgul_; }
    // Writable, the connection active, and no open outcome.
    bool eylemVar() const;
    QList<Json> eksikler() const;

    // The confirmation of opening all (the first ten missing rows and "… ve n kategori daha")
    // or one row: title and items.
    struct Onay {
        QString baslik;
        QStringList maddeler;
    };
    Onay onay(const std::optional<Json> &satir) const;

    QCoro::Task<> yukle();
    // A finished write: what the screen shows (a toast, a dialog of per-category errors, a
    // refusal or the open outcome). None when nothing ran.
    struct Sonuc {
        KanalSonuc sonuc = KanalSonuc::tamam;
        QString metin;
        QStringList hatalar;
    };
    QCoro::Task<std::optional<Sonuc>> ac(std::optional<Json> satir);
    QCoro::Task<std::optional<Sonuc>> yenile();

Q_SIGNALS:
    void degisti();

private:
    QCoro::Task<std::optional<Sonuc>> yaz(QString yol, Json govde, QString isaret, QString bos);
    KanalIstemci istemci_;
    std::optional<Json> veri_;
    std::optional<QString> hata_;
    bool yukleniyor_ = true, yazabilir_ = false, belirsiz_ = false;
    QString mesgul_;
    KanalKimligi kimlik_;
};

} // namespace tarvix
