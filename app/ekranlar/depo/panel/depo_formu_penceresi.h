#pragma once

#include "app/ekranlar/depo/depo_hata.h"
#include "app/ekranlar/depo/panel/depo_paneli_verisi.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace tarvix {

class DepoLokasyonBolumu;
class DpxAlan;
class DpxFormDurumu;
class DpxGirdi;
class DpxOnayKutusu;
class Kapsayici;

// Creates a warehouse, or edits one with its locations. True only when it was closed after a
// save went through.
QCoro::Task<bool> depoFormuPenceresi(QWidget *baglam, Kapsayici &oturum, std::optional<DepoSatiri> depo);

// What the form holds, as typed.
struct DepoFormuDegerleri {
    QString ad, kod, sehir, ilce, adres, sorumlu, telefon, kapasite;
    bool aktif = true;

    // A row's values; a new warehouse's without one (active, everything else empty).
    static DepoFormuDegerleri satirdan(const std::optional<DepoSatiri> &depo);
    bool operator==(const DepoFormuDegerleri &) const = default;
};

// The save's body in its key order: every text trimmed and sent, empty ones as "", the capacity
// as its digits, "aktif" 1 or 0.
Json depoFormuGovdesi(qint64 id, const DepoFormuDegerleri &d);

// Only the digits of a capacity as typed or pasted ("25.000" → "25000", "12a3" → "123").
QString depoKapasiteRakamlari(const QString &metin);

// The dialog's body (public for tests): the fields, the location section of a saved warehouse,
// and the save. The operation id stays while the values do, so "Kaydet" after a lost answer can
// only bring back the first save's answer: never a second new warehouse.
class DepoFormuGovdesi : public QWidget {
    Q_OBJECT
public:
    struct Sorular {
        // Finishes when the alert is closed.
        std::function<QCoro::Task<>(QString baslik, QString detay)> hata{};
        std::function<void(const QString &mesaj, const QString &alt)> bildirim{};
        std::function<void()> kaydedildi{};
    };

    DepoFormuGovdesi(Kapsayici &oturum, std::optional<DepoSatiri> depo, QWidget *ust = nullptr);
    ~DepoFormuGovdesi() override;

    void sorularAyarla(Sorular sorular) { sorular_ = std::move(sorular); }
    // The window's editor state: the fields by the body's keys, so a refused save's field errors
    // stand under their fields. Until then (a body alone) its save is busy on a state of its own.
    void alanlariKaydet(DpxFormDurumu &durum);

    DepoFormuDegerleri degerler() const;
    bool mesgul() const;
    bool yeni() const { return !depo_.has_value(); }
    const QString &islemId() const { return islemId_; }

    DpxGirdi *ad() const { return ad_; }
    DpxGirdi *kod() const { return kod_; }
    DpxGirdi *kapasite() const { return kapasite_; }
    DpxOnayKutusu *aktif() const { return aktif_; }
    // The location section; null for a warehouse not saved yet.
    DepoLokasyonBolumu *lokasyonlar() const { return lokasyonlar_; }

    QCoro::Task<> kaydet();

    static constexpr const char *kYanitsiz = "Sunucudan yanıt alınamadı. Deponun kaydedilip kaydedilmediğini "
                                             "panelden kontrol edin; aynı bilgilerle "
                                             "yeniden kaydetmek ikinci bir depo açmaz.";

private:
    void girdiDegisti();
    void kapasiteDegisti(const QString &metin);
    // A refusal naming its fields under them, anything else (an open outcome too) in the alert.
    void reddiGoster(const QString &metin, const std::optional<DepoHata> &hata);

    Kapsayici &oturum_;
    std::optional<DepoSatiri> depo_;
    Sorular sorular_;
    QPointer<DpxFormDurumu> durum_;
    QList<std::pair<QString, DpxAlan *>> alanlar_;
    QString islemId_;
    DepoFormuDegerleri kimlikDegerleri_; // the values the operation id was taken for
    DpxGirdi *ad_;
    DpxGirdi *kod_;
    DpxGirdi *sehir_;
    DpxGirdi *ilce_;
    DpxGirdi *adres_;
    DpxGirdi *sorumlu_;
    DpxGirdi *telefon_;
    DpxGirdi *kapasite_;
    DpxOnayKutusu *aktif_;
    DepoLokasyonBolumu *lokasyonlar_ = nullptr;
};

} // namespace tarvix
