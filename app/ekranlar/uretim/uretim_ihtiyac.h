#pragma once

// The material-needs tab of the production screen: a product and a quantity, and the server's
// expansion of the product's recipe tree into raw materials and semi-finished products against
// the stock, with costs and shortages. It only reads. Calculations are numbered: only the latest
// one's answer (or failure) is shown, and the button stays busy until that one has ended.

#include "app/ekranlar/uretim/uretim_veri.h"

#include <QWidget>

#include <optional>

class QLabel;
class QVBoxLayout;

namespace tarvix {

class DpxDugme;
class DpxGirdi;
class DpxOnayKutusu;
class Kapsayici;

class UrIhtiyacSekmesi final : public QWidget {
    Q_OBJECT
public:
    explicit UrIhtiyacSekmesi(Kapsayici &oturum, QWidget *ust = nullptr);
    ~UrIhtiyacSekmesi() override;

    // The web panel's tree view of this product and quantity (the quantity as typed, encoded).
    static QString agacAdresi(qint64 kartId, const QString &miktar);

    void urunSec(const UrKart &kart);
    void hesapla();
    // The latest calculation has not ended yet.
    bool mesgul() const { return sonuncuSuruyor_; }

private:
    void urunAlaniniCiz();
    void sonucuCiz();
    void mesgulAyarla();

    Kapsayici &oturum_;
    std::optional<UrKart> urun_;
    std::optional<UrAgac> sonuc_;
    int nesil_ = 0;
    bool sonuncuSuruyor_ = false;
    QWidget *urunYeri_;
    DpxGirdi *miktar_;
    DpxOnayKutusu *stokDus_;
    DpxDugme *hesapla_;
    QLabel *hata_;
    QVBoxLayout *sonucYeri_;
    QWidget *sonucGovdesi_ = nullptr;
};

} // namespace tarvix
