#pragma once

// The new-quote wizard without a window: the chosen customer and its data (only the answer for
// the customer still chosen counts), the contact, address, type, title and note, and the create.
// The create is one write on the modules' uncertain-write flow, its id the client key the server
// deduplicates by: while its outcome is open every field stays as it was sent and only "Tekrar
// dene" (the same body under the same key) or leaving is offered; a new attempt with other data
// is a new wizard. A definite answer ends it.

#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/ekranlar/teklif/teklif_hata.h"
#include "app/ekranlar/teklif/tkl_belge.h"
#include "app/ekranlar/teklif/tkl_sihirbaz.h"

#include <QObject>

#include <exception>
#include <optional>

namespace tarvix {

class Kapsayici;

using TklSihirbazAkisi = YazmaAkisi<TeklifYeniBelge, TeklifHata>;

class TeklifSihirbazDenetleyici : public QObject {
    Q_OBJECT
public:
    static inline const QString kCariYok = QStringLiteral("Önce müşteri (cari) seçin.");

    TeklifSihirbazDenetleyici(Kapsayici &oturum, qint64 cariId, QObject *ust = nullptr);
    ~TeklifSihirbazDenetleyici() override;

    const std::optional<TeklifCariAdayi> &cari() const { return cari_; }
    const std::optional<TeklifSihirbazVerisi> &veri() const { return veri_; }
    std::exception_ptr veriHatasi() const { return veriHatasi_; }
    bool yukleniyor() const { return yukleniyor_; }
    qint64 kisiId() const { return kisiId_; }
    qint64 adresId() const { return adresId_; }
    const QString &belgeTuru() const { return belgeTuru_; }
    const QString &baslik() const { return baslik_; }
    const QString &icNot() const { return icNot_; }
    const QString &cariMetni() const { return cariMetni_; }
    // The intent: this wizard's root and the customer.
    QString niyet() const;
    bool olusturuluyor() const;
    const std::optional<TeklifHata> &hata() const { return hata_; }
    // The last create's outcome is open: the fields are as sent and stay so.
    bool belirsiz() const;
    bool olusturabilir() const; // the session's create right
    // The types to choose from: the data's, else the four built in.
    QList<std::pair<QString, QString>> belgeTurleri() const;
    // The create body.
    Json govde() const;
    const TklSihirbazAkisi &akis() const { return *akis_; }

    void cariSec(const TeklifCariAdayi &aday);
    void cariMetniDegisti(const QString &metin);
    void kisiSec(qint64 id);
    void adresSec(qint64 id);
    void turSec(const QString &kod);
    void baslikAyarla(const QString &metin);
    void icNotAyarla(const QString &metin);

    QCoro::Task<> veriGetir();
    // The document made (or found under the key), else none: the state tells why.
    QCoro::Task<std::optional<TeklifYeniBelge>> olustur();

Q_SIGNALS:
    void degisti();

private:
    void veriyiUygula(const TeklifSihirbazVerisi &v);

    Kapsayici &oturum_;
    QString niyetKoku_;
    std::optional<TeklifCariAdayi> cari_;
    QString cariMetni_;
    std::optional<TeklifSihirbazVerisi> veri_;
    std::exception_ptr veriHatasi_;
    bool yukleniyor_ = false;
    qint64 kisiId_ = 0;
    qint64 adresId_ = 0;
    QString belgeTuru_ = QStringLiteral("urun_teklifi");
    QString baslik_;
    QString icNot_;
    std::optional<TeklifHata> hata_;
    TklSihirbazAkisi *akis_;
};

} // namespace tarvix
