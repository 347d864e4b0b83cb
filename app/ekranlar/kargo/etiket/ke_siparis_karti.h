#pragma once

#include "app/ekranlar/kargo/etiket/kargo_etiket_kayitlari.h"

#include <QFrame>

#include <functional>
#include <optional>

class QCheckBox;
class QHBoxLayout;
class QLabel;

namespace tarvix {

class EtiketOnizleme;

// One order of the print dialog: its number, channel and recipient, a small preview of its first
// label, and pills (printed here, printed before, parcels, held by the automatic printer, no
// barcode). A click anywhere toggles its choice while it can be chosen.
class KeSiparisKarti : public QFrame {
    Q_OBJECT
public:
    static constexpr int kOnizlemeGenisligi = 150;

    KeSiparisKarti(const SiparisEtiketleri &siparis, const QList<Json> &etiketler, const Json &sablon,
                   std::function<void()> tiklandi, QWidget *ust = nullptr);

    struct Hal {
        bool secili = false;
        bool kilitli = false; // a run is going on
        bool burdaBasildi = false;
        std::optional<BasimBilgisi> basim{};
        bool kirada = false;
    };
    void guncelle(const Hal &hal);
    // The first label again when the drawing view changed.
    void onizlemeAyarla(const QList<Json> &etiketler, const Json &sablon);

    const SiparisEtiketleri &siparis() const { return siparis_; }
    QStringList rozetler() const;
    bool secili() const { return hal_.secili; }

    // The card's height for the drawing template's proportion.
    static int yukseklik(const Json &sablon);

protected:
    void mousePressEvent(QMouseEvent *olay) override;
    void paintEvent(QPaintEvent *olay) override;

private:
    SiparisEtiketleri siparis_;
    std::function<void()> tiklandi_;
    Hal hal_;
    QCheckBox *kutu_ = nullptr;
    EtiketOnizleme *onizleme_ = nullptr;
    QHBoxLayout *rozetDuzeni_ = nullptr;
    QStringList rozetler_;
};

} // namespace tarvix
