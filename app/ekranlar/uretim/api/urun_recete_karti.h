#pragma once

#include <QWidget>

#include <functional>
#include <memory>

namespace tarvix {

class Kapsayici;

// The card "Reçete" of a product's active production recipe, for the product card's summary: the
// recipe with its cost per unit and the cost stored on the stock card, "Reçeteyi aç", or, without
// an active recipe, "Ürünü reçete et" for those who may write recipes. It loads its own data and
// takes no room until that has loaded, nor when the load failed; after a change made through its
// buttons it reads again and keeps the last value meanwhile.
class UrunReceteKarti : public QWidget {
    Q_OBJECT
public:
    UrunReceteKarti(Kapsayici &oturum, qint64 kartId, QWidget *ust = nullptr);
    ~UrunReceteKarti() override;

    qint64 kartId() const { return kartId_; }

private:
    struct Ic;
    void ciz();
    void pencereAc(bool editor);

    qint64 kartId_;
    std::unique_ptr<Ic> ic_;
};

} // namespace tarvix
