#pragma once

#include "app/ekranlar/depo/depo_saglayicilar.h"
#include "app/ekranlar/depo/urun_kayit/urun_kayit_kurallari.h"
#include "app/kit/yuklenecek_gorsel.h"

#include <QObject>

#include <qcoro/qcorotask.h>

#include <functional>

namespace tarvix {

class Kapsayici;

// The suggestions of the category and brand inputs (the product list's header has them).
struct UrunOnerileri {
    QStringList kategoriler;
    QStringList markalar;
};

// The new-card wizard without a window: the step, the typed values, the pictures, the warehouses
// it watches, and the one create request with its operation id. The id is kept while the input
// and the pictures stay as they were, so "Ürünü Oluştur" again after an answer that never came
// can only bring back the first card; any edit takes a new one.
class YeniUrunDenetleyici : public QObject {
    Q_OBJECT
public:
    // What the wizard asks of its window; tests fill them with recordings.
    struct Sorular {
        std::function<void(const QString &baslik, const QString &mesaj)> hata;
        std::function<void(const QString &mesaj, const QString &alt)> bildirim;
        std::function<void(qint64 id)> kaydedildi; // close with the new card's id
        std::function<void()> belirsiz{};          // optional: the answer was lost
    };

    YeniUrunDenetleyici(Kapsayici &oturum, QString barkod, Sorular sorular, QObject *ust = nullptr);
    ~YeniUrunDenetleyici() override;

    int adim() const { return adim_; }
    const UrunKayitGirdisi &girdi() const { return girdi_; }
    const YuklenecekGorseller &gorseller() const { return gorseller_; }
    bool mesgul() const { return mesgul_; }
    const QString &islemId() const { return islemId_; }

    QList<IdAd> depolar() const;
    // The chosen warehouse, else the first of the list, else none.
    std::optional<qint64> etkinDepo() const;

    // Picking a type sets it and goes to the details; "Geri" goes back, keeping every value.
    void tipSec(const QString &anahtar);
    void geri();
    void girdiAyarla(const UrunKayitGirdisi &girdi);
    void gorselleriAyarla(const YuklenecekGorseller &gorseller);

    QCoro::Task<> kaydet();

Q_SIGNALS:
    void degisti();

private:
    void girdiDegisti();

    Kapsayici &oturum_;
    Sorular sorular_;
    int adim_ = 1;
    UrunKayitGirdisi girdi_;
    YuklenecekGorseller gorseller_;
    bool mesgul_ = false;
    QString islemId_;
    IstasyonListeleriSaglayici::Izleme istasyon_;
};

} // namespace tarvix
