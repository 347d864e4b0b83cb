#pragma once

#include "app/core/tema.h"
#include "app/ekranlar/kasa/cekirdek/kasa_islem_akisi.h"
#include "app/ekranlar/kasa/cekirdek/ks_hata.h"
#include "app/ekranlar/kasa/gunsonu/kasa_gun_sonu_kayitlari.h"
#include "app/ekranlar/kasa/kasa_yazici.h"

#include <QDateTime>
#include <QObject>
#include <QRgb>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

namespace tarvix {

class Kapsayici;
class KasaIstemci;
class KasaSunucuYetkiNotifier;
class KasaYerel;
struct KasaYetki;

// The close confirmation: the danger-style question with its points and the difference panel.
struct KasaKapanisOnayi {
    QString baslik;
    QString dugme;
    QString metin;
    QStringList maddeler;
    QString farkEtiketi; // empty: no difference panel
    QString farkMetni;
    QRgb farkRengi = 0;
};

// What the day end asks of the person at the till: confirmations and toasts. The window fills
// them with the till's dialogs; tests with recordings. An empty confirmation answers no.
struct KasaGunSonuSorulari {
    std::function<QCoro::Task<bool>(const KasaKapanisOnayi &soru)> onay;
    std::function<void(QString metin, bool hata)> bildirim;
};

// The day end of one till without a window: the day's figures, the cash count and its checks,
// the Z close through its own idempotent write flow (a pending record per company and user
// before the send, the same id on every resend), the release of an unclear close, the restore
// of one left by an earlier run, and the Z print. Every change is signalled by degisti.
class KasaGunSonuDenetleyici : public QObject {
    Q_OBJECT
public:
    using Yazdir = std::function<QCoro::Task<KsBaskiSonucu>(KasaFis fis)>;

    struct Bagimliliklar {
        qint64 firma = 0;
        qint64 kullanici = 0;
        QString kullaniciAdi;
        KasaYerel *yerel = nullptr;
        KasaIstemci *istemci = nullptr;
        KasaSunucuYetkiNotifier *sunucuYetki = nullptr; // asked to load; may be none
        Yazdir yazdir;                                  // none: nothing prints
        KsAkisAyari akisAyari = kasaAkisAyari();
        std::function<QDateTime()> simdi; // the machine's clock when none
    };
    static Bagimliliklar oturumdan(Kapsayici &oturum);

    static constexpr QRgb kKirmizi = Tema::Palet::kirmizi600;
    static constexpr QRgb kYesil = Tema::Palet::yesil700;
    static inline const QString kBirakmaUyarisi =
        QStringLiteral("Sunucuya sorulamadı — kapanış bırakılmadı. Bağlantı gelince yeniden deneyin.");

    // Starts loading the figures and taking up a pending close at once.
    KasaGunSonuDenetleyici(Bagimliliklar b, qint64 kasaId, QString kasaAdi, KasaGunSonuSorulari sorular = {},
                           QObject *ust = nullptr);
    ~KasaGunSonuDenetleyici() override;

    KasaGunSonuSorulari &sorular() { return sorular_; }
    KsIslemAkisi<KasaKapanisSonucu> *akis() const { return akis_.get(); }

    qint64 kasaId() const { return kasaId_; }
    const QString &kasaAdiVerilen() const { return kasaAdi_; }
    // The summary's till name, else the one given.
    QString kasaAdi() const;
    const QDateTime &tarih() const { return tarih_; }
    bool bugun() const;
    const std::optional<KasaGunSonu> &ozet() const { return ozet_; }
    const std::optional<KsHata> &yuklemeHatasi() const { return yuklemeHatasi_; }
    bool yukleniyor() const { return yukleniyor_; }
    const QString &baskiDurumu() const { return baskiDurumu_; }
    const std::optional<Json> &bekleyenGovde() const { return bekleyenGovde_; }
    const std::optional<QString> &birakmaUyarisi() const { return birakmaUyarisi_; }

    // The four fields, as typed.
    const QString &sayilan() const { return sayilan_; }
    const QString &birakilan() const { return birakilan_; }
    const QString &acilis() const { return acilis_; }
    const QString &notMetni() const { return not_; }
    void sayilanAyarla(const QString &m);
    void birakilanAyarla(const QString &m);
    void acilisAyarla(const QString &m);
    void notAyarla(const QString &m);

    // The opening cash applies: the till's first Z, counted over the whole till.
    static bool acilisAlani(const KasaGunSonu &ozet);
    // The expected drawer cash: the server's, plus the typed opening cash of a first Z.
    double beklenen(const KasaGunSonu &ozet) const;
    // Red from a difference of 0.005 on, else green; "+" before one above 0.004.
    static QRgb farkRengi(double fark);
    static QString isaretliFark(double fark);
    // The preview under the fields; none while busy or when the count is unreadable.
    std::optional<QString> onizleme() const;
    // The period may be closed here: today, an open period, and the server's word (or, when it
    // gave none, movement for a user who may close the day).
    bool kapatilabilir(const KasaYetki &yetki) const;
    // Sending, asking or unclear.
    bool mesgul() const;

    QCoro::Task<> yukle();
    QCoro::Task<> gunKaydir(int gun);
    QCoro::Task<> kapatGonder();
    QCoro::Task<> tekrarDene();
    QCoro::Task<> birak();
    QCoro::Task<> kayitYukle();
    QCoro::Task<> zYazdir(KasaKapanisSonucu sonuc);

Q_SIGNALS:
    void degisti();
    // The four fields were emptied after a close.
    void alanlarTemizlendi();

private:
    QCoro::Task<> islemKaydet(std::optional<QString> islemId);
    void kapatDegisti();
    void bildir(const QString &metin);
    QDateTime simdi() const;

    qint64 firma_;
    qint64 kullanici_;
    QString kullaniciAdi_;
    KasaYerel *yerel_;
    KasaIstemci *istemci_;
    Yazdir yazdir_;
    std::function<QDateTime()> saat_;
    qint64 kasaId_;
    QString kasaAdi_;
    KasaGunSonuSorulari sorular_;
    std::unique_ptr<KsIslemAkisi<KasaKapanisSonucu>> akis_;

    QDateTime tarih_;
    std::optional<KasaGunSonu> ozet_;
    std::optional<KsHata> yuklemeHatasi_;
    bool yukleniyor_ = false;
    quint64 yukSayaci_ = 0;
    QString sayilan_, birakilan_, acilis_, not_;
    std::optional<KasaGunSonu> anlikOzet_;
    QString baskiDurumu_;
    std::optional<Json> bekleyenGovde_;
    std::optional<QString> birakmaUyarisi_;
};

} // namespace tarvix
